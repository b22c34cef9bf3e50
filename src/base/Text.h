#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Toolkit {

/// One value for `Format`.
class FormatArgument {
public:
    FormatArgument(std::string_view text) : _text(text) {}
    FormatArgument(const std::string& text) : _text(text) {}
    FormatArgument(const char* text) : _text(text) {}
    FormatArgument(bool value) : _text(value ? "True" : "False") {}
    FormatArgument(float value);
    FormatArgument(double value);
    /// Bytes print as numbers too.
    template <std::integral T>
    FormatArgument(T value) : _text(std::to_string(value)), _number(static_cast<double>(value)), _isNumber(true) {}

    /// `pattern` is what follows the colon of a placeholder.
    std::string Print(std::string_view pattern) const;

private:
    std::string _text;
    double _number = 0;
    bool _isNumber = false;
};

std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> arguments);

/// Fills numbered placeholders: "{0}", "{1:00}" (at least two digits), "{0:0.0}" or "{0:F1}" (one decimal, halves away
/// from zero), "{0:0.##}" (up to two). "{{" and "}}" are braces. Formats come from the language tables, so one that
/// is malformed or names a missing argument is copied as it stands. Floats print in their shortest form.
template <typename... Args>
std::string Format(std::string_view format, const Args&... arguments) {
    return FormatList(format, {FormatArgument(arguments)...});
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);
/// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

}  // namespace Toolkit
