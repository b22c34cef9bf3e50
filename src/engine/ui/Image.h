#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class Material;

/// A tinted sprite or, without one, a rectangle of plain colour.
class Image : public Graphic {
public:
    enum class Fit {
        Stretch,
        Contain,  ///< whole and undistorted
        Cover,    ///< undistorted, cropped to the rectangle
    };
    enum class Fill { Horizontal, Vertical, Radial };

    const SpritePtr& GetSprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    /// By resource path. An empty path clears the sprite; a missing picture is a damaged file (`Sprite::Load`).
    void LoadSprite(std::string_view path);
    /// Starts decoding the pictures of the switched-on images under `root`, for a screen that is about to be shown.
    static void DecodeAhead(const SceneObject& root);

    /// How much is drawn: from the left, from the bottom, or clockwise from the top. Clamped to 0..1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = amount > 0 ? std::min(amount, 1.f) : 0; }

    /// Null, or a material with one of the 2D shaders.
    const std::shared_ptr<Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<Material> material) { _material = std::move(material); }

    void Draw(Painter& painter) override;

    Fit fit = Fit::Stretch;
    Fill fill = Fill::Horizontal;
    bool fillReversed = false;  ///< from the right, from the top, or anticlockwise
    bool needsSprite = false;   ///< draws nothing without one
    SpritePtr stateSprite;      ///< shown instead by a control while it is pressed or disabled

private:
    SpritePtr _sprite;
    std::shared_ptr<Material> _material;
    float _fillAmount = 1;
};

}  // namespace Engine
