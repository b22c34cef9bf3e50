#pragma once

#include "shell/screens/PopUp.h"
#include "shell/screens/ScreenNames.h"

namespace Core {

/// Offers the two ways back after a death: an advert, which leaves what the player carried in a corpse and goes on in
/// the default scene, or one black mark, which keeps everything and loads the island again.
class DeadPopUp : public PopUp {
public:
    static constexpr std::string_view TypeName = ScreenNames.DeadPopUp;

    /// Also offers the in-game banner, when there is one.
    void Show();
    void InitWindow();
    void RespawnForFree();
    void RespawnForMarks();

    Ref<Label> _amountOfMarksText, _timerText;
    Ref<Button> _freeButton, _buyButton;

protected:
    void OnUpdate() override;

private:
    bool IsHiding() const { return _state == PopUpState::Hide; }
};

}  // namespace Core
