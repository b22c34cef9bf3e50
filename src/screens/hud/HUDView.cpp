/*
 * Connects the HUD to game events and screens, and shares touches between the attack and
 * interaction buttons. HUDView turns events into queued notes and its inventory button into a
 * screen and an analytics report. HUDCrutch looks for the player's detector after each enable,
 * then lets the detector's catch and lost signals choose the active button. That choice takes
 * effect on touches at once, while the colours follow gradually in OnUpdate.
 */
#include "screens/hud/HUDView.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "player/interactions/InteractionDetector.h"
#include "rules/GameEvents.h"
#include "rules/definitions/Definitions.h"
#include "rules/player/ExperienceModule.h"
#include "screens/hud/StatusWarnings.h"
#include "screens/inventory/InventoryView.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/Notifications.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/SimpleUI.h"

namespace Core {

namespace {

/// Every image under the button that is switched on, its own included.
std::vector<Ref<Image>> ActiveImagesOf(const SceneObject& button) {
    const std::vector<Image*> found = button.GetAllInChildren<Image>();
    return {found.begin(), found.end()};
}

void SetTakesTouches(const std::vector<Ref<Image>>& images, bool takes) {
    for (const Ref<Image>& image : images)
        if (image)
            image->SetTakesTouches(takes);
}

void BlendTowards(const std::vector<Ref<Image>>& images, Color target, float share) {
    for (const Ref<Image>& image : images)
        if (image)
            image->SetColor(Lerp(image->GetColor(), target, share));
}

}  // namespace

void HUDView::Notify(std::string text, SpritePtr icon) {
    Notifications::Add(NotifSettings(std::move(text), std::move(icon), NotifType::Small));
}

void HUDView::OnCreate() {
    Events().SubscribeTo(this, &HUDView::SomethingBrokenEventHandler);
    Events().SubscribeTo(this, &HUDView::LevelUpEventHandler);
    _inventoryButton->OnClick.Add(*this,
                                  [] { SimpleUI::Instance()->GetOrCreate<InventoryView>().ShowWtihPlayerDoll(); });
    _inventoryButton->OnClick.Add(*this, [] {
        AnalManager::OnInventoryOpen(GetModule<ExperienceModule>().GetLvl(), SceneNames::CurrentScene());
    });
    _inventoryButton->OnClick.Add(*this, PlayClickSound);
    // Searched for among inactive children too, so a status widget that starts switched off is
    // still initialised.
    if (StatusesShower* status = Object().GetInChildren<StatusesShower>(Search::IncludeInactive))
        status->Init(*EngineSharedLogic::Instance());
}

void HUDView::SomethingBrokenEventHandler(const SomethingBrokenEvent& event) {
    const GameItem& item = *Definitions::Get<GameItem>(event.ID);
    Notify(Localize(item.GetNameKey()) + " " + Localize("broken_key") + " ", SpriteOf(item.LoadIcon()));
}

void HUDView::LevelUpEventHandler(const LevelUpEvent&) {
    // Goes to the feed directly because Notify makes only small notes.
    Notifications::Add(NotifSettings(Localize("new_level"), nullptr, NotifType::Big));
}

void HUDCrutch::OnCreate() {
    // Collected once, so an image switched on under a button later is neither dimmed nor stopped
    // from taking touches here.
    _attackImages = ActiveImagesOf(*_attackButton);
    _interactionImages = ActiveImagesOf(*_interactionButton);
}

void HUDCrutch::OnEnable() {
    // Every island has a new player, and the HUD is switched off at each scene change: start over with each.
    UnActiveUse();
    StartRoutine(FindDetector());
}

void HUDCrutch::OnDisable() {
    // The handlers come off before the reference is dropped; afterwards there would be no way to
    // reach the detector. Clearing it also makes the next FindDetector search again.
    if (_detector) {
        _detector->OnInterectionCatch.Remove(*this);
        _detector->OnInterectionLost.Remove(*this);
    }
    _detector = nullptr;
}

Routine HUDCrutch::FindDetector() {
    while (!_detector) {
        co_await NextFrame{};
        // A player found without a detector leaves the reference empty, and the search goes on in
        // the next frame.
        if (const SceneObject* player = SceneObject::FindWithTag("Player"))
            _detector = player->Get<InteractionDetector>();
    }
    _detector->OnInterectionCatch.Add(*this, [this](IInteractiveObject* interaction) { ActiveUse(interaction); });
    _detector->OnInterectionLost.Add(*this, [this](IInteractiveObject*) { UnActiveUse(); });
    // What the crosshair caught before this frame was not heard.
    SetActive(*AbstractInteraction::CurrentSelected != nullptr);
}

void HUDCrutch::ActiveUse(IInteractiveObject* interaction) {
    SetActive(interaction != nullptr);
}

void HUDCrutch::UnActiveUse() {
    SetActive(false);
}

// The two buttons get opposite states here, so they never both take touches after a call. Only the
// target colours are set; OnUpdate moves the images towards them.
void HUDCrutch::SetActive(bool interaction) {
    _interactionActive = interaction;
    const Color bright{1, 1, 1, 1};
    const Color dim{0.5f, 0.5f, 0.5f, 1};
    _attackTargetColor = interaction ? dim : bright;
    _interactionTargetColor = interaction ? bright : dim;
    SetTakesTouches(_attackImages, !interaction);
    SetTakesTouches(_interactionImages, interaction);
}

void HUDCrutch::OnUpdate() {
    // At a speed of 5 and a frame of 0.02 seconds the share is 0.1, so a channel going from 0.5 to
    // 1 reaches 0.55 first. Each frame takes a share of what is left, which slows the blend near
    // its end. The clamp stops a long frame from overshooting.
    const float share = std::clamp(Time::DeltaTime() * _ScrollSpeed, 0.f, 1.f);
    BlendTowards(_attackImages, _attackTargetColor, share);
    BlendTowards(_interactionImages, _interactionTargetColor, share);
}

void LevelUiInitializer::OnStart() {
    SimpleUI::Instance()->Show<HUDView>();
}

}  // namespace Core
