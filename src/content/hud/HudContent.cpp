/*
 * Registers the HUD screens and windows and joins the hooks of player, building and HUD to the UI
 * that answers them. The callers thus need not know the windows. Handlers that begin something
 * create their window if need be, while those that only update or end something leave a window
 * that isn't there alone.
 */
#include "content/hud/HudContent.h"

#include "building/BuildHud.h"
#include "content/hud/HudScreens.h"
#include "player/PlayerHooks.h"
#include "screens/hud/AimingIndicators.h"
#include "screens/hud/DamageShower.h"
#include "screens/hud/HUDView.h"
#include "screens/hud/HudHooks.h"
#include "screens/hud/Indicators.h"
#include "screens/hud/WayNotifier.h"
#include "shell/screens/SimpleUI.h"
#include "shop/ShopManagerUI.h"

namespace Content {

namespace {

void ConnectPlayer() {
    PlayerHooks& hooks = *playerHooks;
    hooks.ShowDamage.Add([] { SimpleUI::Instance()->GetOrCreate<ShowDamageUI>().Show(); });
    hooks.ShowEnemyPanel.Add(DamageShower::ShowPanel);
    hooks.NotifyDamage.Add(DamageShower::Notify);
    // Without a HUD the target is dropped, not kept for later.
    hooks.SetRangedWeaponTarget.Add([](SceneObject* target, bool canHit) {
        if (const Ref<HUDView> hud = SimpleUI::Instance()->Get<HUDView>())
            hud->GetAimingIndicators().SetRangedWeaponTarget(target, canHit);
    });
    hooks.StartLongInteraction.Add([](std::function<void()> endAction, float seconds) {
        SimpleUI::Instance()->GetOrCreate<LongInteractionUI>().StartInteraction(std::move(endAction), seconds);
    });
    // Get, not GetOrCreate: a stop without a start must not bring up the circle.
    hooks.StopLongInteraction.Add([] {
        if (const Ref<LongInteractionUI> circle = SimpleUI::Instance()->Get<LongInteractionUI>())
            circle->StopInteraction();
    });
}

/// The guide line to the building site, made again only once the last one has gone.
Global<Ref<WayNotifier>> buildingSiteWay;

// A second call while the line still exists moves that one to the new ends.
void ConnectGuides() {
    buildingHooks->ShowWay.Add([](Vec3 from, Vec3 to, float seconds) {
        if (!*buildingSiteWay)
            buildingSiteWay = Templates::Load("WayNotifier").Instantiate().Require<WayNotifier>();
        (*buildingSiteWay)->ShowWay(from, to, seconds, 1, false);
    });
}

}  // namespace

void RegisterHud() {
    RegisterHudScreen();
    RegisterHudWindows();
    ConnectPlayer();
    ConnectGuides();
    // Switches the tab of a shop that is already there; it doesn't open one.
    hudHooks->ShowCoinsTab.Add([] {
        if (const Ref<ShopManagerUI> shop = SimpleUI::Instance()->Get<ShopManagerUI>())
            shop->ShowContent(ShopType::Gold);
    });
}

}  // namespace Content
