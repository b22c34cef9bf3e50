/*
 * Builds the cheat panel and the small wrench button, and registers both builders as templates. A
 * builder gets a scene object, adds the component that goes with it, and then lays out the
 * controls, passing them the component's own reference fields. Those fields are the whole link
 * between layout and behaviour, as no click handler is attached here. RegisterTools has to run
 * before either template is loaded by its path, since the builders can't be reached from outside
 * in another way.
 */
#include "content/tools/ToolsContent.h"

#include "content/shell/ShellContent.h"
#include "content/theme/Theme.h"
#include "tools/cheats/DeveloperMenu.h"

namespace Content {

namespace {

// The wrench button's canvas takes this order less one, so an open panel and its backdrop lie over
// the button. Keep that relation if the number changes.
constexpr int PanelOrder = CanvasOrder::Dialogs + 10;

/// A heading and its controls, which share the line.
Node Section(const char* title, std::vector<Node> controls) {
    // Growing every control divides the width of the row among them, however many a section has.
    // It has to happen before the vector is moved into the row below.
    for (Node& control : controls)
        control.Grow();
    // The vector was taken by value, so it belongs to this function and can be given away; it must
    // not be read after this. The heading is the first entry of the column and so stands above the
    // row.
    return Card(
        Column{Label(title).Left().Bold().Tint(Palette::Gold), Row(std::move(controls))}.Gap(Metrics::SmallGap));
}

// Makes one small button for a section. `field` refers to the component's own member, not to a
// copy, so that the component can reach the button through it. `key` picks the caption and may
// repeat, while `name` tells the objects apart: offers and event islands both use
// "cheat_start_key" but are named CheatStartOffer and CheatStartIsland.
Node Press(const char* key, Ref<Engine::Button>& field, const char* name, Tone tone = Tone::Wood) {
    return Button(key, field, tone).Small().OneLine().Named(name);
}

// Lays out the whole panel in a window of 1240 by 700. The clock line keeps a fixed height of 56,
// and the list of sections grows into the rest. A new cheat needs a field in CheatsManager and an
// entry in a section; the component has to give the button its effect, as nothing here does.
void BuildPanel(SceneObject& root) {
    // Added before the layout, because the controls below are bound to fields of `ui`.
    auto& ui = root.Add<CheatsManager>();
    root.SetTag("RawText");  // its dropdowns show the game data's ids
    CanvasScreen(
        root, PanelOrder,
        {
            Backdrop(),
            Window(
                "cheat_title_key", {1240, 700},
                Column{
                    Label(ui._timeDataText).Small().Left().Height(56).Named("CheatClock"),
                    List(Column{
                             Section("cheat_player_key",
                                     {
                                         Press("cheat_damage_key", ui._doDamageButton, "CheatDamage", Tone::Red),
                                         Press("cheat_heal_key", ui._healButton, "CheatHeal", Tone::Green),
                                         Press("cheat_thirst_add_key", ui._addThirstButton, "CheatThirstAdd"),
                                         Press("cheat_thirst_remove_key", ui._removeThirstButton, "CheatThirstRemove"),
                                         Press("cheat_hunger_add_key", ui._hungerAddButton, "CheatHungerAdd"),
                                         Press("cheat_hunger_remove_key", ui._hungerRemoveButton, "CheatHungerRemove"),
                                     }),
                             Section("cheat_progress_key",
                                     {
                                         Press("cheat_energy_add_key", ui._addEnergyButton, "CheatEnergyAdd"),
                                         Press("cheat_energy_remove_key", ui._removeEnergyButton, "CheatEnergyRemove"),
                                         Press("cheat_exp_key", ui._addExpButton, "CheatExp"),
                                         Press("cheat_level_key", ui._addLevelButton, "CheatLevel"),
                                     }),
                             Section(
                                 "cheat_money_key",
                                 {
                                     Press("cheat_coin_add_key", ui._addCoinsButton, "CheatCoinAdd", Tone::Gold),
                                     Press("cheat_coin_remove_key", ui._removeCoinsButton, "CheatCoinRemove"),
                                     Press("cheat_mark_add_key", ui._addBlackCoinsButton, "CheatMarkAdd", Tone::Gold),
                                     Press("cheat_mark_remove_key", ui._removeBlackCoinsButton, "CheatMarkRemove"),
                                     Press("cheat_clear_money_key", ui._clearCoins, "CheatClearMoney", Tone::Red),
                                 }),
                             Section("cheat_items_key",
                                     {
                                         Dropdown(ui._itemsDropdown).Named("CheatItems"),
                                         Press("cheat_add_1_key", ui._add10, "CheatAdd1"),
                                         Press("cheat_add_10_key", ui._add20, "CheatAdd10"),
                                         Press("cheat_add_20_key", ui._add100, "CheatAdd20"),
                                         TextField(ui._addItemsInputField, "cheat_count_key").Named("CheatMailCount"),
                                         Press("cheat_mail_key", ui._addItemsToMailbox, "CheatMail", Tone::Green),
                                     }),
                             Section("cheat_quests_key",
                                     {
                                         Dropdown(ui._questsDropdown).Named("CheatQuests"),
                                         Press("cheat_take_quest_key", ui._takeQuest, "CheatTakeQuest"),
                                         Press("cheat_complete_quest_key", ui._completeTrackedQuest,
                                               "CheatCompleteQuest", Tone::Green),
                                     }),
                             Section("cheat_offers_key",
                                     {
                                         Dropdown(ui._specialOffersDropdown).Named("CheatOffers"),
                                         Press("cheat_start_key", ui._startOfferBtn, "CheatStartOffer", Tone::Green),
                                         Press("cheat_stop_key", ui._stopeOfferBtn, "CheatStopOffer", Tone::Red),
                                     }),
                             Section("cheat_event_islands_key",
                                     {
                                         Dropdown(ui._eventIslandsDropdown).Named("CheatEventIslands"),
                                         Press("cheat_start_key", ui._activateEventIslandBtn, "CheatStartIsland",
                                               Tone::Green),
                                         Press("cheat_stop_key", ui._deactivateEventIslandBtn, "CheatStopIsland",
                                               Tone::Red),
                                     }),
                             Section(
                                 "cheat_game_key",
                                 {
                                     Dropdown(ui._dropdown).Named("CheatScenes"),
                                     Press("cheat_load_scene_key", ui._loadSceneButton, "CheatLoadScene"),
                                     Press("cheat_skip_tutorial_key", ui._skipTutorButton, "CheatSkipTutorial"),
                                     Press("cheat_delete_save_key", ui._deleteSaveButton, "CheatDeleteSave", Tone::Red),
                                 }),
                         }
                             .Gap(Metrics::SmallGap))
                        .Grow(),
                },
                ui._closeButton)
                .At(Anchor::Center),
        });
}

// Puts the wrench at the left edge of the screen, on a canvas of its own. As a template apart from
// the panel, the button can exist while no panel has been built.
void BuildDeveloperMenu(SceneObject& root) {
    auto& menu = root.Add<DeveloperMenu>();
    // This comes to Dialogs + 9: above the dialogs' base order and one below the panel.
    CanvasScreen(root, PanelOrder - 1,
                 {IconButton("wrench", menu._openButton).At(Anchor::Left, {4, 0}).Named("DeveloperButton")});
}

}  // namespace

void RegisterTools() {
    Templates::Register(std::string(DeveloperMenu::PanelPath), BuildPanel);
    // The literal has to become part of a std::string for the + to join the two. The prefix is
    // matched as text, so its spelling must stay the same as in the code that loads the template.
    Templates::Register("Singletones/" + std::string(DeveloperMenu::TypeName), BuildDeveloperMenu);
}

}  // namespace Content
