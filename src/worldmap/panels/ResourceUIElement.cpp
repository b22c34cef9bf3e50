/*
 * Fills an icon cell in one of three ways, each of which ends in the same rarity step, and tints
 * the pips of a difficulty row.
 */
#include "worldmap/panels/ResourceUIElement.h"

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Core {

void ResourceUIElement::Init(SpritePtr image, SpritePtr raritySprite) {
    _itemImage->SetSprite(std::move(image));
    _backGround->SetEnabled(false);
    _counterText->SetEnabled(false);
    InitRarity(std::move(raritySprite));
}

void ResourceUIElement::Init(SpritePtr image, std::string_view text, SpritePtr raritySprite) {
    _itemImage->SetSprite(std::move(image));
    Init(text, std::move(raritySprite));
}

void ResourceUIElement::Init(std::string_view text, SpritePtr raritySprite) {
    _counterText->SetText(text);
    InitRarity(std::move(raritySprite));
}

void ResourceUIElement::InitRarity(SpritePtr raritySprite) {
    if (!_rarityImage)
        return;
    // The null test has to come before the next line moves the sprite away.
    _rarityImage->SetEnabled(raritySprite != nullptr);
    _rarityImage->SetSprite(std::move(raritySprite));
}

void DifficultImage::Init(bool active) {
    // An unlit pip stays faintly visible at a fifth of full opacity, so the row keeps its length.
    Object().Require<Image>().SetColor(Color::White().WithAlpha(active ? 1 : 0.2f));
}

}  // namespace Core
