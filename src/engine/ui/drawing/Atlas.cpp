/*
 * Packs pictures into square pages and remembers where each went. White and both Find methods look
 * in their caches first; on a miss they prepare a picture and, unless it is a large sprite, pass
 * it to Add, which gets a place from Allocate, writes the pixels and returns the texture
 * coordinates. Space is not given back piece by piece: BeginFrame drops pages and caches together,
 * so it belongs before a frame's lookups, not among them.
 */
#include "engine/ui/drawing/Atlas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Half the size. Colours are weighted by alpha, so that clear pixels do not darken an edge.
Texture Halve(const Texture& picture) {
    const std::span<const Pixel> from = picture.Pixels();
    const int width = picture.Width();
    const int height = picture.Height();
    // Odd sizes round up, 5 to 3, and the clamped reads below then count the last row or column
    // twice.
    Texture half((width + 1) / 2, (height + 1) / 2);
    std::vector<Pixel> pixels(static_cast<size_t>(half.Width()) * half.Height(), Pixel(0));
    for (int y = 0; y < half.Height(); ++y) {
        for (int x = 0; x < half.Width(); ++x) {
            glm::ivec4 sum(0);
            for (int i = 0; i < 4; ++i) {
                const glm::ivec4 pixel(
                    from[std::min(2 * y + i / 2, height - 1) * width + std::min(2 * x + i % 2, width - 1)]);
                sum += glm::ivec4(glm::ivec3(pixel) * pixel.a, pixel.a);
            }
            // One opaque white pixel among three clear ones sums to an alpha of 255, giving full
            // white at alpha 63. Where all four are clear, the division is skipped and the pixel
            // stays 0.
            if (sum.a > 0)
                pixels[y * half.Width() + x] = Pixel(glm::ivec3(sum) / sum.a, sum.a / 4);
        }
    }
    half.SetPixels({0, 0, half.Width(), half.Height()}, pixels);
    return half;
}

/// A clear pixel takes the colour of a visible neighbour, since smoothing blends that colour into the edge.
Pixel Bleed(std::span<const Pixel> picture, glm::ivec2 size, glm::ivec2 at) {
    // `at` may lie one pixel outside the picture, as it does for the border that Add writes.
    const glm::ivec2 last = size - 1;
    const auto read = [&](glm::ivec2 step) {
        const glm::ivec2 place = glm::clamp(at + step, glm::ivec2(0), last);
        return picture[place.y * size.x + place.x];
    };
    if (const Pixel own = read({0, 0}); own.a > 0)
        return own;
    for (const glm::ivec2& step : {glm::ivec2(1, 0), {-1, 0}, {0, 1}, {0, -1}})
        if (const Pixel neighbour = read(step); neighbour.a > 0)
            return {neighbour.r, neighbour.g, neighbour.b, 0};
    return {0, 0, 0, 0};
}

}  // namespace

void Atlas::BeginFrame() {
    // The frame after a fresh start shows how many pages the screen really needs. If that is two,
    // two pages cause no further restart, but a third does; without this measure such a screen
    // would be repacked again and again.
    if (_isFresh)
        _pagesNeeded = std::max<size_t>(_pages.size(), 1);
    _isFresh = _pages.size() > _pagesNeeded;
    if (!_isFresh)
        return;
    _pages.clear();
    _white = {};
    _sprites.clear();
    _characters.clear();
}

const Atlas::Region& Atlas::White() {
    if (!_white.texture)
        _white = Add(Texture(1, 1, Pixel(255)));
    return _white;
}

const Atlas::Region& Atlas::Find(const SpritePtr& sprite, float reduction) {
    // The whole part of the logarithm counts the halvings: a reduction of 5 gives 2, a quarter of
    // the size. The extra hundredth lets 1.99 pass as 2, and the clamp stops at 4 halvings.
    const int halvings = static_cast<int>(std::log2(std::clamp(reduction * 1.01f, 1.f, 16.f)));
    // The key owns the sprite, so its address cannot pass to another sprite while the entry
    // exists.
    const auto [entry, isNew] = _sprites.try_emplace({sprite, halvings});
    if (isNew) {
        TexturePtr picture = sprite->GetTexture();
        for (int i = 0; i < halvings; ++i)
            picture = std::make_shared<Texture>(Halve(*picture));
        // On a page of 2048, a picture with a side over 512 after halving keeps a texture of its
        // own rather than crowding the page.
        const bool isLarge = std::max(picture->Width(), picture->Height()) > _pageSize / 4;
        entry->second = isLarge ? Region{picture, {{0, 1}, {1, 0}}} : Add(*picture);
    }
    return entry->second;
}

