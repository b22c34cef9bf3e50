/*
 * Registers the templates for the quest log window and for the tracked quest's panel, and places
 * the panel whenever the HUD reports that it is built. Each builder adds its manager component to
 * the root first, then creates nodes that write themselves into that component's fields. Rows that
 * depend on the player's quests are not built here: the managers receive cell templates and empty
 * containers for them. Smaller views such as the quest details are components on their own nodes,
 * handed to the manager as those nodes are made.
 */
#include "content/hud/HudContent.h"
#include "content/quests/QuestContent.h"
#include "content/theme/Theme.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "screens/quests/HUDQuestManager.h"
#include "screens/quests/QuestManagerUI.h"
#include "shell/feed/QuestRewardItem.h"
#include "shell/localization/LocalizedLabel.h"

namespace Content {

namespace {

// Shared by the list and its entries, which are 24 narrower: 420 gives entries 396 wide.
constexpr float ListWidth = 420;
// The subtracted width is that of the arrow button, which stands beside the plate with no gap, so
// plate and button together come to 360 again.
constexpr float PanelWidth = 360 - Metrics::Touch;  ///< the HUD's place for it is 360 wide

/// A tab that is a button: its inactive look lies over the lit one.
Node TabButton(const char* key, Ref<Engine::Button>& button, Ref<SceneObject>& inactive) {
    // Order matters here: the label comes last so that it stays readable over both pictures, and
    // hiding the inactive one is enough to light the tab.
    return Stack{
        Image("tab_on").Fill(),
        Image("tab").Fill().Named("Inactive").Bind(inactive),
        Label(key).Bold().OneLine().Tint(Palette::Cream).Fill({16, 0}),
    }
        .Size(260, Metrics::Touch)
        .Pressable(button);
}

// The highlight frame and the badge follow the row so that they are drawn over it. All the state
// marks are bound to the entry, which can switch them without rebuilding the cell.
Node ListEntry(QuestItem& entry) {
    return Card(Stack{
                    Row{
                        Icon(entry._questImage, 60),
                        Label(entry._questName).Bold().Left().Grow(),
                        Icon("eye", 34, entry._trackedImage).Tint(Palette::Gold),
                        Icon("icon_ok", 38, entry._completeImage),
                    }
                        .Gap(Metrics::Gap)
                        .Fill({Metrics::Gap, 0}),
                    Image("cell_selected", entry._highlightFrame).Fill(),
                    Icon("badge", 26, entry._notificationImage).At(Anchor::TopRight, {-4, -4}),
                })
        .Size(ListWidth - 24, 88)
        .Pressable(entry._questItemButton);
}

Node ConditionRow(QuestConditionUI& row) {
    // The help mark is not a button: it carries its own touch handler, so its stack must be made
    // touchable to receive touches at all.
    return Row{
        Icon(row._condImage, 48),
        Label(row._condText).Small().Left().Grow(),
        Label(row._counterText).Bold().OneLine().Width(96),
        Stack{Image("round_wood").Fill(), Icon("help", 36).At(Anchor::Center).Tint(Palette::Cream)}
            .Size(Metrics::Touch)
            .Touchable()
            .Add<QuestHintTouchHandler>(row._tipButton)
            .Named("TaskHelp"),
    }
        .Gap(Metrics::Gap)
        .Height(Metrics::Touch);
}

Node RewardCell(QuestRewardItem& reward) {
    return Cell({CellIcon(reward._rewardItemImage), CellCount(reward._rewardItemCounter)}, Metrics::Touch);
}

Node Details(QuestInfoIU& info) {
    // Tasks and rewards vary by quest, so the view gets one template for each, along with the
    // empty column and row that are bound below as their panels.
    info._conditionObject = CellTemplate<QuestConditionUI>("Task", ConditionRow);
    info._questRewardObj = CellTemplate<QuestRewardItem>("Reward", RewardCell);
    // One row fills two fields, the panel and its rect, so both refer to the same object.
    Node rewards =
        Row{}.Gap(Metrics::SmallGap).At(Anchor::Center).Bind(info._questRewardPanel).Bind(info._questRewardPanelRect);
    // The spacer takes the spare height and keeps the rewards at the bottom however many tasks
    // there are. The rewards' stack has the fixed height of one reward cell, so the layout does
    // not jump when the row is empty.
    return Column{
        Row{Stack{Image("cell_gold").Fill(), Icon(info._questInfoImage).Fill(10)}.Size(104),
            Column{Title(info._questName).Left(), Label(info._questDescription).Small().Left()}
                .Gap(Metrics::SmallGap)
                .Align(Anchor::TopLeft)
                .Grow()}
            .Align(Anchor::TopLeft),
        Divider(),
        Label("quest_tasks_key").Small().Bold().Left().Tint(Palette::Gold),
        Column{}.Gap(Metrics::SmallGap).Bind(info._conditionPanel),
        Spacer(),
        Label("quest_rewards_key").Small().Bold().Left().Tint(Palette::Gold),
        Stack{rewards}.Height(Metrics::Touch),
    }
        .Gap(Metrics::Gap)
        .Bind(info._questInfoParentPanel);
}

// The content is put together in quests first and then placed in the window beside the daily
// rewards. Both pages fill the same stack, each with its container bound to the manager, so a tab
// changes page by switching containers and not by moving anything.
void BuildQuestLog(SceneObject& root) {
    auto& ui = root.Add<QuestManagerUI>();
    ui._questListObject = CellTemplate<QuestItem>("QuestEntry", ListEntry);

    Node quests =
        Row{
            Inset(List(Column{}.Gap(Metrics::SmallGap).Bind(ui._questListPanel).Named("QuestList"))).Width(ListWidth),
            Column{
                Stack{Stack{}.Fill().Owning<QuestInfoIU>([&ui](QuestInfoIU& info) {
                          // The details component exists only once its node is made, so the
                          // manager's reference to it is set in this callback.
                          ui._questInfo = info;
                          // The component sits on the outer stack, while the panel bound inside
                          // Details is the column within it. Hiding that column therefore leaves
                          // the component's own object active.
                          return std::vector{Details(info).Fill()};
                      }),
                      Label("quest_none_key").Tint(Palette::Muted).Fill().Bind(ui._noQuestPanel)}
                    .Grow(),
                Row{
                    Button(Label(ui._trackButtonText).OneLine().Add<LocalizedLabel>(), ui._trackButton)
                        .Width(320)
                        .Named("TrackButton"),
                    Button(Row{Icon("gift", 34), Label("quest_collect_key").OneLine()}.Gap(Metrics::SmallGap),
                           ui._collectRewardButton, Tone::Green)
                        .Width(320)
                        .Named("CollectButton"),
                }
                    .Height(Metrics::Touch),
            }
                .Gap(Metrics::Gap)
                .Grow(),
        }
            .Gap(Metrics::Margin)
            .Align(Anchor::TopLeft)
            .Bind(ui._questContainer);

    Screen(
        root,
        {
            Backdrop(),
            Window(
                "quests_title_key", {1200, 660},
                Column{
                    Row{
                        TabButton("quests_tab_key", ui._questToggleButton, ui._questToggleInActive).Named("QuestTab"),
                        TabButton("daily_tab_key", ui._dailyToggleButton, ui._dailyToggleInActive)
                            .Named("DailyTab")
                            .Holding({Badge().Bind(ui._dailyRewardNotifObject)}),
                        Spacer(),
                    }
                        .Gap(Metrics::Gap),
                    Stack{quests.Fill(),
                          Stack{}.Fill().Named("DailyRewards").Bind(ui._dailyContainer).With(BuildDailyRewards)}
                        .Grow(),
                }
                    .Gap(Metrics::Gap),
                ui._exitButton)
                .At(Anchor::Center),
        });
}

Node ConditionLine(QuestConditionHUD& row) {
    // Set on the row itself because no node below carries these two values: the colour and the
    // material are there for the row to apply later.
    row._completeColor = Palette::Green;
    // A new material for each line built, so that changing the effect on one line leaves the
    // others alone.
    row._uiEffectMaterial = Material::Create(Shader::Shine);
    // The counter and the check mark share one slot 64 wide, so the text beside them keeps its
    // width whichever is shown. The check mark is the picture held in _crossImage.
    return Row{
        Image("plate", row._uiEffectImage).Fill().Tint(Palette::Gold.WithAlpha(0.3f)),
        Label(row._dotText).Bold().OneLine().Width(16),
        Label(row._condText).Small().Left().Grow(),
        Stack{Label(row._counterText).Small().Bold().OneLine().Fill(),
              Icon("check", 28, row._crossImage).At(Anchor::Center).Tint(Palette::Green)}
            .Width(64),
    }
        .Gap(Metrics::SmallGap)
        .MinSize(0, 36)
        .With([&row](SceneObject&) { row._dotText->SetText("•"); });
}

void BuildTrackedQuest(SceneObject& root) {
    auto& ui = root.Add<HUDQuestManager>();
    ui._conditionObject = CellTemplate<QuestConditionHUD>("Task", ConditionLine);
    // Must stay a reference: the positions below and the later Bind of PanelToMove have to land in
    // the manager's own settings, and a copy would lose them.
    PopUp::PoUpSettings& settings = ui._popUpSettings;
    settings.ShowPos = {0, 0};
    // The stop between hidden and shown lies 24 beyond the resting place, so the panel overshoots
    // a little and settles back.
    settings.BetweenPos = {24, 0};
    // The arrow button rests at x = PanelWidth within the row, so this shift brings its left edge
    // to -Metrics::Margin, just that far left of where the plate normally begins.
    settings.HidePos = {-PanelWidth - Metrics::Margin, 0};  // clear of the screen's edge

    // Made ahead of the panel, which takes it in below the conditions, hidden and 64 high. Being
    // in the same column as the conditions' parent, it moves up into their place when they are
    // hidden.
    Node completed = Stack{}.Owning<QuestCompletedUI>([&ui](QuestCompletedUI& view) {
        // The view owns only its effect picture. The quest's name on this card is bound to a field
        // of the manager, so the manager writes it directly.
        ui._questCompletedUI = view;
        return std::vector{
            Image("plate", view._effectImage).Fill().Tint(Palette::Gold.WithAlpha(0.35f)),
            Row{Icon("gift", 44), Column{Label("quest_done_key").Small().Bold().Left().Tint(Palette::Green),
                                         Label(ui._takeRewardQuestName).Bold().Left().OneLine()}
                                      .Gap(2)
                                      .Grow()}
                .Gap(Metrics::Gap)
                .Fill({Metrics::Gap, 4}),
        };
    });

    // PanelToMove is the whole row, so the arrow button slides along with the plate.
    Node panel =
        Row{
            Plate(
                Column{
                    Column{
                        Row{Icon("quest", 30).Tint(Palette::Gold), Label(ui._questName).Bold().Left().OneLine().Grow()}
                            .Gap(Metrics::SmallGap),
                        Column{}.Gap(2).Bind(ui._conditionPanel),
                    }
                        .Gap(Metrics::SmallGap)
                        .Bind(ui._questConditionParent),
                    completed.Height(64).Hidden(),
                })
                .Width(PanelWidth),
            Stack{Image("round_wood").Fill(), Icon("left", 34).At(Anchor::Center).Bind(ui._openCloseImage)}
                .Size(Metrics::Touch)
                .Pressable(ui._openCloseButton)
                .Named("QuestPanelButton")
                .Add<QuestActionButtonUI>(),
        }
            .Gap(0)
            .Align(Anchor::TopLeft)
            .At(Anchor::TopLeft)
            .Bind(settings.PanelToMove);
    // QuestPanel is the full stack around the sliding row, so showing or hiding the tracker as a
    // whole does not disturb the row's position.
    Screen(root, {Stack{panel}.Fill().Named("TrackedQuest").Bind(ui.QuestPanel)});
}

}  // namespace

// Call this once: each call adds another listener to onHudBuilt, and every listener creates a
// panel of its own. The templates are registered before the listener is added, so the load in it
// finds its template.
void RegisterQuests() {
    Templates::Register("UI/QuestManagerUI", BuildQuestLog);
    Templates::Register("UI/HUDQuestManager", BuildTrackedQuest);
    onHudBuilt->Add(
        [](const HudPlaces& places) { Templates::Load("UI/HUDQuestManager").Instantiate(&places.questPanel); });
}

}  // namespace Content
