/*
 * Keeps a picture's pixels in memory and tracks which rows were written, so that a graphics device
 * can copy just those. Writes end in Touch, which widens the band of changed rows. TakeChangedRows
 * hands that band over and empties it, while the band of rows ever written only grows.
 */
#include "engine/render/Texture.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace Engine {
namespace {

void RequireInside(const PixelRect& region, int width, int height) {
    // Compares with the room that is left instead of adding x and width, a sum that could
    // overflow. In a texture 100 wide, a region at x = 90 may be 10 wide but not 11.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 || region.width > width - region.x ||
        region.height > height - region.y)
        throw std::out_of_range("Pixels lie outside the texture");
}

}  // namespace

Pixel ToPixel(const glm::vec4& color) {
    const auto channel = [](float value) {
        // The comparison is false for NaN too, which so becomes 0 and never reaches lround. An
        // input of 0.5 gives 128.
        return value > 0 ? static_cast<int>(std::lround(std::min(value, 1.f) * 255)) : 0;
    };
    return Pixel(channel(color.x), channel(color.y), channel(color.z), channel(color.w));
}

Texture::Texture(int width, int height, Pixel fill) : _width(width), _height(height), _firstChangedRow(height) {
    if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide)
        throw std::invalid_argument("Impossible texture size");
    _pixels.resize(static_cast<size_t>(width) * height);
    // The allocator's memory is already zero, so a clear fill writes nothing and leaves the
    // changed band empty.
    if (fill != Pixel(0)) {
        std::ranges::fill(_pixels, fill);
        Touch({0, 0, width, height});
    }
}

TexturePtr Texture::Decode(std::string_view bytes, int maxSide) {
    if (bytes.size() > INT_MAX)
        return nullptr;
    const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
    const int size = static_cast<int>(bytes.size());
    int width = 0;
    int height = 0;
    // The header first: a small download may claim to be an enormous picture.
    if (!stbi_info_from_memory(data, size, &width, &height, nullptr) || width <= 0 || height <= 0 ||
        width > std::min(maxSide, MaxSide) || height > std::min(maxSide, MaxSide))
        return nullptr;
    // Asking for four channels, whatever the file holds, makes the result match the layout of
    // Pixel, so one memcpy suffices.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(data, size, &width, &height, nullptr, 4), stbi_image_free);
    if (!decoded)
        return nullptr;
    auto texture = std::make_shared<Texture>(width, height);
    std::memcpy(&texture->_pixels.front().x, decoded.get(), texture->_pixels.size() * sizeof(Pixel));
    texture->Touch({0, 0, width, height});
    return texture;
}

std::string Texture::EncodePng() const {
    std::string bytes;
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, _width, _height, 4, _pixels.data(), _width * 4))
        throw std::runtime_error("Cannot encode the picture");
    return bytes;
}

Pixel Texture::GetPixel(int x, int y) const {
    RequireInside({x, y, 1, 1}, _width, _height);
    return _pixels[y * _width + x];
}

void Texture::SetPixel(int x, int y, Pixel pixel) {
    SetPixels({x, y, 1, 1}, {&pixel, 1});
}

void Texture::SetPixels(const PixelRect& region, std::span<const Pixel> pixels) {
    RequireInside(region, _width, _height);
    if (pixels.size() < static_cast<size_t>(region.width) * region.height)
        throw std::out_of_range("Too few pixels for the region");
    for (int row = 0; row < region.height; ++row)
        std::copy_n(pixels.begin() + row * region.width, region.width,
                    _pixels.begin() + (region.y + row) * _width + region.x);
    Touch(region);
}

PixelRect Texture::TakeChangedRows() {
    // With nothing written since the last call, the first row is the height and the end is 0; the
    // max turns that negative difference into an empty band.
    const PixelRect rows{0, _firstChangedRow, _width, std::max(0, _endOfChangedRows - _firstChangedRow)};
    _firstChangedRow = _height;
    _endOfChangedRows = 0;
    return rows;
}

void Texture::Touch(const PixelRect& region) {
    // Separate writes merge into one band: rows 2 and 9 give rows 2 to 9, with the untouched ones
    // between them.
    _firstChangedRow = std::min(_firstChangedRow, region.y);
    _endOfChangedRows = std::max(_endOfChangedRows, region.y + region.height);
    _endOfWrittenRows = std::max(_endOfWrittenRows, _endOfChangedRows);
}

}  // namespace Engine
