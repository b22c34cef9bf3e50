#pragma once

#include <cstdint>
#include <vector>

namespace Engine {

enum class FontFace { Regular, Bold, Title };

/// The installed typefaces. A character that a face lacks comes from a fallback face. Measures are unhinted and in
/// multiples of the text size, so text breaks the same way at every resolution. A font that is not installed raises an
/// error naming its file.
namespace Font {

/// A character's picture: one byte of coverage a pixel, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< pixels from the pen to the left edge
    int top = 0;   ///< pixels from the baseline up to the top edge
    std::vector<uint8_t> coverage;
};

inline constexpr float LineHeight = 1.2f;
/// From the top of a line down to its baseline; puts capitals in the middle of the line.
inline constexpr float Ascent = 0.94f;

bool HasCharacter(FontFace face, char32_t character);
float Advance(FontFace face, char32_t character);
float Kerning(FontFace face, char32_t left, char32_t right);

/// `shift` moves the character right and `spread` thickens it, both in pixels.
Bitmap Render(FontFace face, char32_t character, float pixelSize, float shift, float spread);

}  // namespace Font

}  // namespace Engine
