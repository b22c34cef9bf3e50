#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Toolkit::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Reads the code point at `position` and moves past it. A broken sequence reads as `Replacement`, a byte at a time.
constexpr char32_t Next(std::string_view text, size_t& position) {
    const auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80)
        return lead;
    const size_t following = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC2 ? 1 : 0;
    if (following == 0 || following > text.size() - position)
        return Replacement;
    char32_t point = lead & (0x3Fu >> following);
    for (size_t i = 0; i < following; ++i) {
        const auto byte = static_cast<unsigned char>(text[position + i]);
        if ((byte & 0xC0) != 0x80)
            return Replacement;
        point = point << 6 | (byte & 0x3Fu);
    }
    position += following;
    return point > 0x10FFFF ? Replacement : point;
}

void Append(std::string& text, char32_t point);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view points);

/// In code points.
size_t Length(std::string_view text);
/// The first `count` code points.
std::string_view Prefix(std::string_view text, size_t count);

std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

}  // namespace Toolkit::Utf8
