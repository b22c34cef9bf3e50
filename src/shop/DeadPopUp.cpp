/*
 * Runs the window shown after a death, with its two ways back: by advert or by black mark. Both
 * close the window and load a scene once IslandObjectsModule has revived the player. While the
 * window is up, its labels are written anew on each update.
 */
#include "shop/DeadPopUp.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/islands/IslandObjectsModule.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"
#include "shop/AdsManager.h"
#include "shop/CurrencyPacks.h"
#include "shop/ShopCommon.h"
#include "shop/promo/BannerController.h"

namespace Core {

void DeadPopUp::Show() {
    InitWindow();
    // The banner is optional; without an instance the window opens alone.
    if (const Ref<Toolkit::CrossPromo::BannerControllerRuntime> banner =
            *Toolkit::CrossPromo::BannerControllerRuntime::Instance)
        banner->Show();
}

void DeadPopUp::InitWindow() {
    AdsManager::Instance()->Load("respawn");
    _freeButton->OnClick.Clear();
    _freeButton->OnClick.Add(*this, [this] { RespawnForFree(); });
    _buyButton->OnClick.Clear();
    _buyButton->OnClick.Add(*this, [this] { RespawnForMarks(); });
    ShowWindow();
    SimpleUI::Instance()->Show<DeadPopUp>();
}

void DeadPopUp::RespawnForFree() {
    if (IsHiding())
        return;
    PlayClickSound();
    AdsManager::Instance()->ShowAdForRespawn([self = Ref<DeadPopUp>(this)] {
        // Tested again when the advert ends: meanwhile the window may have been destroyed, or
        // closed by the other button.
        if (!self || self->IsHiding())
            return;
        self->DisableWindow();
        GetModule<IslandObjectsModule>().RessurectForFree();
        SceneLoader::Load("");
    });
}

void DeadPopUp::RespawnForMarks() {
    if (IsHiding())
        return;
    PlayClickSound();
    // If the mark cannot be spent, the pack window opens and this one stays, so the player can buy
    // marks and press again.
    if (!GetModule<IslandObjectsModule>().RessurectByBlackLabel()) {
        SimpleUI::Instance()->GetOrCreate<BlackMarkPanel>().InitWindow();
        return;
    }
    DisableWindow();
    // Read before the load starts, so the report names the scene of the death.
    const std::string scene = SceneNames::CurrentScene();
    SceneLoader::Load(scene);
    AnalManager::BlackMarkSpend(GetModule<BlackMarkModule>().GetMarksAmount(), PlayerLevel(), scene);
}

void DeadPopUp::OnUpdate() {
    PopUp::OnUpdate();
    // Rewriting the labels here makes marks bought in the pack window show up without any
    // notification.
    if (_state != PopUpState::Show)
        return;
    _amountOfMarksText->SetText(
        Format(Localize("Amount_of_Black_Marks_key"), GetModule<BlackMarkModule>().GetMarksAmount()));
    _timerText->SetText(Clock(GetModule<IslandObjectsModule>().GetSecondsForCorpAlive()));
}

}  // namespace Core
