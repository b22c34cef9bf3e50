/*
 * Builds the HUD's object tree and connects it to the components that run it. BuildHud adds some
 * components to the root itself, and helpers add others there or inside the nodes they make. The
 * helpers return node descriptions that keep references to component fields, and those fields are
 * filled when Screen builds the tree. A field bound this way can therefore be read only after
 * Screen has returned. As the last step BuildHud raises onHudBuilt with three of the finished
 * places, so that other code can put its own content there. RegisterHudScreen stores BuildHud as a
 * template.
 */
#include "content/hud/HudContent.h"
#include "content/hud/HudScreens.h"
#include "content/map/MiniMapPanel.h"
#include "content/theme/Theme.h"
#include "engine/ui/Image.h"
#include "player/controls/CustomInput.h"
#include "screens/hud/AimingIndicators.h"
#include "screens/hud/DamageShower.h"
#include "screens/hud/HUDView.h"
#include "screens/hud/HudButtons.h"
#include "screens/hud/Indicators.h"
#include "screens/hud/StatusWarnings.h"

namespace Content {

namespace {

constexpr float Edge = 16;
constexpr float AttackSize = 150;
constexpr float InteractSize = 116;
constexpr float SmallRound = 84;
// Shared by the stick's area and the tutorial's frame round it: the area is 420 x 400 and the
// frame 380 x 360, 20 in from the corner, which leaves a margin of 20 on each side.
constexpr float StickArea = 420;
// Used here only to place the menu and the purses. AddMiniMap is not given it, so they stay clear
// of the minimap only while both agree on its size.
constexpr float MiniMapSide = 200;
/// The middle of the attack button, from the lower right corner; the smaller buttons stand round it.
constexpr Vec2 AttackMiddle{28 + AttackSize / 2, 28 + AttackSize / 2};

/// The lower right corner of a button of `size` whose middle is `middle` from the screen's lower right corner.
Vec2 Around(Vec2 middle, float size) {
    // For the attack button the middle is {103, 103} and the size 150, so the corner is {103 - 75,
    // 103 - 75} = {28, 28}.
    return middle - Vec2(size / 2);
}

Node Glyph(const char* sprite) {
    return Icon(sprite).Tint(Palette::Cream);
}

/// A round button that the game reads by name, pressed and released like a key.
Node PadButton(const char* name, Node icon, float size, Tone tone = Tone::Dark) {
    // The name on the component is the one that input goes by. Callers may call Named again, which
    // renames the object and leaves `_name` alone: "Attack" sits on an object called
    // "AttackButton". The lambda keeps the pointer and not the text, so pass a string literal.
    return IconButton(std::move(icon), {}, size, tone).Named(name).Add<CustomButton>([name](CustomButton& button) {
        button._name = name;
    });
}

/// A badge with a count, which code shows.
Node CountBadge(Ref<SceneObject>& badge, Ref<Engine::Label>& count) {
    return Badge(Label(count)).Bind(badge).Hidden();
}

// Covers the whole screen. BuildHud lists it before the stick and the buttons, so they lie over it
// and get their touches first.
Node Touchpad(HUDView& ui) {
    return Stack{}.Fill().Touchable().Named("Touchpad").Add<CustomTouchPad>().Bind(ui._touchpad);
}

// The outer stack is what HUDView holds as `_joystick`; the inner one, which fills it, takes the
// touches. The area is 420 x 400, so its middle is at {210, 200} and the resting point at {190,
// 190} from the lower left corner.
Node Joystick(HUDView& ui) {
    // From the middle of the area: the stick rests where a left thumb does.
    const Vec3 rest{-20, -10, 0};
    Node stick = Stack{Icon("stick_base", 190).At(Anchor::BottomLeft).Pivot(Anchor::Center).Named("Base"),
                       Icon("stick_knob", 96).At(Anchor::BottomLeft).Pivot(Anchor::Center).Named("Knob")}
                     .Fill()
                     .Touchable()
                     .Named("Stick");
    // Runs once the children exist. Both FindChild results are dereferenced at once, so the names
    // here must stay the same as those given to the two icons above.
    stick.With([rest](SceneObject& object) {
        auto& joystick = object.Add<CustomJoyStick>();
        joystick._joystickBase = *object.FindChild("Base");
        joystick._stick = *object.FindChild("Knob");
        joystick._joystickType = {{"Play", false, rest}, {"Build", false, rest}, {"Tutorial", false, rest}};
    });
    return Stack{stick}.Size(StickArea, 400).At(Anchor::BottomLeft).Named("Joystick").Bind(ui._joystick);
}

// The red fill comes last and covers the cream and green ones, which show only where they reach
// further than it does. All three must therefore keep this order.
Node HealthBar(HealthIndicator& health) {
    // A template and not a part of the bar: it describes a number that can be made as often as
    // needed. Binding `text._text` inside the lambda gives each copy its own label.
    health._healthCounterObj = CellTemplate<FadeOutText>("HealthCounter", [](FadeOutText& text) {
        text._speed = 0.9f;
        return Label(text._text)
            .Small()
            .Bold()
            .Outlined()
            .OneLine()
            .Size(70, 26)
            .At(Anchor::Left, {0, 22})
            .Pivot(Anchor::Center)
            .Add<CanvasGroup>();
    });
    return BarFrame()
        .Size(240, 30)
        .Holding({
            BarFill(health._damageImage, Palette::Cream.WithAlpha(0.85f)),
            BarFill(health._healImage, Palette::Green),
            BarFill(health._healthImage, Palette::Red),
            Label(health._healthLabel).Small().Bold().Outlined().OneLine().Fill(),
        })
        .Named("HealthBar");
}

Node ExperienceBar(XPIndicator& xp) {
    Node level =
        Stack{Icon("level_badge", 64), Label(xp._text).Small().Bold().Outlined().OneLine().Fill()}.Size(90, 40).Named(
            "Level");
    // The pale second filler lies under the gold one and shows only where it is longer.
    Node bar = BarFrame()
                   .Size(140, 20)
                   .Holding({BarFill(xp._secondFiller, Palette::Cream.WithAlpha(0.6f)),
                             BarFill(xp._mainFiller, Palette::Gold)})
                   .Named("ExperienceBar");
    return Row{level, bar, Label(xp._infoText).Small().Bold().Outlined().OneLine().Width(64)}.Gap(6);
}

/// Thirst and hunger, and the figure of what wears out.
Node Warnings(DehydratedAndHungerChecker& needs, BodyStatusShower& body) {
    // Each part fills the same 40 x 60 box, so the five pictures lie over one another as one
    // figure while each keeps its own Image. The sprite's name also becomes the object's name.
    const auto part = [](const char* sprite, Ref<Engine::Image>& field) {
        return Icon(sprite, 0, field).Fill().Named(sprite);
    };
    return Row{
        Icon("icon_thirst", 44, needs._dehydrated).Named("Thirst").Hidden(),
        Icon("icon_hunger", 44, needs._starved).Named("Hunger").Hidden(),
        Stack{part("body_head", body._head), part("body_torso", body._body), part("body_legs", body._pants),
              part("body_feet", body._boots), part("body_weapon", body._weapon)}
            .Size(40, 60)
            .Named("BodyStatus")
            .Bind(body._imagesContainer)
            .Hidden(),
    }
        .Gap(Metrics::SmallGap)
        .Left();
}

/// Heart, health and level in the upper left corner, and the warnings under them.
Node Vitals(SceneObject& root) {
    // The components have to exist before the nodes are described, since HealthBar and
    // ExperienceBar take references to their fields.
    auto& health = root.Add<HealthIndicator>();
    auto& xp = root.Add<XPIndicator>();
    xp._startColor = Palette::Gold;
    return Column{
        Plate(Column{Row{Icon("heart", 40), HealthBar(health)}.Gap(8), ExperienceBar(xp)}.Gap(4).Align(Anchor::Left))
            .Named("Vitals"),
        Warnings(root.Add<DehydratedAndHungerChecker>(), root.Add<BodyStatusShower>()),
    }
        .Gap(Metrics::SmallGap)
        .Align(Anchor::Left)
        .At(Anchor::TopLeft, Vec2(Edge));
}

// The name and bar of an enemy, at the middle of the upper edge. The whole plate is bound as
// `_container`, so DamageShower can switch name and bar together.
Node EnemyPanel(DamageShower& ui) {
    ui._fadeOutObject = CellTemplate<FadeOutText>("DamageNumber", [](FadeOutText& text) {
        text._speed = 1.2f;
        return Label(text._text)
            .Bold()
            .Outlined()
            .OneLine()
            .Size(80, 32)
            .At(Anchor::Left, {0, -30})
            .Pivot(Anchor::Center)
            .Add<CanvasGroup>();
    });
    return Plate(
               Column{
                   Label(ui._enemyName).Small().Bold().OneLine().Tint(Palette::Cream),
                   BarFrame().Size(270, 22).Holding({BarFill(ui._backgroundEnemyHealth, Palette::Cream.WithAlpha(0.8f)),
                                                     BarFill(ui._enemyHealth, Palette::Red)}),
               }
                   .Gap(2))
        .Width(300)
        .At(Anchor::Top, {0, Edge})
        .Named("EnemyPanel")
        .Bind(ui._container);
}

// Makes one side of the crosshair. `open` is where the piece stands when the crosshair is spread;
// the closed place is 0.45 of that, so a piece at {0, 34} closes to {0, 15.3}.
Node CrosshairPiece(RangeCrosshairUI& crosshair, float degrees, Vec2 open) {
    return Icon("crosshair_part", 36)
        .At(Anchor::Center, open)
        .Rotate(degrees)
        .With([&crosshair, open](SceneObject& object) {
            // Happens when the piece is built, so `_crossHairParts` gets its entries in the order
            // in which the pieces are listed. `crosshair` is held by reference and must be the
            // component itself.
            crosshair._crossHairParts.push_back(
                {object.Name(), object.Require<RectTransform>(), object.Require<Engine::Image>(), open, open * 0.45f});
        });
}

/// The marks in the middle, which take no touches.
Node AimMarks(HUDView& ui) {
    // Owning makes the component on this node and hands it to the lambda, whose returned nodes
    // become the children. That is how the marks can be bound to fields of a component that did
    // not exist when the tree was described. Each mark starts hidden, and AimingIndicators has a
    // reference to each.
    return Stack{}
        .Size(120)
        .At(Anchor::Center)
        .Named("Aim")
        .Owning<AimingIndicators>([&ui](AimingIndicators& aim) -> std::vector<Node> {
            ui._aimingIndicators = aim;
            return {
                Icon("aim_dot", 28).At(Anchor::Center).Bind(aim._noActive).Hidden(),
                Icon("aim_idle", 44).At(Anchor::Center).Bind(aim._noTarget).Hidden(),
                Icon("aim_target", 56).At(Anchor::Center).Bind(aim._getTarget).Hidden(),
                Icon("aim_green", 72).At(Anchor::Center).Bind(aim._greenAimIcon).Hidden(),
                Stack{}
                    .Size(100)
                    .At(Anchor::Center)
                    .Named("RangedAim")
                    .Owning<RangeCrosshairUI>([&aim](RangeCrosshairUI& crosshair) -> std::vector<Node> {
                        aim._rangedAim = crosshair;
                        crosshair._lockedColor = Palette::Red;
                        // One sprite serves all four sides: each piece is turned by a further 90
                        // degrees and moved 34 from the middle, to the top, right, bottom and left
                        // in turn.
                        return {CrosshairPiece(crosshair, 0, {0, 34}), CrosshairPiece(crosshair, 90, {34, 0}),
                                CrosshairPiece(crosshair, 180, {0, -34}), CrosshairPiece(crosshair, 270, {-34, 0})};
                    })
                    .Hidden(),
            };
        });
}

// The switcher sits on the HUD's root and owns the choice of picture; the button only lends it the
// Image. A new kind of interaction that needs its own picture gets a line in the list below.
Node InteractButton(SceneObject& root, HUDCrutch& crutch) {
    auto& switcher = root.Add<InteractionImageSwitcher>();
    switcher._defaultInteraction = {ThemeSprite("hand"), IconInteractionType::Default};
    using enum IconInteractionType;
    // The first pair is written out because the type of the list is deduced from it; the bare
    // braces after it could not supply one.
    for (const auto& [type, sprite] : {std::pair{StoneChop, "pickaxe"},
                                       {TreeChop, "axe"},
                                       {PickUp, "pick_up"},
                                       {BoxOpen, "chest"},
                                       {Furniture, "furniture"}})
        switcher._interactionImages.push_back({ThemeSprite(sprite), type});
    return PadButton("Interact", Icon(switcher._interactionImage).Tint(Palette::Cream), InteractSize)
        .Named("InteractButton")
        .Bind(crutch._interactionButton);
}

/// The attack button shows the weapon in hand, in the ring of its durability.
Node AttackButton(HUDCrutch& crutch, MainWeaponView& weapon) {
    // The ring is 166 wide in a box of 150, so it stands out by 8 on each side. It is listed first
    // and lies behind the button, which leaves that rim visible.
    return Stack{
        Ring(weapon._imageCircle, Palette::Green, AttackSize + 16).At(Anchor::Center).Named("Durability"),
        PadButton("Attack", Icon(weapon._weaponImage), AttackSize).Named("AttackButton").Bind(crutch._attackButton),
    }
        .Size(AttackSize)
        .At(Anchor::BottomRight, Around(AttackMiddle, AttackSize))
        .Named("Action");
}

// Both glyphs fill the same button and only one should be seen at a time. "sit" is shown at the
// start and "stand" is hidden, and SitStandButton holds both.
Node SneakButton(SitStandButton& sneak) {
    return Stack{
        PadButton("Sit", Stack{Glyph("sit").Fill().Bind(sneak._sit), Glyph("stand").Fill().Bind(sneak._stand).Hidden()},
                  SmallRound)}
        .Size(SmallRound)
        .Named("Sneak");
}

// The parameter has an underscore because `auto` is a keyword. Only the glyph is bound as
// `_rotationImage`, not the button round it.
Node AutoButton(AutoHarvestUI& auto_) {
    auto_._rotationSpeed = 120;
    return Stack{PadButton("AutoHarvest", Glyph("auto").Bind(auto_._rotationImage), SmallRound).Named("AutoBody")}
        .Size(SmallRound)
        .Named("Auto");
}

Node FastSlot(FastUsageButton& slot) {
    slot._defaultIcon = ThemeSprite("slot_quick");
    Node button = IconButton(Icon(slot._icon), slot._button, 88)
                      .Named("FastSlotButton")
                      .Holding({Label(slot._countText)
                                    .Small()
                                    .Bold()
                                    .Outlined()
                                    .OneLine()
                                    .Size(40, 26)
                                    .At(Anchor::BottomRight, {4, 2})});
    return Stack{Keyed(button, "FastSlot")}.Size(88).Named("FastSlot");
}

// Places are worked out for the middles of the buttons, counted leftwards and upwards from the
// lower right corner, and `at` turns each into a corner. Changing a button's size then leaves its
// middle where it was.
Node ActionButtons(SceneObject& root, HUDView& ui, HUDCrutch& crutch) {
    const auto at = [](Node node, Vec2 middle, float size) {
        return node.At(Anchor::BottomRight, Around(middle, size));
    };
    // The distance between the middle of the attack button and those of its neighbours. With radii
    // of 75 and 58, the attack and interaction buttons keep a gap of about 42.
    constexpr float Reach = 175;
    const Vec2 left = AttackMiddle + Vec2(Reach, -12);
    // 0.72 is a little over 1/√2, so the diagonal neighbour is about as far away as the others:
    // 175 * 0.72 = 126 each way, or about 178 in all. Its middle is {229, 229} and, with a size of
    // 84, its corner {187, 187}.
    const Vec2 diagonal = AttackMiddle + Vec2(Reach, Reach) * 0.72f;
    const Vec2 up = AttackMiddle + Vec2(0, Reach);
    // HUDView gets this outer stack, while HUDCrutch gets the button inside it. The two references
    // are to different objects, so switching one off does not change the state of the other.
    Node interact =
        Stack{InteractButton(root, crutch)}.Size(InteractSize).Named("Interaction").Bind(ui._interactionButton);
    Node aiming = Stack{PadButton("Aiming", Glyph("aim"), SmallRound)}.Size(SmallRound).Named("Aiming");
    // The quick slot reaches furthest: its middle is at 278 + 122 = 400 from the right edge, so
    // its far side is at 444, still inside the box of 480. A button moved further out needs a
    // larger box.
    return Stack{
        AttackButton(crutch, root.Add<MainWeaponView>()).Bind(ui._actionButton),
        at(interact, left, InteractSize),
        at(SneakButton(root.Add<SitStandButton>()), diagonal, SmallRound),
        at(aiming, up, SmallRound),
        at(AutoButton(root.Add<AutoHarvestUI>()), diagonal + Vec2(100, 0), SmallRound),
        at(FastSlot(root.Add<FastUsageButton>()), left + Vec2(122, 0), 88),
    }
        .Size(480, 480)
        .At(Anchor::BottomRight)
        .Named("ActionButtons")
        .Bind(ui._maincActionButtonsContainer);
}

// The fixed stacks of 88 give each badge a box to sit in without widening the row. The "Build" row
// has only a height, as its width comes from what is put in it; BuildHud passes it on through
// onHudBuilt.
Node BottomButtons(SceneObject& root, HUDView& ui) {
    auto& craft = root.Add<CraftButton>();
    return Row{
        Stack{Keyed(IconButton("inventory", ui._inventoryButton, 88).Named("InventoryButton"), "Inventory")}
            .Size(88)
            .Named("Inventory"),
        Stack{Keyed(IconButton("craft", craft._button, 88).Named("CraftScreenButton"), "Craft"),
              CountBadge(craft._notifyObject, craft._countOfNotif)}
            .Size(88)
            .Named("Craft"),
        // Build mode puts its button here, where the tutorial finds it by this name.
        Row{}.Height(88).Named("Build").Bind(ui._buildButton),
    }
        .Gap(Metrics::Gap)
        .At(Anchor::Bottom, {-40, Edge})
        .Named("BottomButtons");
}

/// The minimap, the menu buttons beside it and the purses under it.
Node TopRight(SceneObject& root) {
    auto& settings = root.Add<SettingsButton>();
    auto& shop = root.Add<ShopButton>();
    auto& quest = root.Add<QuestButton>();
    auto& coins = root.Add<MoneyShower>();
    auto& marks = root.Add<BlackMarksShower>();
    // The raft button differs from the other three: it is a PadButton, read by the name "Raft",
    // and is bound to no component's field.
    Node menu = Column{
        Keyed(IconButton("settings", settings._button).Named("SettingsButton"), "Settings"),
        Stack{IconButton("shop", shop._button).Named("ShopButton"), CountBadge(shop._notifyObject, shop._countOfNotif)}
            .Size(Metrics::Touch)
            .Named("Shop"),
        Stack{Keyed(IconButton("quest", quest._button).Named("QuestButton"), "Quests"),
              CountBadge(quest._notifyObject, quest._countOfNotif)}
            .Size(Metrics::Touch)
            .Named("Quest"),
        Stack{PadButton("Raft", Glyph("raft"), Metrics::Touch)}.Size(Metrics::Touch).Named("Raft"),
    };
    // Under the minimap, clear of the menu beside it.
    Node purse = Row{
        Plate(Row{Icon("icon_coin", 34), Label(coins._moneyCount).Bold().OneLine().Tint(Palette::Gold).MinSize(64, 0)}
                  .Gap(4))
            .Named("Coins"),
        IconButton("plus", coins._addMoney, Metrics::Touch, Tone::Green).Named("AddMoney"),
    };
    Node blackMarks =
        Plate(Row{Icon("icon_black_mark", 34), Label(marks._moneyCount).Bold().OneLine().MinSize(32, 0)}.Gap(4))
            .Named("BlackMarks");
    // The menu starts 16 * 2 + 200 = 232 from the right edge, and the purse 232 from the top. The
    // black marks go lower by Metrics::Touch, the height of the purse's plus button, and a small
    // gap, so a taller purse needs a change here too.
    return Stack{
        Stack{}.Fill().Named("MiniMapPlace").With([](SceneObject& place) { AddMiniMap(place); }),
        menu.Gap(8).At(Anchor::TopRight, {Edge * 2 + MiniMapSide, Edge}),
        purse.Gap(Metrics::SmallGap).At(Anchor::TopRight, {Edge, Edge * 2 + MiniMapSide}),
        blackMarks.At(Anchor::TopRight, {Edge, Edge * 2 + MiniMapSide + Metrics::Touch + Metrics::SmallGap}),
    }
        .Fill()
        .Named("TopRight");
}

// The dark sheet covers the screen and takes touches, so what lies under it cannot be pressed
// while it is shown.
Node NoConnection(StatusesShower& status) {
    return Stack{
        Solid(Color::Black().WithAlpha(0.6f), status._blockImage).Fill().Touchable().Named("Block"),
        Icon("no_connection", 120, status._noWifiImage).At(Anchor::Center),
    }
        .Fill()
        .Named("NoConnection");
}

void BuildHud(SceneObject& root) {
    auto& ui = root.Add<HUDView>();
    auto& crutch = root.Add<HUDCrutch>();
    auto& impact = root.Add<ImpactIndicator>();
    auto& enemy = root.Add<DamageShower>();
    auto& status = root.Add<StatusesShower>();

    // Bind fills these two while Screen builds the tree; until then they are null.
    Ref<SceneObject> building;
    Ref<SceneObject> quest;
    // The order of the list is the order of the layers, with later entries over earlier ones. The
    // vignette starts fully clear, and the building panel comes last so that it covers the rest
    // when it opens.
    Screen(root, {
                     Image("vignette", impact._bloodImage).Fill().Tint(Color::Clear()).Named("Vignette"),
                     Touchpad(ui),
                     AimMarks(ui),
                     Joystick(ui),
                     Vitals(root),
                     Stack{}.Size(360, 250).At(Anchor::TopLeft, {Edge, 190}).Named("QuestPanel").Bind(quest),
                     EnemyPanel(enemy),
                     TopRight(root),
                     ActionButtons(root, ui, crutch),
                     BottomButtons(root, ui),
                     // Golden frames round the stick and the look pad, which the tutorial switches on.
                     Image("cell_selected")
                         .Size(StickArea - 40, 360)
                         .At(Anchor::BottomLeft, {20, 20})
                         .Named("TutorMoveHole")
                         .Bind(ui.TutorMoveHole)
                         .Hidden(),
                     // Round the middle of the right half, where the look tutorial shows its swipe, and clear of the
                     // purse above it.
                     Image("cell_selected")
                         .Size(400, 260)
                         .With([](SceneObject& frame) {
                             // The anchor is not one of the named ones: three quarters across and
                             // half way up. Both anchors are the same point, so the frame keeps
                             // its size of 400 x 260 on any screen. With a width of 1600 the
                             // anchor is at x = 1200 and the frame is placed from 1180.
                             auto& place = frame.Require<RectTransform>();
                             place.SetAnchors({0.75f, 0.5f}, {0.75f, 0.5f});
                             place.SetAnchoredPosition({-20, -40});
                         })
                         .Named("TutorEyeHole")
                         .Bind(ui.TutorEyeHole)
                         .Hidden(),
                     NoConnection(status),
                     Stack{}.Fill().Named("BuildingPanel").Bind(building).Hidden(),
                 });
    // This has to follow Screen, and the signal has to follow this. HudPlaces holds plain
    // references, so all three Refs are dereferenced for it and must be filled by now;
    // `_buildButton` was bound in BottomButtons.
    ui.BuildingPanel = building;
    ui.QuestPanel = quest;
    (*onHudBuilt)({*building, *quest, *ui._buildButton});
}

}  // namespace

// Only stores the function under its name; no object is made here.
void RegisterHudScreen() {
    Templates::Register("UI/HUDView", BuildHud);
}

}  // namespace Content
