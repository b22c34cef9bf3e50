#pragma once

#include "content/theme/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace Core {
class PopUp;
}

/// The words that screens are written in; docs/engine.md has an example. Several hide the engine's class of the same
/// name, which is then written `Engine::Label`. A sprite is named as in resources/Sprites, or by its whole resource
/// path.
namespace Content {

/// Green for the main action, red for danger, gold for spending, blue for adverts, wood for the rest. `Dark` is the
/// see-through look of round buttons over the world.
enum class Tone { Wood, Green, Red, Gold, Blue, Dark };

/// A picture of "Sprites/" by its name, or any by its resource path (`Sprite::Load`).
SpritePtr ThemeSprite(std::string_view name);

// Roots

/// Makes `root` cover its parent and gives it these children, hindmost first.
void Screen(SceneObject& root, std::vector<Node> children);
/// The same on a canvas of its own.
void CanvasScreen(SceneObject& root, int sortOrder, std::vector<Node> children);
/// A backdrop and a window on the pop-up's object, with its settings made to slide the window up into the middle and
/// to switch the object off after sliding out.
void PopUpScreen(PopUp& popUp, Node window, Slot<Engine::Button> backdrop = {});

/// A template for list cells and the like: `make` describes the root, which carries the `T`.
template <typename T>
Template<T> CellTemplate(std::string name, std::function<Node(T&)> make) {
    return {std::move(name), [make](SceneObject& root) { make(root.Add<T>()).BuildOn(root); }};
}

// Containers

/// Children side by side, centred.
struct Row : Node {
    Row(std::initializer_list<Node> children = {}) : Row(std::vector(children)) {}
    explicit Row(std::vector<Node> children);
};

/// Children one under another from the top, as wide as the column unless they have a width.
struct Column : Node {
    Column(std::initializer_list<Node> children = {}) : Column(std::vector(children)) {}
    explicit Column(std::vector<Node> children);
};

/// Children over one another, each placed by `At` or `Fill`. It has no size of its own.
struct Stack : Node {
    Stack(std::initializer_list<Node> children = {}) : Stack(std::vector(children)) {}
    explicit Stack(std::vector<Node> children);
};

/// 0 columns means as many as fit.
Node Grid(int columns, Vec2 cellSize = Vec2(Metrics::Cell), std::vector<Node> children = {});
/// Scrolls a column or a grid up and down, or a row sideways, and grows to the room it is given. Its child 0 is the
/// viewport, whose child 0 is `content`.
Node List(Node content, Slot<ScrollView> field = {});
/// Pushes its neighbours apart.
Node Spacer();
Node Divider();

/// A framed window under a title plank. At most 1240 x 700, plank included; a height of 0 follows the body.
Node Window(Node title, Vec2 size, Node body);
/// With a close button on its corner.
Node Window(Node title, Vec2 size, Node body, Slot<Engine::Button> close);
/// Darkens the screen and stops touches.
Node Backdrop();

// A padded background around `body`, which fills it.
Node Panel(Node body);  ///< brass-edged, for what stands alone; stops touches
Node Inset(Node body);  ///< a darker area within a window
Node Card(Node body);   ///< a raised area within a window or a list
Node Plate(Node body);  ///< a slim dark backing over the world
Node Paper(Node body);  ///< parchment; its labels turn to ink

// Text, centred unless aligned otherwise. It wraps, and shrinks when it still does not fit.

/// In the player's language.
Node Label(std::string key);
/// Empty until code sets it.
Node Label(Ref<Engine::Label>& field);
/// As it stands.
Node Text(std::string text);
/// A label as a golden heading.
Node Title(Node label);

// Pictures

/// Stretched; a frame keeps its corners.
Node Image(std::string sprite, Slot<Engine::Image> field = {});
/// Whole and undistorted. Without a size it fills its parent.
Node Icon(std::string sprite, float size = 0, Slot<Engine::Image> field = {});
/// Blank until code gives it a sprite.
Node Icon(Ref<Engine::Image>& field, float size = 0);
/// Cropped to its rectangle, in a thin frame; blank until code gives it a sprite.
Node Picture(Ref<Engine::Image>& field);
Node Solid(Color color, Slot<Engine::Image> field = {});
/// An icon and a number, such as a price.
Node Amount(std::string sprite, Node label);
/// A red dot on its parent's upper right corner, empty or around a label.
Node Badge();
Node Badge(Node label);

// Controls

/// As wide as its caption, which may be any node.
Node Button(Node caption, Slot<Engine::Button> field = {}, Tone tone = Tone::Wood);
/// Round, around a glyph.
Node IconButton(const char* glyph, Slot<Engine::Button> field = {}, float size = Metrics::Touch,
                Tone tone = Tone::Dark);
Node IconButton(Node icon, Slot<Engine::Button> field = {}, float size = Metrics::Touch, Tone tone = Tone::Dark);
/// Lets the key of `action` press the button wherever a finger could.
Node Keyed(Node button, const char* action);
/// A check box.
Node Toggle(Slot<Engine::Toggle> field = {});
/// A check box with its caption beside it; a touch on either turns it.
Node Toggle(Node caption, Slot<Engine::Toggle> field);
/// A toggle that lights up; make the row or column of them `Exclusive`.
Node Tab(Node caption, Slot<Engine::Toggle> field = {});
Node Slider(Slot<Engine::Slider> field = {}, float min = 0, float max = 1, bool wholeNumbers = false);
Node Dropdown(Slot<Engine::Dropdown> field = {}, std::vector<std::string> options = {});
Node TextField(Slot<InputField> field = {}, std::string placeholderKey = {});
/// A line of a form: the label on the left, the control on the right.
Node Field(Node label, Node control);

// Cells and bars

/// A square well that takes touches, such as `Cell({CellIcon(ui._icon), CellCount(ui._count)})`.
Node Cell(std::vector<Node> children = {}, float size = Metrics::Cell);
Node CellIcon(Ref<Engine::Image>& field);
/// In the lower right corner.
Node CellCount(Node label);
/// The place of a rarity frame; blank until code gives it a sprite.
Node CellFrame(Ref<Engine::Image>& field);
/// A golden frame over its parent.
Node Selection();

/// A framed bar, 24 high unless told otherwise, whose fill amount code sets.
Node Bar(Slot<Engine::Image> fill, Color color);
/// The same, driven as a slider that cannot be touched.
Node Gauge(Slot<Engine::Slider> field, Color color);
/// An empty bar and a fill for it, for bars with several: `BarFrame().Holding({BarFill(a, ...), BarFill(b, ...)})`.
Node BarFrame();
Node BarFill(Slot<Engine::Image> field, Color color);
/// A ring that fills clockwise.
Node Ring(Slot<Engine::Image> field, Color color, float size);

}  // namespace Content
