#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Red, green, blue and straight (not premultiplied) alpha, as the screen shows them.
using Pixel = glm::u8vec4;

/// Clamps each channel to [0, 1] and rounds it to eight bits.
Pixel ToPixel(const glm::vec4& color);

/// A rectangle of whole pixels.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

/// A picture in memory. Row 0 is the top row of a picture file and lies at v = 0. It needs no display: the graphics
/// device takes its own copy when the texture is first drawn, and afterwards only the rows that changed.
class Texture {
public:
    enum class Wrap { Clamp, Repeat };

    Texture(int width, int height, Pixel fill = {0, 0, 0, 0});

    static constexpr int MaxSide = 8192;

    /// Reads a PNG or JPEG file's bytes. Null when they are no picture, or one with a side longer than `maxSide`.
    static TexturePtr Decode(std::string_view bytes, int maxSide = MaxSide);
    std::string EncodePng() const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    std::span<const Pixel> Pixels() const { return _pixels; }

    /// These throw std::out_of_range for anything outside the picture.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);
    /// `pixels` holds the region row by row.
    void SetPixels(const PixelRect& region, std::span<const Pixel> pixels);

    /// The full-width band of rows written since the last call, or since it was made: a decoded or filled picture
    /// counts as written throughout, and a cleared one as not yet written. For the graphics device.
    PixelRect TakeChangedRows();
    /// The full-width band from the first row to the last one ever written: what a new copy on the driver needs.
    PixelRect WrittenRows() const { return {0, 0, _width, _endOfWrittenRows}; }

    std::string name;
    Wrap wrap = Wrap::Clamp;
    bool smooth = true;    ///< blend neighbouring pixels
    bool mipmaps = false;  ///< for pictures that are shown much smaller than they are
    /// Written from its first row on and read only where written, as a page of the UI atlas: the graphics device's
    /// copy then holds only the rows written so far, and grows with them.
    bool growsByRows = false;
    int depthBits =
        16;  ///< of the depth buffer used when a camera draws into it; such a picture has v = 0 at the bottom

private:
    /// Memory that the system hands out already cleared, and pixels that are left as they are found: a large picture,
    /// such as a page of the UI atlas, costs nothing until its pixels are written.
    template <typename T>
    struct ClearedAllocator {
        using value_type = T;
        ClearedAllocator() = default;
        template <typename U>
        explicit ClearedAllocator(const ClearedAllocator<U>&) {}

        T* allocate(size_t count) {
            if (void* memory = std::calloc(count, sizeof(T)))
                return static_cast<T*>(memory);
            throw std::bad_alloc();
        }
        void deallocate(T* memory, size_t) { std::free(memory); }
        template <typename U>
        void construct(U*) {}
        template <typename U, typename... Arguments>
        void construct(U* place, Arguments&&... arguments) {
            std::construct_at(place, std::forward<Arguments>(arguments)...);
        }
        bool operator==(const ClearedAllocator&) const = default;
    };

    void Touch(const PixelRect& region);

    int _width;
    int _height;
    std::vector<Pixel, ClearedAllocator<Pixel>> _pixels;
    int _firstChangedRow;
    int _endOfChangedRows = 0;
    int _endOfWrittenRows = 0;
};

}  // namespace Engine
