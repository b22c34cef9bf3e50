#pragma once

#include "shell/Shell.h"

namespace Core {

/// One cell with an icon and a count, on the trip panel and on the shop's cards.
class ResourceUIElement : public Component {
public:
    /// The bare icon, without background or count.
    void Init(SpritePtr image, SpritePtr raritySprite);
    void Init(SpritePtr image, std::string_view text, SpritePtr raritySprite);
    void Init(std::string_view text, SpritePtr raritySprite);
    /// No sprite means no frame.
    void InitRarity(SpritePtr raritySprite);

    Ref<Image> _itemImage, _backGround;
    Ref<Image> _rarityImage;  ///< may be none
    Ref<Label> _counterText;
};

/// One pip of an island's difficulty, on an image.
class DifficultImage : public Component {
public:
    void Init(bool active);
};

}  // namespace Core
