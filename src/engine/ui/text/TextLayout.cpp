#include "engine/ui/text/TextLayout.h"

#include "base/Utf8.h"

#include <algorithm>
#include <charconv>
#include <span>

namespace Engine {
namespace {

using Glyph = TextLayout::Glyph;

/// A width that was measured must fit when it is handed back, whatever the rounding on the way.
constexpr float Slack = 0.05f;

/// Reads a colour tag at the start of `text` into `color`. Answers its length, or 0 when there is none.
size_t ReadTag(std::string_view text, std::optional<glm::vec4>& color) {
    constexpr std::string_view Opening = "<color=#";
    constexpr std::string_view Closing = "</color>";
    if (text.starts_with(Closing)) {
        color.reset();
        return Closing.size();
    }
    if (!text.starts_with(Opening))
        return 0;
    const std::string_view rest = text.substr(Opening.size());
    uint32_t value = 0;
    const auto digits =
        static_cast<size_t>(std::from_chars(rest.data(), rest.data() + rest.size(), value, 16).ptr - rest.data());
    if ((digits != 6 && digits != 8) || !rest.substr(digits).starts_with('>'))
        return 0;
    if (digits == 6)
        value = value << 8 | 0xFF;
    color = glm::vec4(value >> 24, value >> 16 & 0xFF, value >> 8 & 0xFF, value & 0xFF) / 255.f;
    return Opening.size() + digits + 1;
}

std::vector<Glyph> ReadCharacters(std::string_view text, bool isRich) {
    std::vector<Glyph> characters;
    std::optional<glm::vec4> color;
    for (size_t position = 0; position < text.size();) {
        if (const size_t tag = isRich ? ReadTag(text.substr(position), color) : 0) {
            position += tag;
            continue;
        }
        const char32_t character = Toolkit::Utf8::Next(text, position);
        if (character != '\r')
            characters.push_back({.character = character == '\t' ? U' ' : character, .color = color});
    }
    return characters;
}

/// Sets `x` of as many characters as fit on a line and answers their number, the blanks or line feed that end the line
/// included. Always takes at least one.
size_t FillLine(std::span<Glyph> characters, FontFace face, float fontSize, float width, bool& splitsWord) {
    float x = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < characters.size(); ++i) {
        const char32_t character = characters[i].character;
        if (character == '\n')
            return i + 1;
        const char32_t previous = i > 0 ? characters[i - 1].character : U' ';
        if (i > 0)
            x += Font::Kerning(face, previous, character) * fontSize;
        characters[i].x = x;
        x += Font::Advance(face, character) * fontSize;
        if (character != ' ' && i > 0 && x > width + Slack) {
            splitsWord |= lastBreak == 0;
            return lastBreak > 0 ? lastBreak : i;
        }
        if (character == ' ' || (character == '-' && previous != ' '))
            lastBreak = i + 1;
    }
    return characters.size();
}

}  // namespace

TextLayout::TextLayout(std::string_view text, FontFace face, float fontSize, float wrapWidth, bool isRich)
    : fontSize(fontSize) {
    std::vector<Glyph> characters = ReadCharacters(text, isRich);
    for (std::span<Glyph> rest = characters; !rest.empty();) {
        const size_t count = FillLine(rest, face, fontSize, wrapWidth, splitsWord);
        float width = 0;
        for (Glyph& glyph : rest.first(count)) {
            if (glyph.character == '\n')
                continue;
            endX = glyph.x + Font::Advance(face, glyph.character) * fontSize;
            if (glyph.character == ' ')
                continue;
            width = endX;
            glyph.line = lineWidths.size();
            glyphs.push_back(glyph);
        }
        lineWidths.push_back(width);
        size.x = std::max(size.x, width);
        rest = rest.subspan(count);
    }
    size.y = static_cast<float>(lineWidths.size()) * Font::LineHeight * fontSize;
}

}  // namespace Engine
