#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Area.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/text/Font.h"

#include <map>
#include <unordered_map>

namespace Engine {

/// Gathers the sprites and characters in use on one big texture, so that a whole screen is drawn in a few calls. Each
/// is copied in when it is first drawn. Regions stay valid until the next `BeginFrame`.
class Atlas {
public:
    struct Region {
        TexturePtr texture;
        Area uv;      ///< `min` belongs to the picture's lower left corner
        Area pixels;  ///< of a character, from its pen position
    };

    /// A character is drawn at one of this many offsets within a pixel.
    static constexpr int Phases = 3;

    explicit Atlas(int pageSize = 2048) : _pageSize(pageSize) {}

    /// Starts afresh when pictures that are no longer shown have pushed others onto a further page.
    void BeginFrame();

    const Region& White();
    /// `reduction` is how many of the sprite's pixels fall on a screen pixel; a smaller copy is used from 2 on.
    const Region& Find(const SpritePtr& sprite, float reduction);
    const Region& Find(FontFace face, char32_t character, float pixelSize, int phase, float spread);

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };

    Region Add(const Texture& picture);
    PixelRect Allocate(int width, int height);

    int _pageSize;
    std::vector<TexturePtr> _pages;
    std::vector<Shelf> _shelves;  ///< of the last page
    size_t _pagesNeeded = 1;      ///< by the first frame after starting afresh
    bool _isFresh = true;
    Region _white;
    std::map<std::pair<SpritePtr, int>, Region> _sprites;
    std::unordered_map<uint64_t, Region> _characters;
};

}  // namespace Engine
