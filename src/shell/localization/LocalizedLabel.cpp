/*
 * Remembers a label's first text as its key and writes the translation over it, again at each
 * change of language while enabled.
 */
#include "shell/localization/LocalizedLabel.h"

#include "engine/ui/Label.h"
#include "shell/localization/GameLocalization.h"

namespace Core {

void LocalizedLabel::CacheKey() {
    if (!_tmLabel)
        _tmLabel = Object().Get<Label>();
    if (_tmLabel)
        _cachedKey = _tmLabel->Text();
}

void LocalizedLabel::Localize() {
    if (_cachedKey && _tmLabel)
        _tmLabel->SetText(GameLocalization::Localize(*_cachedKey));
}

void LocalizedLabel::SetKey(std::string key) {
    // Called only to find the label; the key that it takes is replaced at once.
    CacheKey();
    _cachedKey = std::move(key);
    Localize();
}

void LocalizedLabel::OnEnable() {
    GameLocalization::OnLocalizationChanged->Add(*this, [this] { Localize(); });
    Localize();
}

void LocalizedLabel::OnStart() {
    // A key set earlier must stay, since the label may already hold a translation.
    if (!_cachedKey)
        CacheKey();
    Localize();
}

void LocalizedLabel::OnDisable() {
    GameLocalization::OnLocalizationChanged->Remove(*this);
}

}  // namespace Core
