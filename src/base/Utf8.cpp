/*
 * Converts between UTF-8 bytes and code points, and measures, cuts and changes case by code point.
 * Reading goes through `Next`, which moves on by at least one byte, so the loops end even on
 * broken input; writing goes through `Append`. Broken bytes come out of the case functions as
 * `Replacement`.
 */
#include "base/Utf8.h"

#include <utf8proc.h>

namespace Toolkit::Utf8 {

namespace {

std::string Map(std::string_view text, utf8proc_int32_t (*convert)(utf8proc_int32_t)) {
    std::string result;
    for (size_t position = 0; position < text.size();)
        Append(result, static_cast<char32_t>(convert(static_cast<utf8proc_int32_t>(Next(text, position)))));
    return result;
}

}  // namespace

void Append(std::string& text, char32_t point) {
    // Four bytes are the most a code point takes; the call returns how many it wrote.
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(point), bytes));
}

std::u32string Decode(std::string_view text) {
    std::u32string points;
    for (size_t position = 0; position < text.size();)
        points += Next(text, position);
    return points;
}

std::string Encode(std::u32string_view points) {
    std::string text;
    for (char32_t point : points)
        Append(text, point);
    return text;
}

size_t Length(std::string_view text) {
    size_t count = 0;
    for (size_t position = 0; position < text.size(); ++count)
        Next(text, position);
    return count;
}

std::string_view Prefix(std::string_view text, size_t count) {
    size_t position = 0;
    for (; count > 0 && position < text.size(); --count)
        Next(text, position);
    // The cut falls between code points, and a `count` past the end gives the whole text.
    return text.substr(0, position);
}

std::string ToUpper(std::string_view text) {
    return Map(text, utf8proc_toupper);
}

std::string ToLower(std::string_view text) {
    return Map(text, utf8proc_tolower);
}

}  // namespace Toolkit::Utf8
