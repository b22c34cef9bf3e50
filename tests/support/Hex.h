/*
 * Turns bytes into spaced hex text and back, and serialized values likewise, so that encodings can
 * be compared as text.
 */
#pragma once

#include <fmt/core.h>

#include <sstream>

#include "formats/Serializer.h"

namespace Testing {

/// The bytes of a text such as "91 C0".
inline Toolkit::Bytes FromHex(const std::string& text) {
    std::istringstream in(text);
    Toolkit::Bytes bytes;
    // Stops at the first token that is not hex; a larger number keeps its low byte, so "1C0" gives
    // C0.
    for (unsigned byte = 0; in >> std::hex >> byte;)
        bytes.push_back(static_cast<uint8_t>(byte));
    return bytes;
}

inline std::string ToHex(SharedLogic::ByteView bytes) {
    std::string text;
    for (const uint8_t byte : bytes)
        text += fmt::format("{}{:02X}", text.empty() ? "" : " ", byte);
    return text;
}

template <typename T>
T Decode(const std::string& hex) {
    return SharedLogic::Serializer::Deserialize<T>(FromHex(hex));
}

template <typename T>
std::string Encode(const T& value) {
    return ToHex(SharedLogic::Serializer::Serialize(value));
}

}  // namespace Testing
