/*
 * Turns MessagePack bytes into readable text, so that tests can compare stored records whose masks
 * differ. Unmasked puts a Cursor over the bytes, Value reads one value by its first byte, and
 * Elements calls Value again for what arrays and maps hold. The same Cursor goes by reference all
 * the way down, so a read starts where the one before it stopped. Bytes that end early or start a
 * value with an unknown code throw std::runtime_error. UnmaskedStates does this for a core's whole
 * save document, and ExpectSameStates compares two of its results.
 */
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <stdexcept>
#include <string>

#include "base/Text.h"
#include "formats/SaveDocument.h"
#include "rules/ConcreteSLCreater.h"
#include "support/Hex.h"

namespace Testing {

namespace UnmaskedText {

// A read position over bytes that it does not own, so they must outlive it. The reads keep `at`
// within the size, which the subtraction in Take relies on.
struct Cursor {
    SharedLogic::ByteView bytes;
    size_t at = 0;

    uint8_t Next() {
        if (at >= bytes.size())
            throw std::runtime_error("the value ends early");
        return bytes[at++];
    }
    // Reads big-endian, as MessagePack stores its numbers: the bytes 01 02 with a width of 2 give
    // 1 * 256 + 2 = 258. A width above 8 would shift the first bytes out.
    uint64_t Number(int width) {
        uint64_t value = 0;
        while (width-- > 0)
            value = value << 8 | Next();
        return value;
    }
    SharedLogic::ByteView Take(uint64_t count) {
        // Compares with what is left rather than with `at + count`, a sum that a huge count could
        // make wrap around.
        if (count > bytes.size() - at)
            throw std::runtime_error("the value ends early");
        const SharedLogic::ByteView taken = bytes.subspan(at, count);
        at += count;
        return taken;
    }
};

// Declared ahead of its body because Masked and Elements, which stand before it, call it.
std::string Value(Cursor& cursor);

inline std::string Text(SharedLogic::ByteView text) {
    return '"' + std::string(text.begin(), text.end()) + '"';
}

/// The bytes of a binary value, or none when the next value is of another kind.
inline std::optional<SharedLogic::ByteView> Binary(Cursor& cursor) {
    const size_t start = cursor.at;
    const uint8_t code = cursor.Next();
    // The code tells how many bytes the length takes; 0 stands for "not binary".
    const int width = code == 0xc4 ? 1 : code == 0xc5 ? 2 : code == 0xc6 ? 4 : 0;
    if (width == 0) {
        // The code goes back unread, so that the caller can read the value as another kind.
        cursor.at = start;
        return std::nullopt;
    }
    return cursor.Take(cursor.Number(width));
}

/// A masked number is the array of its scattered bytes, their positions and a hash: it reads as the bytes of its value.
inline std::optional<std::string> Masked(Cursor& cursor) {
    const size_t start = cursor.at;
    const auto data = Binary(cursor);
    const auto order = data ? Binary(cursor) : std::nullopt;
    // At the end of the bytes there is no third element, and Value would throw where "not masked"
    // is the answer wanted here.
    if (order && cursor.at < cursor.bytes.size()) {
        // The hash is read just to move the cursor past it; its text is dropped.
        Value(cursor);
        SharedLogic::Bytes value;
        // Byte i of the value lies at data[order[i]]: data aa bb cc with order 02 00 01 reads as
        // cc aa bb. A position outside the data gives ff instead of a read past its end.
        for (const uint8_t position : *order)
            value.push_back(position < data->size() ? (*data)[position] : 0xff);
        return "masked " + ToHex(value);
    }
    // One or two elements may have been read by now, so the cursor returns to the first for
    // Elements to read them as plain values.
    cursor.at = start;
    return std::nullopt;
}

inline std::string Elements(Cursor& cursor, uint64_t count, bool isMap) {
    // An array of three may be a masked number, so that is tried first. An ordinary one, such as
    // [1, 2, 3], fails at its first element and is listed below.
    if (!isMap && count == 3)
        if (auto masked = Masked(cursor))
            return *masked;
    std::string text = isMap ? "{" : "[";
    for (uint64_t i = 0; i < count; ++i) {
        // Key and value are read in separate statements: in a single sum the compiler could read
        // them in either order.
        text += (i > 0 ? ", " : "") + Value(cursor);
        if (isMap)
            text += ": " + Value(cursor);
    }
    return text + (isMap ? "}" : "]");
}

// Small values carry their number or length in the first byte: 05 is 5, 82 a map of two pairs, 93
// an array of three, a2 a text of two bytes. These ranges are tested before the switch takes the
// codes that stand alone.
inline std::string Value(Cursor& cursor) {
    const uint8_t code = cursor.Next();
    if (code <= 0x7f)
        return std::to_string(code);
    // The byte is its own signed value: ff is -1 and e0 is -32.
    if (code >= 0xe0)
        return std::to_string(static_cast<int8_t>(code));
    if ((code & 0xf0) == 0x80)
        return Elements(cursor, code & 0x0f, true);
    if ((code & 0xf0) == 0x90)
        return Elements(cursor, code & 0x0f, false);
    if ((code & 0xe0) == 0xa0)
        return Text(cursor.Take(code & 0x1f));
    switch (code) {
    case 0xc0: return "nil";
    case 0xc2: return "false";
    case 0xc3: return "true";
    case 0xc4: return "bin " + ToHex(cursor.Take(cursor.Number(1)));
    case 0xc5: return "bin " + ToHex(cursor.Take(cursor.Number(2)));
    case 0xc6: return "bin " + ToHex(cursor.Take(cursor.Number(4)));
    // The bytes are the bits of the float, so they are reinterpreted, not converted. The cast to
    // 32 bits comes first because bit_cast needs equal sizes.
    case 0xca: return std::to_string(std::bit_cast<float>(static_cast<uint32_t>(cursor.Number(4))));
    case 0xcb: return std::to_string(std::bit_cast<double>(cursor.Number(8)));
    case 0xcc: return std::to_string(cursor.Number(1));
    case 0xcd: return std::to_string(cursor.Number(2));
    case 0xce: return std::to_string(cursor.Number(4));
    case 0xcf: return std::to_string(cursor.Number(8));
    // Number gives an unsigned value, and the cast to the stored width brings the sign back: fe is
    // 254, then -2.
    case 0xd0: return std::to_string(static_cast<int8_t>(cursor.Number(1)));
    case 0xd1: return std::to_string(static_cast<int16_t>(cursor.Number(2)));
    case 0xd2: return std::to_string(static_cast<int32_t>(cursor.Number(4)));
    case 0xd3: return std::to_string(static_cast<int64_t>(cursor.Number(8)));
    case 0xd9:
    case 0xda:
    case 0xdb: return Text(cursor.Take(cursor.Number(code == 0xd9 ? 1 : code == 0xda ? 2 : 4)));
    case 0xdc: return Elements(cursor, cursor.Number(2), false);
    case 0xdd: return Elements(cursor, cursor.Number(4), false);
    case 0xde: return Elements(cursor, cursor.Number(2), true);
    case 0xdf: return Elements(cursor, cursor.Number(4), true);
    // The unused code c1 and the extension types end here.
    default: throw std::runtime_error(Toolkit::Format("no MessagePack value starts with {0}", int{code}));
    }
}

}  // namespace UnmaskedText

/// A stored record as text in which each masked number reads as its value: masks are drawn anew at every write, so two
/// games that hold the same numbers may store different bytes.
inline std::string Unmasked(SharedLogic::ByteView bytes) {
    UnmaskedText::Cursor cursor{bytes};
    return UnmaskedText::Value(cursor);
}

/// Each module's state in the core's document, by the module's name, unmasked.
inline std::map<std::string, std::string> UnmaskedStates(SharedLogic::SharedLogicCore& core) {
    std::map<std::string, std::string> states;
    for (const auto& [key, bytes] : SharedLogic::DecodeSaveDocument(core.SerializedState())) {
        const auto type = core.HashMaps().HashToTypeMap.find(key);
        // A key without a known type is kept under its number, so that its state is still
        // compared.
        states[type == core.HashMaps().HashToTypeMap.end() ? std::to_string(key) : std::string(type->second->Name())] =
            Unmasked(bytes);
    }
    return states;
}

/// Compares two such sets of states module by module, so that a failure names the module.
inline void ExpectSameStates(const std::map<std::string, std::string>& expected,
                             const std::map<std::string, std::string>& actual) {
    // "none" cannot be mistaken for a state, as Value writes no such text.
    for (const auto& [module, state] : actual)
        EXPECT_EQ(expected.contains(module) ? expected.at(module) : "none", state) << module;
    // The loop above cannot see a module that is missing from `actual`; this one can.
    for (const auto& [module, state] : expected)
        EXPECT_TRUE(actual.contains(module)) << module;
}

}  // namespace Testing
