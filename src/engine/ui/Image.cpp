/*
 * Draws a sprite or a plain rectangle, fitted to its own area and cut to the fill amount.
 */
#include "engine/ui/Image.h"

#include "engine/ui/drawing/Painter.h"

namespace Engine {

void Image::LoadSprite(std::string_view path) {
    _sprite = path.empty() ? nullptr : Sprite::Load(path);
}

void Image::DecodeAhead(const SceneObject& root) {
    std::vector<SpritePtr> sprites;
    // Images without a sprite add nulls to the list, and state sprites are not gathered.
    for (const Image* image : root.GetAllInChildren<Image>())
        sprites.push_back(image->_sprite);
    Sprite::DecodeAhead(sprites);
}

void Image::Draw(Painter& painter) {
    const SpritePtr& sprite = stateSprite ? stateSprite : _sprite;
    if ((!sprite && needsSprite) || Alpha() <= 0)
        return;

    const Area own = Rectangle().LocalArea();
    Area picture = own;
    if (sprite && fit != Fit::Stretch) {
        // Scale per axis: a 100 x 50 sprite in 200 x 200 has room (2, 4), so Contain gives 200 x
        // 100 and Cover 400 x 200.
        const Vec2 room = own.Size() / sprite->Size();
        const Vec2 half =
            sprite->Size() / 2.f * (fit == Fit::Contain ? std::min(room.x, room.y) : std::max(room.x, room.y));
        picture = {own.Center() - half, own.Center() + half};
    }

    const Painter::Brush brush{sprite, _material, GetColor().ToVec4()};
    // Reversed, an amount of 0.3 runs from 0.7 to 1.
    const float from = fillReversed ? 1 - _fillAmount : 0;
    const float to = fillReversed ? 1 : _fillAmount;
    if (fill == Fill::Radial && _fillAmount < 1)
        return painter.DrawSector(brush, picture, from, to);
    // The fill is measured on the visible part, so half of a cropped Cover picture is half the
    // rectangle.
    const Area whole = picture.Intersection(own);
    painter.DrawSprite(brush, picture,
                       fill == Fill::Vertical ? Area{whole.At({0, from}), whole.At({1, to})}
                                              : Area{whole.At({from, 0}), whole.At({to, 1})});
}

}  // namespace Engine
