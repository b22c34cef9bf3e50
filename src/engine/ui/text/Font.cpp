/*
 * Finds the font files, measures characters and renders them through FreeType. The public
 * functions share one set of faces, opened on first use, and look characters up through a cache
 * that also settles whether the fallback supplies them. Measures are read unscaled and divided by
 * the em, so they do not depend on the pixel size that Render last set on a face.
 */
#include "engine/ui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

namespace Engine::Font {
namespace {

// The freeing function is part of the type, so a handle needs no stored deleter.
template <typename T, auto Free>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using FaceHandle = Handle<FT_FaceRec_, FT_Done_Face>;

// In the order of FontFace, whose values index this array.
constexpr std::array FaceFiles = {"PTS55F.ttf", "PTS75F.ttf", "PTF75F.ttf"};
constexpr auto FallbackFile = "DejaVuSans-Bold.ttf";

std::filesystem::path FindInstalled(const std::string& file) {
    for (const char* folder : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code absent;
        // A folder that does not exist sets `absent` and yields an empty iteration, so the search
        // moves on to the next one.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(
                 folder, std::filesystem::directory_options::skip_permission_denied, absent))
            if (entry.path().filename() == file)
                return entry.path();
    }
    throw std::runtime_error("The font " + file + " is not installed");
}

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_Pos ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

struct Character {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
};

class Typefaces {
public:
    Typefaces() {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library))
            throw std::runtime_error("The font library did not start");
        _library.reset(library);
        for (size_t i = 0; i < FaceFiles.size(); ++i)
            _faces[i] = Open(FaceFiles[i]);
        _fallback = Open(FallbackFile);
    }

    FT_Library Library() const { return _library.get(); }

    // References into an unordered_map survive later insertions. Kerning relies on this when it
    // holds one character while finding another.
    const Character& Find(FontFace face, char32_t point) {
        const auto [entry, isNew] = _characters[static_cast<size_t>(face)].try_emplace(point);
        Character& character = entry->second;
        if (isNew) {
            character.face = _faces[static_cast<size_t>(face)].get();
            // Index 0 means that the face lacks the character. If the fallback lacks it too, the
            // index stays 0, which HasCharacter reports and which draws as the font's
            // missing-character glyph.
            if (!FT_Get_Char_Index(character.face, point))
                character.face = _fallback.get();
            character.index = FT_Get_Char_Index(character.face, point);
            // FreeType returns 0 on success. An advance of 500 units in an em of 1000 is stored as
            // 0.5; a failed load leaves 0.
            if (!FT_Load_Glyph(character.face, character.index, FT_LOAD_NO_SCALE))
                character.advance = static_cast<float>(character.face->glyph->advance.x) / character.face->units_per_EM;
        }
        return character;
    }

private:
    FaceHandle Open(const std::string& file) const {
        const std::filesystem::path path = FindInstalled(file);
        FT_Face face = nullptr;
        if (FT_New_Face(_library.get(), path.c_str(), 0, &face))
            throw std::runtime_error("The font " + path.string() + " cannot be read");
        return FaceHandle(face);
    }

    // Declared first and so destroyed last: closing the library also frees its faces, which the
    // face handles must have released by then.
    Handle<FT_LibraryRec_, FT_Done_FreeType> _library;
    std::array<FaceHandle, FaceFiles.size()> _faces;
    FaceHandle _fallback;
    std::array<std::unordered_map<char32_t, Character>, FaceFiles.size()> _characters;
};

Typefaces& Installed() {
    static Typefaces typefaces;
    return typefaces;
}

}  // namespace

bool HasCharacter(FontFace face, char32_t character) {
    return Installed().Find(face, character).index != 0;
}

float Advance(FontFace face, char32_t character) {
    return Installed().Find(face, character).advance;
}

float Kerning(FontFace face, char32_t left, char32_t right) {
    const Character& first = Installed().Find(face, left);
    const Character& second = Installed().Find(face, right);
    FT_Vector kerning{};
    // Kerning pairs indices of a single font, so a character and its neighbour from the fallback
    // have none.
    if (first.face != second.face ||
        FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning))
        return 0;
    return static_cast<float>(kerning.x) / first.face->units_per_EM;
}

Bitmap Render(FontFace face, char32_t character, float pixelSize, float shift, float spread) {
    const Character& found = Installed().Find(face, character);
    FT_Glyph glyph = nullptr;
    // At 72 dots per inch a point is a pixel. Embedded bitmaps are refused because the stroker
    // needs an outline.
    if (FT_Set_Char_Size(found.face, 0, ToFixed(pixelSize), 72, 72) ||
        FT_Load_Glyph(found.face, found.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) ||
        FT_Get_Glyph(found.face->glyph, &glyph))
        return {};

    FT_Stroker stroker = nullptr;
    if (spread > 0 && !FT_Stroker_New(Installed().Library(), &stroker)) {
        FT_Stroker_Set(stroker, ToFixed(spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces the glyph with its outer border, which lies `spread` pixels outside the
        // original on every side.
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // The shift is applied to the outline before it is rasterised, so a fraction of a pixel
    // changes the coverage.
    FT_Vector origin{ToFixed(shift), 0};
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, &origin, true) != 0;
    // The conversion swaps `glyph` for the bitmap only on success. Taking ownership after it frees
    // whichever of the two the pointer holds.
    const Handle<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
    if (failed)
        return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    Bitmap bitmap{static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), drawn.left, drawn.top};
    for (ptrdiff_t y = 0; y < bitmap.height; ++y) {
        // Rows in FreeType's buffer may be padded, so they are found by pitch and copied by width.
        const uint8_t* row = drawn.bitmap.buffer + y * drawn.bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace Engine::Font
