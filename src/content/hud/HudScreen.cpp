#include "content/hud/HudContent.h"
#include "content/hud/HudScreens.h"
#include "content/map/MiniMapPanel.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "player/controls/CustomInput.h"
#include "player/controls/KeyBinding.h"
#include "screens/hud/HUDView.h"
#include "screens/hud/Indicators.h"

namespace Content {

namespace {

constexpr float Edge = 16;
constexpr float AttackSize = 150;
constexpr float InteractSize = 116;
constexpr float SmallRound = 84;
constexpr float StickArea = 420;

/// A round button that the game reads by name, pressed and released like a key.
Node PadButton(const char* name, Node icon, float size, Tone tone = Tone::Dark) {
    return IconButton(std::move(icon), {}, size, tone).Named(name).Add<CustomButton>([name](CustomButton& button) {
        button._name = name;
    });
}

/// Lets a key press the button wherever a finger could.
Node& Keyed(Node& node, const char* action) {
    return node.With([action](SceneObject& object) { object.Add<KeyBinding>(action); });
}

Node Touchpad(HUDView& ui) {
    return Stack{}.Fill().Touchable().Named("Touchpad").Add<CustomTouchPad>().Bind(ui._touchpad);
}

Node Joystick(HUDView& ui) {
    // From the middle of the area: the stick rests where a left thumb does.
    const Vec3 rest{-20, -10, 0};
    Node stick = Stack{Icon("stick_base", 190).At(Anchor::BottomLeft).Pivot(Anchor::Center).Named("Base"),
                       Icon("stick_knob", 96).At(Anchor::BottomLeft).Pivot(Anchor::Center).Named("Knob")}
                     .Fill()
                     .Touchable()
                     .Named("Stick");
    stick.With([rest](SceneObject& object) {
        auto& joystick = object.Add<CustomJoyStick>();
        joystick._joystickBase = *object.FindChild("Base");
        joystick._stick = *object.FindChild("Knob");
        joystick._joystickType = {{"Play", false, rest}, {"Build", false, rest}, {"Tutorial", false, rest}};
    });
    return Stack{stick}.Size(StickArea, 400).At(Anchor::BottomLeft).Named("Joystick").Bind(ui._joystick);
}

/// Heart, health and level in the upper left corner.
Node Vitals(HealthIndicator& health, XPIndicator& xp) {
    health._healthCounterObj = CellTemplate<FadeOutText>("HealthCounter", [](FadeOutText& text) {
        text._speed = 0.9f;
        return Label(text._text)
            .Bold()
            .Outlined()
            .OneLine()
            .Size(80, 32)
            .At(Anchor::Left, {0, 30})
            .Pivot(Anchor::Center)
            .Add<CanvasGroup>();
    });
    Node healthBar = BarFrame()
                         .Size(260, 30)
                         .Holding({
                             BarFill(health._damageImage, Palette::Cream.WithAlpha(0.85f)),
                             BarFill(health._healImage, Palette::Green),
                             BarFill(health._healthImage, Palette::Red),
                             Label(health._healthLabel).Small().Bold().Outlined().OneLine().Fill(),
                         })
                         .Named("HealthBar");
    Node level =
        Stack{Icon("level_badge", 64), Label(xp._text).Small().Bold().Outlined().OneLine().Fill()}.Size(96, 40).Named(
            "Level");
    Node xpBar = BarFrame()
                     .Size(150, 20)
                     .Holding({BarFill(xp._secondFiller, Palette::Cream.WithAlpha(0.6f)),
                               BarFill(xp._mainFiller, Palette::Gold)})
                     .Named("ExperienceBar");
    return Plate(Column{
                     Row{Icon("heart", 40), healthBar}.Gap(8),
                     Row{level, xpBar, Label(xp._infoText).Small().Bold().OneLine().Width(80)}.Gap(8),
                 }
                     .Gap(4)
                     .Align(Anchor::Left))
        .At(Anchor::TopLeft, Vec2(Edge))
        .Named("Vitals");
}

Node ActionButtons(HUDView& ui, HUDCrutch& crutch) {
    Node attack = PadButton("Attack", Icon("attack").Tint(Palette::Cream), AttackSize).Named("AttackButton");
    Node interact = PadButton("Interact", Icon("hand").Tint(Palette::Cream), InteractSize).Named("InteractButton");
    return Stack{
        Stack{attack.Bind(crutch._attackButton)}
            .Size(AttackSize)
            .At(Anchor::BottomRight, {28, 28})
            .Named("Action")
            .Bind(ui._actionButton),
        Stack{interact.Bind(crutch._interactionButton)}
            .Size(InteractSize)
            .At(Anchor::BottomRight, {AttackSize + 44, 20})
            .Named("Interaction")
            .Bind(ui._interactionButton),
        Stack{PadButton("Aiming", Icon("aim").Tint(Palette::Cream), SmallRound)}
            .Size(SmallRound)
            .At(Anchor::BottomRight, {62, AttackSize + 44})
            .Named("Aiming"),
        Stack{PadButton("Sit", Icon("sit").Tint(Palette::Cream), SmallRound)}
            .Size(SmallRound)
            .At(Anchor::BottomRight, {AttackSize + 60, InteractSize + 40})
            .Named("Sneak"),
        Stack{PadButton("AutoHarvest", Icon("auto").Tint(Palette::Cream), SmallRound).Named("AutoBody")}
            .Size(SmallRound)
            .At(Anchor::BottomRight, {AttackSize + 60 + SmallRound + 16, InteractSize + 24})
            .Named("Auto"),
    }
        .Size(600, 420)
        .At(Anchor::BottomRight)
        .Named("ActionButtons")
        .Bind(ui._maincActionButtonsContainer);
}

Node BottomButtons(HUDView& ui) {
    Node inventory = IconButton("inventory", ui._inventoryButton, 88).Named("InventoryButton");
    return Row{
        Stack{Keyed(inventory, "Inventory")}.Size(88).Named("Inventory"),
    }
        .Gap(Metrics::Gap)
        .At(Anchor::Bottom, {0, Edge})
        .Named("BottomButtons");
}

Node TopRight() {
    Node raft = PadButton("Raft", Icon("raft").Tint(Palette::Cream), Metrics::Touch);
    return Stack{
        Stack{}.Fill().Named("MiniMapPlace").With([](SceneObject& place) { AddMiniMap(place); }),
        Stack{raft}.Size(Metrics::Touch).At(Anchor::TopRight, {Edge + 64, 232}).Named("Raft"),
    }
        .Fill()
        .Named("TopRight");
}

void BuildHud(SceneObject& root) {
    auto& ui = root.Add<HUDView>();
    auto& crutch = root.Add<HUDCrutch>();
    auto& health = root.Add<HealthIndicator>();
    auto& xp = root.Add<XPIndicator>();
    xp._startColor = Palette::Gold;

    Ref<SceneObject> building;
    Ref<SceneObject> quest;
    Screen(root, {
                     Touchpad(ui),
                     Joystick(ui),
                     Vitals(health, xp),
                     Stack{}.Size(360, 250).At(Anchor::TopLeft, {Edge, 150}).Named("QuestPanel").Bind(quest),
                     TopRight(),
                     ActionButtons(ui, crutch),
                     BottomButtons(ui),
                     Image("glow")
                         .Tint(Palette::Gold.WithAlpha(0.5f))
                         .Size(StickArea, 400)
                         .At(Anchor::BottomLeft)
                         .Named("TutorMoveHole")
                         .Bind(ui.TutorMoveHole)
                         .Hidden(),
                     Image("glow")
                         .Tint(Palette::Gold.WithAlpha(0.5f))
                         .Size(520, 360)
                         .At(Anchor::Center, {250, 60})
                         .Named("TutorEyeHole")
                         .Bind(ui.TutorEyeHole)
                         .Hidden(),
                     Stack{}.Fill().Named("BuildingPanel").Bind(building).Hidden(),
                 });
    ui.BuildingPanel = building;
    ui.QuestPanel = quest;
    (*onHudBuilt)({*building, *quest});
}

}  // namespace

void RegisterHudScreen() {
    Templates::Register("UI/HUDView", BuildHud);
}

}  // namespace Content
