/*
 * Describes the small windows round the HUD, the guide line in the world and the daily-rewards
 * calendar. Each builder adds its component to the given root and binds the component's fields to
 * the nodes it describes. RegisterHudWindows stores the builders as templates under fixed names.
 * BuildDailyRewards can also be called directly on an object that another screen provides.
 */
#include "content/hud/HudScreens.h"
#include "content/theme/Theme.h"
#include "content/world/Outdoors.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "screens/hud/AimingIndicators.h"
#include "screens/hud/DailyRewardsView.h"
#include "screens/hud/Indicators.h"
#include "screens/hud/SmallWindows.h"
#include "screens/hud/WayNotifier.h"

namespace Content {

namespace {

void BuildDamageFlash(SceneObject& root) {
    Screen(root, {Image("damage_flash", root.Add<ShowDamageUI>()._showImage).Fill().Named("Flash")});
}

void BuildLongInteraction(SceneObject& root) {
    auto& ui = root.Add<LongInteractionUI>();
    // Two rings of the same size share a middle: the dim one is the track, and the gold one over
    // it is the Image that LongInteractionUI holds as `_circleImage`.
    Screen(root, {Stack{Icon("ring_thin", 96).Tint(Color::Black().WithAlpha(0.4f)).At(Anchor::Center),
                        Ring(ui._circleImage, Palette::Gold, 96).At(Anchor::Center)}
                      .Size(96)
                      .At(Anchor::Center)
                      .Named("HoldCircle")});
}

void BuildWaitingPopUp(SceneObject& root) {
    auto& ui = root.Add<WaitingPopUp>();
    Column body{
        Icon(ui._resultImage, 110).With([](SceneObject& object) {
            // With a radial fill the picture can be shown in part, as a sector, by its fill
            // amount.
            object.Require<Engine::Image>().fill = Engine::Image::Fill::Radial;
        }),
        Label(ui._resultDescription),
        Button("ok_key", ui._okButton, Tone::Green).Width(240).Named("WaitingOkButton"),
    };
    PopUpScreen(ui, Window(ui._resultTitle, {600, 0}, body.Align(Anchor::Center)));
    // Button takes a key and gives back no label, so the label is looked up below the finished
    // button. This must come after PopUpScreen, because `_okButton` is null until the window has
    // been built. Inactive children are searched too, in case the window is switched off.
    ui._buttonTitle = ui._okButton->Object().GetInChildren<Engine::Label>(Search::IncludeInactive);
}

void BuildQuestHint(SceneObject& root) {
    // The pressable sheet fills the screen and is listed before the bubble, so it lies behind it
    // and a press beside the bubble reaches `_hideButton`.
    auto& ui = root.Add<QuestHintPanelUI>();
    Screen(root,
           {
               Stack{}.Fill().Pressable(ui._hideButton).Named("HideHint"),
               Paper(Label(ui._text).Small()).Size(360, 110).At(Anchor::Center).Named("HintBubble").Bind(ui._bubble),
           });
}

void BuildWayNotifier(SceneObject& root) {
    auto& way = root.Add<WayNotifier>();
    // Guides are drawn on the islands only.
    way._waterLevel = IslandSeaLevel;
    // The arrow texture repeats every 0.9 along the line, so a path 9 long shows ten arrows. Width
    // and repeat length together set the arrow's proportions; change them together.
    auto& line = root.Add<LineRenderer>();
    line.width = 0.6f;
    line.repeatLength = 0.9f;
    MaterialPtr material = Material::Create(Shader::Transparent, Color::Hex(0xFFD24A));
    material->SetTexture("_MainTex", LineRenderer::Arrows());
    line.SetSharedMaterial(material);
    way._trailRenderer = line;
    way._seeker = root.Add<PathSeeker>();
}

// Makes one day of the calendar. The dark layer with its tick comes after the icon and count and
// so covers them, while the badge and the selection stay above it. These three start hidden, and
// the cell's component has a reference to each.
Template<SampleDailyRewardElement> DayCell() {
    return CellTemplate<SampleDailyRewardElement>("Day", [](SampleDailyRewardElement& cell) {
        cell._completedImage = ThemeSprite("cell_green");
        cell._uncompletedImage = ThemeSprite("cell");
        return Cell(
                   {
                       CellIcon(cell._icon),
                       CellCount(Label(cell._count)),
                       Stack{Solid(Color::Black().WithAlpha(0.45f)).Fill(), Icon("icon_ok", 44).At(Anchor::Center)}
                           .Fill()
                           .Bind(cell._completeLayer)
                           .Hidden(),
                       Badge().Bind(cell._notifObject).Hidden(),
                       Selection().Bind(cell._selectedObject).Hidden(),
                   },
                   76)
            .Bind(cell._backGround)
            .Pressable(cell._getRewardButton);
    });
}

}  // namespace

// Uses BuildOn and not Screen, so the calendar fills the object it is given. `_sampleElement` is
// the template for the days; no day is created here, and the grid is handed over empty as
// `_contentParent`.
void BuildDailyRewards(SceneObject& root) {
    auto& ui = root.Add<DailyRewardsView>();
    ui._sampleElement = DayCell();
    // The details of one day. The take button and the status plate both start hidden, so neither
    // shows before DailyRewardsView has decided on it.
    Column details{
        Label(ui._dayRewardDescription).Bold().OneLine().Tint(Palette::Gold),
        Stack{Icon(ui._dayREsultImage, 110).At(Anchor::Center),
              Label(ui._resultCount).Bold().Outlined().OneLine().Size(60, 30).At(Anchor::BottomRight, {20, 0})}
            .Height(120),
        Label(ui._resultName).Bold(),
        Label(ui._resultDesc).Small().Tint(Palette::Muted),
        Spacer(),
        Button("daily_reward_take_key", ui._claimRewardButton, Tone::Green).Named("TakeDailyReward").Hidden(),
        Plate(Label(ui._resultStatusText).Small().Bold()).Bind(ui._resultStatusObject).Hidden(),
    };
    // Seven columns of 76 with gaps of 6 need 7 * 76 + 6 * 6 = 568. The 76 is also the size given
    // to Cell in DayCell, so change both together.
    Row{
        Column{Title(ui._textOfMonth).OneLine(), Inset(Grid(7, Vec2(76)).Gap(6).Bind(ui._contentParent)).Grow()}
            .Gap(Metrics::SmallGap)
            .Grow(),
        Card(details.Gap(Metrics::SmallGap)).Width(300),
    }
        .Gap(Metrics::Gap)
        .Fill()
        .BuildOn(root);
}

void RegisterHudWindows() {
    Templates::Register("UI/ShowDamageUI", BuildDamageFlash);
    Templates::Register("UI/LongInteractionUI", BuildLongInteraction);
    Templates::Register("UI/WaitingPopUp", BuildWaitingPopUp);
    Templates::Register("UI/QuestHintPanelUI", BuildQuestHint);
    Templates::Register("WayNotifier", BuildWayNotifier);
    Templates::Register("Panels/DailyRewardsView", BuildDailyRewards);
}

}  // namespace Content
