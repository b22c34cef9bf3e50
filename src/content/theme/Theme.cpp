/*
 * Turns short descriptions of widgets into engine objects. The words that return a `Node` only
 * record what to do; objects come into being when `BuildOn` or `AddTo` runs the record, as the
 * three screen functions do at once. A node's own builder runs first, then its children are built,
 * then its steps run in the order they were chained, so a later or outer step has the last word.
 * The lambdas copy their parameters, but a `Slot` or a bound `Ref` still points at the caller's
 * field, which has to be alive when the node is built.
 */
#include "content/theme/Theme.h"

#include "player/controls/KeyBinding.h"
#include "shell/localization/LocalizedLabel.h"
#include "shell/screens/PopUp.h"
#include "shell/screens/ScrollRectMover.h"

namespace Content {

namespace {

constexpr float PlankHeight = 68;
// How far the plank stands above the window's frame. The frame starts 26 below the top, so a plank
// 68 high covers its upper 42.
constexpr float PlankOverhang = 26;
// Strip that a list's viewport leaves free for the scroll thumb, whose lane is 5 thick.
constexpr float ThumbLane = 12;

// Serves as the node's builder, so the layout component is there before the children and before
// steps such as the one in `Grid` that require it.
template <typename T>
Builder Arranged(float gap) {
    return [gap](SceneObject& object) { object.Add<T>().SetSpacing(Vec2(gap)); };
}

/// Recolours the labels within that have no colour of their own.
Builder Lettered(Color color, TextEffect effect) {
    // Has to run as a step, since the labels exist only once the children are built. Hidden ones
    // are included.
    return [=](SceneObject& object) {
        for (Engine::Label* label : object.GetAllInChildren<Engine::Label>(Search::IncludeInactive)) {
            // Parchment, which `Text` gives at first, stands for "not coloured yet", so the first
            // `Lettered` to reach a label decides its colour. A label tinted Parchment on purpose
            // counts as uncoloured too.
            if (label->GetColor() == Palette::Parchment)
                label->SetColor(color);
            // The effect is replaced whatever the colour. A button on `Paper` thus keeps its cream
            // caption, coloured earlier by the inner step, but loses the shadow.
            TextStyle style = label->Style();
            style.effect = effect;
            label->SetStyle(style);
        }
    };
}

// The sprite's name becomes the object's name as well. Returning a `Column` as a plain `Node`
// loses nothing, because the containers add no fields of their own.
Node Framed(const char* sprite, Edges padding, Node body) {
    return Column{body.Grow()}.Padding(padding).Background(sprite).Named(sprite);
}

/// Gives the object's button the pressed and disabled looks of a family of sprites.
Builder Skinned(const std::string& family, Tone tone, float pressDepth) {
    // Indexed by `Tone`, so the order must match the enum and a new tone needs an entry here.
    // Family "round" with `Tone::Red` gives "round_red" and "round_red_pressed"; the disabled look
    // is "round_grey" for any tone.
    static constexpr std::array Suffixes = {"_wood", "_green", "_red", "_gold", "_blue", ""};
    const std::string normal = family + Suffixes[static_cast<size_t>(tone)];
    return [=](SceneObject& object) {
        // The button and its image must already be on the object, so this step is chained after
        // `Pressable`.
        auto& button = object.Require<Engine::Button>();
        button.face = object.Require<Engine::Image>();
        button.normalSprite = ThemeSprite(normal);
        button.pressedSprite = ThemeSprite(normal + "_pressed");
        button.disabledSprite = ThemeSprite(family + "_grey");
        button.pressDepth = pressDepth;
        button.face->SetSprite(button.normalSprite);
    };
}

/// An image that is blank while it has no sprite.
Node Shown(std::string sprite, Slot<Engine::Image> field, Engine::Image::Fit fit) {
    // The object is named after its sprite, or "Image" when there is none.
    return {sprite.empty() ? "Image" : sprite, [=](SceneObject& object) {
                Engine::Image& image = field.Fill(object.Add<Engine::Image>());
                image.fit = fit;
                image.needsSprite = true;
                if (!sprite.empty())
                    image.SetSprite(ThemeSprite(sprite));
            }};
}

/// A toggle whose mark is its child called "Mark".
Node Marked(Node node, Slot<Engine::Toggle> field) {
    // The mark is looked up after the children are built, and by name, so one of the objects
    // within must be called "Mark". In a toggle with a caption it lies two levels down, inside the
    // check box.
    return node.Touchable().With(
        [=](SceneObject& object) { field.Fill(object.Add<Engine::Toggle>()).SetMark(*object.FindChild("Mark")); });
}

Node CheckBox() {
    return Stack{Icon("checkbox", 52), Icon("checkbox_mark", 52).Named("Mark")};
}

/// The sunken box of a drop-down or a text field.
Node Well(std::vector<Node> children) {
    // The box goes in front of the list because the first child is drawn hindmost; at the end it
    // would cover the text.
    children.insert(children.begin(), Image("field").Fill({0, 4}));
    return Stack(std::move(children)).Height(Metrics::Touch).MinSize(300, 0).Hug().Touchable();
}

void BuildOption(SceneObject& root) {
    Marked(Stack{Image("tab_on").Named("Mark"), Text("").Bold().Left().OneLine().Fill({16, 0})}, {})
        .Height(Metrics::Touch)
        .BuildOn(root);
}

void BuildOptionList(SceneObject& root) {
    List(Column{}.Gap(0)).Background("field").Add<ScrollRectMover>().Size(300, 400).BuildOn(root);
    // Replaces the places that `List` gave its viewport (child 0) and thumb lane (child 1), so it
    // depends on the order in which `List` adds them. The viewport ends 14 from the right edge and
    // the lane runs from 11 to 6, which keeps it 5 wide with a gap of 3.
    root.Child(0).Require<RectTransform>().Stretch({6, 6, ThumbLane + 2, 6});
    root.Child(1).Require<RectTransform>().SetOffsets({-11, 10}, {-6, -10});
}

}  // namespace

SpritePtr ThemeSprite(std::string_view name) {
    // A name without a slash is looked for among the theme's sprites: "knob" becomes
    // "Sprites/knob". One with a slash is taken as a whole path.
    const std::string path = (name.find('/') == std::string_view::npos ? "Sprites/" : "") + std::string(name);
    return Sprite::Load(path);
}

void Screen(SceneObject& root, std::vector<Node> children) {
    Stack(std::move(children)).BuildOn(root);
}

void CanvasScreen(SceneObject& root, int sortOrder, std::vector<Node> children) {
    root.Add<Canvas>(sortOrder);
    Screen(root, std::move(children));
}

void PopUpScreen(PopUp& popUp, Node window, Slot<Engine::Button> backdrop) {
    // Positions are offsets from the middle, where the window is anchored. At `HidePos` a window
    // 700 high has its top edge 550 below the centre.
    PopUp::PoUpSettings& settings = popUp._popUpSettings;
    settings.DisableAtEnd = true;
    settings.ShowPos = {0, 0};
    settings.BetweenPos = {0, 60};
    settings.HidePos = {0, -900};
    Screen(popUp.Object(), {Backdrop().Bind(settings.BackgroundImage).Pressable(backdrop),
                            window.At(Anchor::Center).Bind(settings.PanelToMove)});
}

Row::Row(std::vector<Node> children) : Node("Row", Arranged<RowLayout>(Metrics::Gap)) {
    Holding(std::move(children));
}

Column::Column(std::vector<Node> children) : Node("Column", Arranged<ColumnLayout>(Metrics::Gap)) {
    Holding(std::move(children));
}

// Without a builder there is no layout component, so nothing arranges the children but their own
// places.
Stack::Stack(std::vector<Node> children) : Node("Stack", {}) {
    Holding(std::move(children));
}

Node Grid(int columns, Vec2 cellSize, std::vector<Node> children) {
    return Node("Grid", Arranged<GridLayout>(Metrics::SmallGap))
        .Holding(std::move(children))
        .With([=](SceneObject& object) {
            object.Require<GridLayout>().SetColumns(columns);
            object.Require<GridLayout>().SetCellSize(cellSize);
        });
}

Node List(Node content, Slot<ScrollView> field) {
    return Node("List",
                [=](SceneObject& object) {
                    // All of this happens in the builder, not in a step, so the viewport and the
                    // lane come before any child added later with `Holding`.
                    ScrollView& view = field.Fill(object.Add<ScrollView>());
                    SceneObject& viewport = Stack{}.Named("Viewport").Add<Clip>().AddTo(object);
                    SceneObject& inside = content.AddTo(viewport);
                    // The direction follows from the content's own layout: a `Row` scrolls
                    // sideways, anything else up and down.
                    const bool sideways = view.isHorizontal = inside.Get<RowLayout>() != nullptr;

                    view.content = inside.Require<RectTransform>();
                    // Pins the content to the edge where scrolling starts and stretches it across:
                    // {0, 1} to {1, 1}, the top edge, when vertical; {0, 0} to {0, 1}, the left
                    // edge, when sideways. With the pivot in the top left corner it grows away
                    // from that edge.
                    view.content->SetAnchors({0, sideways ? 0 : 1}, {sideways ? 0 : 1, 1});
                    view.content->SetPivot({0, 1});
                    view.content->SetOffsets({0, 0}, {0, 0});
                    // Fits the content's size on the scrolling axis only; the other one follows
                    // the viewport through the anchors.
                    inside.Add<SizeFitter>(sideways, !sideways);
                    viewport.Require<RectTransform>().Stretch(sideways ? Edges(0, ThumbLane, 0, 0)
                                                                       : Edges(0, 0, ThumbLane, 0));

                    // The thumb starts hidden and is handed to the view through `view.thumb`.
                    Stack lane{Image("rounded").Tint(Palette::Brass.WithAlpha(0.75f)).Bind(view.thumb).Hidden()};
                    (sideways ? lane.At(Anchor::Bottom).Height(5).FillWidth(4)
                              : lane.At(Anchor::Right).Width(5).FillHeight(4))
                        .Named("Lane")
                        .AddTo(object);
                })
        .Touchable()
        .Grow();
}

Node Spacer() {
    return Stack{}.Named("Spacer").Grow();
}

Node Divider() {
    return Image("divider").Height(4);
}

Node Window(Node title, Vec2 size, Node body) {
    // Cream is applied before `Title` adds its gold, so the heading stays cream. The plank is 160
    // narrower than the window, within 260 to 520: a window 600 wide gets 440, one of 400 gets
    // 260, one of 1240 gets 520.
    Node plank = Row{Title(title.With(Lettered(Palette::Cream, TextEffect::None))).OneLine().Outlined()}
                     .Padding({56, 12, 56, 4})
                     .Background("header")
                     .Named("Title")
                     .Size(std::clamp(size.x - 160, 260.f, 520.f), PlankHeight)
                     .At(Anchor::Top);
    // Only the body takes part in the column, as `Fill` and `At` take the frame and the plank out
    // of it. The plank comes last so that it is drawn over the frame. A window of 600 x 400 leaves
    // the body 552 x 302, after 24 on three sides and 74 at the top.
    return Column{Image("window").Fill({0, 0, 0, PlankOverhang}).Touchable(), body.Grow(), plank}
        .Padding({Metrics::Margin, Metrics::Margin, Metrics::Margin, PlankHeight + Metrics::SmallGap})
        .Named("Window")
        .Size(size.x, size.y)
        .Hug();
}

Node Keyed(Node button, const char* action) {
    // Only the pointer is kept, so the action's name must outlive the building; a string literal
    // does.
    return button.With([action](SceneObject& object) { object.Add<KeyBinding>(action); });
}

// The close button is added after the window's other children and so lies over the plank. Its
// negative offsets push it 14 beyond the right edge and 2 above the top.
Node Window(Node title, Vec2 size, Node body, Slot<Engine::Button> close) {
    return Window(std::move(title), size, std::move(body))
        .Holding({IconButton("close", close, Metrics::Touch, Tone::Red)
                      .At(Anchor::TopRight, {-Metrics::CloseOverhang, -2})
                      .Named("Close")
                      .With([](SceneObject& button) {
                          // Escape closes the window, wherever a finger could reach its close button.
                          if (KeyBinding::Actions->contains("Close"))
                              button.Add<KeyBinding>("Close");
                      })});
}

Node Backdrop() {
    return Solid(Color::Black().WithAlpha(0.7f)).Named("Backdrop").Fill().Touchable();
}

Node Panel(Node body) {
    return Framed("panel", 16, std::move(body)).Touchable();
}

Node Inset(Node body) {
    return Framed("inset", Metrics::Gap, std::move(body));
}

Node Card(Node body) {
    return Framed("card", Metrics::Gap, std::move(body));
}

Node Plate(Node body) {
    return Framed("plate", {Metrics::Gap, Metrics::SmallGap}, std::move(body));
}

Node Paper(Node body) {
    return Framed("paper", 20, std::move(body)).With(Lettered(Palette::Ink, TextEffect::None));
}

Node Label(std::string key) {
    // The builder writes the key into the label before the added step calls `CacheKey`, so the key
    // is already there as text at that moment.
    return Text(key).Named(key).Add<LocalizedLabel>(&LocalizedLabel::CacheKey);
}

Node Label(Ref<Engine::Label>& field) {
    return Text("").Bind(field);
}

Node Text(std::string text) {
    return {"Label", [text = std::move(text)](SceneObject& object) {
                auto& label = object.Add<Engine::Label>();
                label.SetStyle({.size = Metrics::BodyText, .minSize = Metrics::LeastText});
                // Must stay the colour that `Lettered` tests for, or titles, buttons and paper
                // would no longer recolour their labels.
                label.SetColor(Palette::Parchment);
                label.SetText(text);
            }};
}

Node Title(Node label) {
    return label.With(Lettered(Palette::Gold, TextEffect::Shadow)).Bold().Large();
}

Node Image(std::string sprite, Slot<Engine::Image> field) {
    return Shown(std::move(sprite), field, Engine::Image::Fit::Stretch);
}

Node Icon(std::string sprite, float size, Slot<Engine::Image> field) {
    return Shown(std::move(sprite), field, Engine::Image::Fit::Contain).Size(size);
}

Node Icon(Ref<Engine::Image>& field, float size) {
    return Icon("", size, field);
}

Node Picture(Ref<Engine::Image>& field) {
    // The frame is the later child and so covers the edges of the picture, which is inset by 4.
    return Stack{Shown("", field, Engine::Image::Fit::Cover).Fill(4), Image("picture_frame")}.Named("Picture");
}

Node Solid(Color color, Slot<Engine::Image> field) {
    return {"Solid", [=](SceneObject& object) { field.Fill(object.Add<Engine::Image>()).SetColor(color); }};
}

Node Amount(std::string sprite, Node label) {
    return Row{Icon(std::move(sprite), 36), label.Bold().OneLine()}.Gap(Metrics::SmallGap).Named("Amount");
}

Node Badge() {
    return Icon("badge", 26).At(Anchor::TopRight, {-2, -2});
}

Node Badge(Node label) {
    return Icon("badge", 34)
        .At(Anchor::TopRight, {-6, -6})
        .Holding({label.Tint(Palette::Cream).Small().Bold().OneLine()});
}

Node Button(Node caption, Slot<Engine::Button> field, Tone tone) {
    // `Skinned` comes after `Pressable`, which supplies the button it requires. Dark is a look of
    // round buttons, so a plain button falls back to wood.
    return Row{caption.Bold().With(Lettered(Palette::Cream, TextEffect::Shadow))}
        .Padding({20, 11, 20, 6})
        .Named("Button")
        .Height(Metrics::Touch)
        .MinSize(180, 0)
        .Hug()
        .Pressable(field)
        .With(Skinned("button", tone == Tone::Dark ? Tone::Wood : tone, 3));
}

Node IconButton(const char* glyph, Slot<Engine::Button> field, float size, Tone tone) {
    // The last name given wins: the object is called after its glyph, not "IconButton".
    return IconButton(Icon(glyph).Tint(Palette::Cream), field, size, tone).Named(glyph);
}

Node IconButton(Node icon, Slot<Engine::Button> field, float size, Tone tone) {
    // The glyph keeps a fifth of the side free all round: at 72 that is 14.4, which leaves 43.2
    // for the picture.
    return Stack{icon.Named("Glyph").Fill(size * 0.2f)}
        .Named("IconButton")
        .Size(size)
        .Pressable(field)
        .With(Skinned("round", tone, 2));
}

Node Toggle(Slot<Engine::Toggle> field) {
    return Marked(CheckBox(), field).Named("Toggle").Size(Metrics::Touch);
}

Node Toggle(Node caption, Slot<Engine::Toggle> field) {
    // The toggle sits on the row, not on the check box, so the caption belongs to the touched
    // area.
    return Marked(Row{CheckBox().Size(Metrics::Touch), std::move(caption).Grow()}, field)
        .Named("Toggle")
        .Height(Metrics::Touch);
}

Node Tab(Node caption, Slot<Engine::Toggle> field) {
    // `Fill` takes the mark out of the row, and as first child it lies behind the caption.
    return Marked(Row{Image("tab_on").Fill().Named("Mark"),
                      caption.Bold().With(Lettered(Palette::Cream, TextEffect::Shadow))},
                  field)
        .Padding({14, Metrics::SmallGap})
        .Background("tab")
        .Named("Tab")
        .Height(Metrics::Touch)
        .MinSize(Metrics::Touch, 0)
        .Hug();
}

Node Slider(Slot<Engine::Slider> field, float min, float max, bool wholeNumbers) {
    // The component has to exist before its children, because the fill and the handle are bound to
    // its fields. The knob's area is inset by 22, half of the knob's 44.
    return Stack{}
        .Named("Slider")
        .Height(Metrics::Touch)
        .MinSize(300, 0)
        .Hug()
        .Touchable()
        .Owning<Engine::Slider>([=](Engine::Slider& slider) -> std::vector<Node> {
            field.Fill(slider).SetRange(min, max, wholeNumbers);
            return {BarFrame().Height(20).FillWidth(18).Holding({BarFill(slider.fill, Palette::Gold)}),
                    Stack{Icon("knob", 44).Bind(slider.handle)}.Fill({22, 0})};
        });
}

Node Dropdown(Slot<Engine::Dropdown> field, std::vector<std::string> options) {
    // The right margin of 56 keeps the text clear of the arrow, which takes 16 + 32 = 48.
    return Well({Text("").Bold().Left().OneLine().Fill({20, 8, 56, 8}),
                 Icon("down", 32).Tint(Palette::Gold).At(Anchor::Right, {16, 0})})
        .Named("Dropdown")
        .Add<Engine::Dropdown>([=](Engine::Dropdown& dropdown) {
            // The well holds a single label, so the search finds the caption. The options are set
            // last, when the caption and both templates are in place.
            field.Fill(dropdown).caption = dropdown.Object().GetInChildren<Engine::Label>();
            dropdown.listTemplate = {"Options", BuildOptionList};
            dropdown.optionTemplate = {"Option", BuildOption};
            dropdown.SetOptions(options);
        });
}

Node TextField(Slot<InputField> field, std::string placeholderKey) {
    return Well({}).Named("TextField").Owning<InputField>([=](InputField& input) {
        field.Fill(input);
        std::vector<Node> parts{Label(input.label)
                                    .Bold()
                                    .Left()
                                    .OneLine()
                                    .Fill({20, 8})
                                    .Holding({Solid(Palette::Gold).Size(2, 28).Bind(input.caret).Hidden()})};
        // Runs after the `Bind` inside `Label`, so `input.label` is already set. Rich text is
        // switched off so that typed markup shows as it was typed.
        parts.back().With([&input](SceneObject&) {
            TextStyle style = input.label->Style();
            style.isRich = false;
            input.label->SetStyle(style);
        });
        // An empty key leaves the field without a placeholder object.
        if (!placeholderKey.empty())
            parts.push_back(Label(placeholderKey).Tint(Palette::Muted).Left().Fill({20, 8}).Bind(input.placeholder));
        return parts;
    });
}

Node Field(Node label, Node control) {
    // The label takes the spare width and thereby pushes the control to the right end.
    return Row{label.Left().Grow(), std::move(control)}.Named("Field");
}

Node Cell(std::vector<Node> children, float size) {
    return Image("cell").Named("Cell").Size(size).Touchable().Holding(std::move(children));
}

Node CellIcon(Ref<Engine::Image>& field) {
    return Icon(field).Named("Icon").Fill(Metrics::SmallGap);
}

Node CellCount(Node label) {
    return label.Small()
        .Outlined()
        .OneLine()
        .Tint(Palette::Cream)
        .Align(Anchor::BottomRight)
        .Named("Count")
        .Fill({7, 3});
}

Node CellFrame(Ref<Engine::Image>& field) {
    return Image("", field).Named("Frame").Fill();
}

Node Selection() {
    return Image("cell_selected").Named("Selection").Fill();
}

Node Bar(Slot<Engine::Image> fill, Color color) {
    return BarFrame().Holding({BarFill(fill, color)});
}

Node Gauge(Slot<Engine::Slider> field, Color color) {
    // Unlike `Slider` this adds neither a handle nor `Touchable`; the slider only drives the fill.
    return BarFrame().Owning<Engine::Slider>(
        [=](Engine::Slider& slider) -> std::vector<Node> { return {BarFill(field.Fill(slider).fill, color)}; });
}

Node BarFrame() {
    return Image("bar").Named("Bar").Height(24);
}

Node BarFill(Slot<Engine::Image> field, Color color) {
    // The margin of 3 keeps the bar's rim visible: a bar 24 high has a fill of 18.
    return Image("bar_fill", field).Named("Fill").Tint(color).Fill(3);
}

Node Ring(Slot<Engine::Image> field, Color color, float size) {
    // The step runs after the builder has added the image, which `Require` relies on.
    return Icon("ring", size, field).Tint(color).With([](SceneObject& object) {
        object.Require<Engine::Image>().fill = Engine::Image::Fill::Radial;
    });
}

}  // namespace Content
