#pragma once

#include "shell/Shell.h"

namespace Core {

/// The coins and black marks that the player holds, on the world map; a tap opens the shop's coins.
class MoneyCounterUI : public Component {
public:
    Ref<Label> _coins, _marks;
    Ref<Button> _button;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

}  // namespace Core
