#include "engine/ui/Label.h"

#include "engine/ui/drawing/Painter.h"

namespace Engine {

void Label::SetText(std::string_view text) {
    if (text == _text)
        return;
    _text = text;
    _shownWithin.reset();
    Rectangle().Invalidate();
}

void Label::SetStyle(const TextStyle& style) {
    _style = style;
    _shownWithin.reset();
    Rectangle().Invalidate();
}

float Label::ContentWidth() {
    return LayOut(_style.size, TextLayout::Unlimited).size.x;
}

float Label::ContentHeight(float width) {
    return LayOut(_style.size, width).size.y;
}

Vec2 Label::TextSize() {
    return LayOut(_style.size, Rectangle().Size().x).size;
}

const TextLayout& Label::Shown() {
    const Vec2 room = Rectangle().Size();
    if (_shownWithin != room) {
        _shownWithin = room;
        _shown = LayOut(_style.size, room.x);
        while (_style.minSize > 0 && _shown.fontSize > _style.minSize && !Fits())
            _shown = LayOut(std::max(_shown.fontSize - 1, _style.minSize), room.x);
    }
    return _shown;
}

bool Label::Overflows() {
    return !Shown().glyphs.empty() && !Fits();
}

Vec2 Label::EndPoint() {
    const TextLayout& text = Shown();
    if (text.lineWidths.empty())
        return Rectangle().LocalArea().At({_style.alignment.x, 0.5f});
    return Anchor() + Vec2(text.endX - text.lineWidths.back() * _style.alignment.x,
                           text.fontSize * Font::LineHeight / 2 - text.size.y);
}

void Label::Draw(Painter& painter) {
    if (_text.empty() || Alpha() <= 0)
        return;
    const TextLayout& text = Shown();
    if (_style.effect != TextEffect::None) {
        const bool isOutline = _style.effect == TextEffect::Outline;
        const Painter::Pen ink{_style.face, Color::Hex(0x120D08, Alpha() * (isOutline ? 0.9f : 0.6f)).ToVec4(),
                               text.fontSize * (isOutline ? 0.075f : 0.025f), false};
        painter.DrawText(text, ink, Anchor() - Vec2(0, text.fontSize * (isOutline ? 0.03f : 0.065f)),
                         _style.alignment.x);
    }
    painter.DrawText(text, {_style.face, GetColor().ToVec4()}, Anchor(), _style.alignment.x);
}

TextLayout Label::LayOut(float size, float width) const {
    return {_text, _style.face, size, _style.wraps ? width : TextLayout::Unlimited, _style.isRich};
}

bool Label::Fits() const {
    // The leading above the first line and below the last is empty, so it may stick out.
    const float leading = (Font::LineHeight - 1) * _shown.fontSize;
    return !_shown.splitsWord && _shown.size.x <= _shownWithin->x + 0.5f && _shown.size.y - leading <= _shownWithin->y;
}

Vec2 Label::Anchor() {
    return Rectangle().LocalArea().At(_style.alignment) + Vec2(0, Shown().size.y * (1 - _style.alignment.y));
}

}  // namespace Engine
