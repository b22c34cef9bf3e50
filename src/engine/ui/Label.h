#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {

enum class TextEffect { None, Shadow, Outline };

struct TextStyle {
    FontFace face = FontFace::Regular;
    float size = 24;       ///< canvas units
    float minSize = 0;     ///< a text that does not fit shrinks, down to this; 0 never shrinks
    Vec2 alignment{0.5f};  ///< (0, 0) lower left, (1, 1) upper right
    bool wraps = true;
    bool isRich = true;  ///< reads colour tags
    TextEffect effect = TextEffect::None;
};

/// A UTF-8 text within its rectangle. Every measure is right as soon as the text is set, active or not.
class Label : public Graphic {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    const TextStyle& Style() const { return _style; }
    void SetStyle(const TextStyle& style);

    /// At full size: the width of the text unwrapped, and its height when wrapped to `width`.
    float ContentWidth() override;
    float ContentHeight(float width) override;
    /// At full size, wrapped to the rectangle's present width.
    Vec2 TextSize();

    /// The text as it is drawn: wrapped and shrunk.
    const TextLayout& Shown();
    /// Even at its least size it leaves the rectangle, or a word had to be split.
    bool Overflows();
    /// Where a further character would go: the middle of its left edge, in the rectangle's units.
    Vec2 EndPoint();

    void Draw(Painter& painter) override;

private:
    TextLayout LayOut(float size, float width) const;
    bool Fits() const;
    Vec2 Anchor();

    std::string _text;
    TextStyle _style;
    TextLayout _shown;
    std::optional<Vec2> _shownWithin;
};

}  // namespace Engine
