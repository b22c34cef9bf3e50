#pragma once

#include <optional>

#include "shell/Shell.h"

namespace Core {

/// Takes the text of the label on its object as a key, and keeps the label in the current language.
class LocalizedLabel : public Component {
public:
    /// Takes the label's present text as the key.
    void CacheKey();
    void Localize();
    /// Shows another key from now on.
    void SetKey(std::string key);

    Ref<Label> _tmLabel;  ///< the one on this object unless set

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    std::optional<std::string> _cachedKey;
};

}  // namespace Core
