/*
 * Fills numbered placeholders and offers small string helpers. `FormatList` walks the format once
 * and hands the inside of a braced part to `Placeholder`, which picks the argument and has `Print`
 * write it. An argument carries its plain text from construction on; its number serves only when a
 * pattern asks for padding or rounding.
 */
#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Toolkit {

namespace {

std::optional<std::string> Placeholder(std::string_view inside, std::initializer_list<FormatArgument> arguments) {
    const size_t colon = std::min(inside.find(':'), inside.size());
    size_t index = 0;
    const auto [end, error] = std::from_chars(inside.data(), inside.data() + colon, index);
    // The digits must fill everything before the colon, so "0x", " 0" and an empty index are
    // refused. "1:00" gives index 1 and pattern "00".
    if (error != std::errc() || end != inside.data() + colon || index >= arguments.size())
        return std::nullopt;
    return arguments.begin()[index].Print(inside.substr(std::min(colon + 1, inside.size())));
}

}  // namespace

FormatArgument::FormatArgument(float value) : _text(fmt::format("{}", value)), _isNumber(true) {
    // Rounding starts from the digits that are printed: 1.15f lies just under 1.15, yet shows as "1.2".
    std::from_chars(_text.data(), _text.data() + _text.size(), _number);
}

FormatArgument::FormatArgument(double value) : _text(fmt::format("{}", value)), _number(value), _isNumber(true) {}

std::string FormatArgument::Print(std::string_view pattern) const {
    if (!_isNumber || pattern.empty() || !std::isfinite(_number))
        return _text;

    size_t digits = 1, decimals = 0, optionalDecimals = 0;
    if (pattern.size() == 2 && pattern[0] == 'F' && pattern[1] >= '0' && pattern[1] <= '9') {
        decimals = static_cast<size_t>(pattern[1] - '0');
    } else if (pattern.size() <= 16 && pattern.find_first_not_of("0#.") == std::string_view::npos) {
        const size_t point = std::min(pattern.find('.'), pattern.size());
        digits = static_cast<size_t>(std::ranges::count(pattern.substr(0, point), '0'));
        // "0.0#" means one fixed and one optional decimal: 2 is first written as "2.00", then
        // loses one zero and ends as "2.0".
        optionalDecimals = static_cast<size_t>(std::ranges::count(pattern.substr(point), '#'));
        decimals = optionalDecimals + static_cast<size_t>(std::ranges::count(pattern.substr(point), '0'));
    } else {
        return _text;
    }

    const double scale = std::pow(10.0, static_cast<double>(decimals));
    // The tiny factor lifts halves that binary fractions leave just short: 1.005 * 100 gives
    // 100.49999999999999, which would round to 100 instead of 101.
    const double rounded = std::round(std::abs(_number) * scale * (1 + 1e-15)) / scale;
    // The width counts the point and the decimals but not the sign: -5 with "00" becomes "05" here
    // and "-05" at the end.
    std::string text = fmt::format("{:0{}.{}f}", rounded, digits + (decimals ? decimals + 1 : 0), decimals);
    for (; optionalDecimals > 0 && text.back() == '0'; --optionalDecimals)
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    // A value that rounds to zero loses its minus: -0.04 with "0.0" prints "0.0".
    return _number < 0 && rounded != 0 ? "-" + text : text;
}

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments) {
    std::string result;
    for (size_t i = 0; i < format.size(); ++i) {
        const char letter = format[i];
        if ((letter == '{' || letter == '}') && i + 1 < format.size() && format[i + 1] == letter) {
            ++i;
        } else if (const size_t close = letter == '{' ? format.find('}', i) : format.npos; close != format.npos) {
            if (const auto text = Placeholder(format.substr(i + 1, close - i - 1), arguments)) {
                // The filled-in value is not scanned again, so braces inside an argument stay
                // plain text.
                result += *text;
                i = close;
                continue;
            }
        }
        result += letter;
    }
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty `from` would be found at 0 forever. Text put in by `to` is not searched again.
    for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(Blanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t found; (found = text.find(separator)) != text.npos; text.remove_prefix(found + 1))
        pieces.emplace_back(text.substr(0, found));
    // What follows the last separator is a piece even when empty, so empty text yields one empty
    // piece.
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::format("{}", fmt::join(pieces, separator));
}

}  // namespace Toolkit