const Atlas::Region& Atlas::Find(FontFace face, char32_t character, float pixelSize, int phase, float spread) {
    // Rounding to quarter pixels lets nearly equal sizes share an entry: 12.3 becomes 49 quarters
    // and is rendered at 12.25. The caps also keep each number within its bits of the key.
    const auto quarters = static_cast<uint64_t>(std::lround(std::min(pixelSize * 4, static_cast<float>(_pageSize))));
    const auto spreadQuarters = static_cast<uint64_t>(std::lround(std::min(spread * 4, 63.f)));
    const uint64_t key = uint64_t{character} << 32 | quarters << 16 | spreadQuarters << 8 |
                         static_cast<uint64_t>(face) << 4 | static_cast<uint64_t>(phase);
    const auto [entry, isNew] = _characters.try_emplace(key);
    if (isNew) {
        const Font::Bitmap bitmap =
            Font::Render(face, character, static_cast<float>(quarters) / 4, static_cast<float>(phase) / Phases,
                         static_cast<float>(spreadQuarters) / 4);
        // The margin of one pixel is counted in `pixels` below as well. It also leaves a 2 by 2
        // picture for an empty bitmap, so Add has pixels to read.
        Texture picture(bitmap.width + 2, bitmap.height + 2);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 0; x < bitmap.width; ++x)
                picture.SetPixel(x + 1, y + 1, {255, 255, 255, bitmap.coverage[y * bitmap.width + x]});
        entry->second = Add(picture);
        entry->second.pixels = {{bitmap.left - 1, bitmap.top - bitmap.height - 1},
                                {bitmap.left + bitmap.width + 1, bitmap.top + 1}};
    }
    return entry->second;
}

Atlas::Region Atlas::Add(const Texture& picture) {
    // The outermost pixels are repeated all round, so that smoothing never reaches a neighbour on the page.
    const PixelRect place = Allocate(picture.Width() + 2, picture.Height() + 2);
    const glm::ivec2 extent(picture.Width(), picture.Height());
    std::vector<Pixel> pixels;
    pixels.reserve(static_cast<size_t>(place.width) * place.height);
    for (int y = -1; y <= extent.y; ++y) {
        const Pixel* row = &picture.Pixels()[static_cast<size_t>(std::clamp(y, 0, extent.y - 1)) * extent.x];
        for (int x = -1; x <= extent.x; ++x) {
            const Pixel own = row[std::clamp(x, 0, extent.x - 1)];
            pixels.push_back(own.a > 0 ? own : Bleed(picture.Pixels(), extent, {x, y}));
        }
    }
    // Allocate places pictures on the last page only, and may just have added it.
    _pages.back()->SetPixels(place, pixels);

    const auto size = static_cast<float>(_pageSize);
    // The border is left out. Rows run downwards, so the lower edge has the larger v: a picture 10
    // by 14 placed at 0, 0 spans 1 to 11 across and 15 to 1 in height, over the page size.
    return {_pages.back(),
            {glm::vec2(place.x + 1, place.y + place.height - 1) / size,
             glm::vec2(place.x + place.width - 1, place.y + 1) / size}};
}

// Expects a picture, border included, that fits on a page.
PixelRect Atlas::Allocate(int width, int height) {
    constexpr int ShelfStep = 8;
    const int shelfHeight = (height + ShelfStep - 1) / ShelfStep * ShelfStep;
    if (!_pages.empty()) {
        for (Shelf& shelf : _shelves) {
            // A height of 17 rounds up to 24 and may use a shelf of up to 36, so low pictures do
            // not waste tall shelves.
            if (shelf.height >= height && shelf.height <= shelfHeight * 3 / 2 && shelf.used + width <= _pageSize) {
                shelf.used += width;
                return {shelf.used - width, shelf.y, width, height};
            }
        }
    }
    // With no page yet, this forces the branch below. Shelves left from before a fresh start are
    // not consulted, and are cleared there.
    int y = _pages.empty() ? _pageSize : _shelves.back().y + _shelves.back().height;
    if (y + shelfHeight > _pageSize) {
        _pages.push_back(std::make_shared<Texture>(_pageSize, _pageSize));
        _pages.back()->growsByRows = true;
        _shelves.clear();
        y = 0;
    }
    _shelves.push_back({y, shelfHeight, width});
    return {0, y, width, height};
}

}  // namespace Engine
