/*
 * Writes and reads values in the MessagePack format. The writer picks the shortest form for each
 * integer, length and count, and appends it through Put and Extend to a buffer whose used part is
 * `_size`; Take hands the result over. The reader moves `_position` through the input: it checks a
 * code byte, derives the width of what follows from it, and takes that many bytes. Input that is
 * malformed, cut short or too large for the wanted type raises a FormatError.
 */
#include "formats/MessagePack.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

namespace SharedLogic {
namespace {

// A family's forms have consecutive codes, each twice as wide as the one before.
enum Code : uint8_t {
    FixMap = 0x80,
    FixArray = 0x90,
    FixStr = 0xA0,
    Nil = 0xC0,
    NeverUsed,
    False,
    True,
    Bin8,
    Bin16,
    Bin32,
    Ext8,
    Ext16,
    Ext32,
    Float32,
    Float64,
    Uint8,
    Uint16,
    Uint32,
    Uint64,
    Int8,
    Int16,
    Int32,
    Int64,
    FixExt1,
    // The codes between have no names here, because WidthOf computes their sizes: 0xD6 is two past
    // FixExt1 and holds 1 << 2 = 4 bytes.
    FixExt16 = 0xD8,
    Str8,
    Str16,
    Str32,
    Array16,
    Array32,
    Map16,
    Map32,
    // From here up the code is itself the number, as a signed byte: 0xE0 is -32 and 0xFF is -1.
    NegativeFixInt,
};

constexpr size_t MaxBufferSize = 2'147'483'591;

bool Within(uint8_t code, Code first, Code last) {
    return code >= first && code <= last;
}

// The code must already be known to belong to the family. Uint32 is two past Uint8, so 1 << 2 = 4
// bytes; families that start at 16 bits pass 2 as the narrowest width.
size_t WidthOf(uint8_t code, Code narrowest, size_t narrowestWidth = 1) {
    return narrowestWidth << (code - narrowest);
}

std::string_view FormatName(uint8_t code) {
    // Indexed by the distance from Nil, so the order must match the enum through Map32.
    static constexpr std::array<std::string_view, 32> names = {
        "nil",       "(never used)", "false",    "true",     "bin 8",    "bin 16",   "bin 32",   "ext 8",
        "ext 16",    "ext 32",       "float 32", "float 64", "uint 8",   "uint 16",  "uint 32",  "uint 64",
        "int 8",     "int 16",       "int 32",   "int 64",   "fixext 1", "fixext 2", "fixext 4", "fixext 8",
        "fixext 16", "str 8",        "str 16",   "str 32",   "array 16", "array 32", "map 16",   "map 32"};
    if (code < FixMap)
        return "positive fixint";
    if (code < FixArray)
        return "fixmap";
    if (code < FixStr)
        return "fixarray";
    if (code < Nil)
        return "fixstr";
    return code < NegativeFixInt ? names[code - Nil] : "negative fixint";
}

// The code is printed in decimal: a `true` in the wrong place reads "code:195 format:true".
[[noreturn]] void FailCode(uint8_t code) {
    throw FormatError(fmt::format("code is invalid. code:{} format:{}", code, FormatName(code)));
}

[[noreturn]] void FailOverflow() {
    throw FormatError("arithmetic overflow: the stored number does not fit");
}

[[noreturn]] void FailEnd() {
    throw FormatError("the input ends inside a value");
}

}  // namespace

void MessagePackWriter::WriteNil() {
    Put(Nil);
}

void MessagePackWriter::WriteBool(bool value) {
    Put(value ? True : False);
}

// 127 is its own code, 200 takes a code and one byte, 300 a code and two.
void MessagePackWriter::WriteUnsigned(uint64_t value) {
    if (value < FixMap)
        Put(static_cast<uint8_t>(value));
    else if (std::in_range<uint8_t>(value))
        Put(Uint8, value, 1);
    else if (std::in_range<uint16_t>(value))
        Put(Uint16, value, 2);
    else if (std::in_range<uint32_t>(value))
        Put(Uint32, value, 4);
    else
        Put(Uint64, value, 8);
}

// Numbers from zero up are stored in the unsigned forms, so ReadSigned has to accept those as
// well. Negative ones keep the low bytes of their two's complement: -5 is the single byte 0xFB,
// and -200 is Int16 followed by FF 38.
void MessagePackWriter::WriteSigned(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    if (value >= 0)
        WriteUnsigned(bits);
    else if (value >= -32)
        Put(static_cast<uint8_t>(bits));
    else if (std::in_range<int8_t>(value))
        Put(Int8, bits, 1);
    else if (std::in_range<int16_t>(value))
        Put(Int16, bits, 2);
    else if (std::in_range<int32_t>(value))
        Put(Int32, bits, 4);
    else
        Put(Int64, bits, 8);
}

void MessagePackWriter::WriteFloat(float value) {
    Put(Float32, std::bit_cast<uint32_t>(value), 4);
}

void MessagePackWriter::WriteString(std::string_view text) {
    const size_t size = text.size();
    if (size < 32)
        Put(static_cast<uint8_t>(FixStr + size));
    else if (std::in_range<uint8_t>(size))
        Put(Str8, size, 1);
    else if (std::in_range<uint16_t>(size))
        Put(Str16, size, 2);
    else
        Put(Str32, size, 4);
    // A length beyond four bytes also exceeds the buffer limit, so Extend throws before any text
    // is copied.
    std::ranges::copy(text, Extend(size));
}

// Binary data has no short form with the length inside the code, so even an empty block takes two
// bytes.
void MessagePackWriter::WriteBytes(ByteView bytes) {
    const size_t size = bytes.size();
    if (std::in_range<uint8_t>(size))
        Put(Bin8, size, 1);
    else if (std::in_range<uint16_t>(size))
        Put(Bin16, size, 2);
    else
        Put(Bin32, size, 4);
    std::ranges::copy(bytes, Extend(size));
}

// Writes the count alone; the caller must follow it with exactly that many values.
void MessagePackWriter::WriteArrayHeader(size_t count) {
    if (count < 16)
        Put(static_cast<uint8_t>(FixArray + count));
    else if (std::in_range<uint16_t>(count))
        Put(Array16, count, 2);
    else
        Put(Array32, count, 4);
}

// Counts pairs, so twice as many values must follow, each key before its value.
void MessagePackWriter::WriteMapHeader(size_t count) {
    if (count < 16)
        Put(static_cast<uint8_t>(FixMap + count));
    else if (std::in_range<uint16_t>(count))
        Put(Map16, count, 2);
    else
        Put(Map32, count, 4);
}

// The buffer is allocated at its full length and `_size` marks how much is used. The expected size
// is only a hint, since Extend grows the buffer.
MessagePackWriter::MessagePackWriter(size_t expectedSize) : _buffer(std::min(expectedSize, MaxBufferSize)) {}

// Cuts off the unused tail and leaves the writer empty, ready for another value.
Bytes MessagePackWriter::Take() {
    _buffer.resize(std::exchange(_size, 0));
    return std::exchange(_buffer, {});
}

// Claims the next `count` bytes and returns their start. The pointer holds only until the next
// call, which may move the buffer.
uint8_t* MessagePackWriter::Extend(size_t count) {
    if (count > _buffer.size() - _size) {
        // Subtracting from the limit cannot wrap round, because `_size` never exceeds it; adding a
        // huge `count` could.
        if (count > MaxBufferSize - _size)
            throw std::length_error("the encoded value is too large");
        // Doubling keeps the number of reallocations low: 100 bytes used and 20 wanted give 2 *
        // 120 + 64 = 304.
        _buffer.resize(std::min(2 * (_size + count) + 64, MaxBufferSize));
    }
    return _buffer.data() + std::exchange(_size, _size + count);
}

void MessagePackWriter::Put(uint8_t code, uint64_t payload, size_t width) {
    uint8_t* out = Extend(1 + width);
    out[0] = code;
    // Fills from the back, so the most significant byte comes first: 300 in two bytes becomes 01
    // 2C.
    for (size_t i = width; i > 0; --i, payload >>= 8)
        out[i] = static_cast<uint8_t>(payload);
}

// Any other code stays unread, so the caller can test for nil and then read the real value. At the
// end of the input it throws rather than answering false.
bool MessagePackReader::TryReadNil() {
    if (Peek() != Nil)
        return false;
    ++_position;
    return true;
}

bool MessagePackReader::ReadBool() {
    const uint8_t code = Take(1)[0];
    if (code != False && code != True)
        FailCode(code);
    return code == True;
}

// `width` is the size in bytes of the type the caller wants. Narrower forms are accepted; a wider
// form is refused by its code, even if the number in it is small.
uint64_t MessagePackReader::ReadUnsigned(size_t width) {
    const uint8_t code = Take(1)[0];
    if (code < FixMap)
        return code;
    if (!Within(code, Uint8, Uint64) || WidthOf(code, Uint8) > width)
        FailCode(code);
    return TakeNumber(WidthOf(code, Uint8));
}

int64_t MessagePackReader::ReadSigned(size_t width) {
    const uint8_t code = Peek();
    if (code >= NegativeFixInt)
        return static_cast<int8_t>(Take(1)[0]);
    if (Within(code, Int8, Int64) && WidthOf(code, Int8) <= width) {
        ++_position;
        const size_t stored = WidthOf(code, Int8);
        // Moves the stored sign bit to the top and shifts back, which copies it downwards. For FF
        // 38 the shift is 48 bits each way and the result is -200.
        const size_t unusedBits = 64 - 8 * stored;
        return static_cast<int64_t>(TakeNumber(stored) << unusedBits) >> unusedBits;
    }
    const uint64_t value = ReadUnsigned(width);
    // An unsigned form may use the bit that is the sign in the wanted type: for one byte, 200 >> 7
    // is 1 and fails, while 127 >> 7 is 0.
    if (value >> (8 * width - 1) != 0)
        FailOverflow();
    return static_cast<int64_t>(value);
}

// Whole numbers are accepted too. Uint64 is read apart because ReadSigned refuses values from 2^63
// up. Float64 ends in ReadUnsigned, which rejects its code.
float MessagePackReader::ReadFloat() {
    const uint8_t code = Peek();
    if (code == Uint64)
        return static_cast<float>(ReadUnsigned(8));
    if (code != Float32)
        return static_cast<float>(ReadSigned(8));
    ++_position;
    return std::bit_cast<float>(static_cast<uint32_t>(TakeNumber(4)));
}

std::string MessagePackReader::ReadString() {
    const uint8_t code = Take(1)[0];
    const bool isShort = code >= FixStr && code < Nil;
    if (!isShort && !Within(code, Str8, Str32))
        FailCode(code);
    const ByteView text = Take(isShort ? code & 0x1FU : TakeNumber(WidthOf(code, Str8)));
    return {text.begin(), text.end()};
}

// The result points into the input and lives no longer than it, unlike the copy that ReadString
// makes.
ByteView MessagePackReader::ReadBytes() {
    const uint8_t code = Take(1)[0];
    if (!Within(code, Bin8, Bin32))
        FailCode(code);
    return Take(TakeNumber(WidthOf(code, Bin8)));
}

size_t MessagePackReader::ReadArrayHeader() {
    const uint8_t code = Take(1)[0];
    if (code >= FixArray && code < FixStr)
        return CheckedCount(code & 0x0FU);
    if (!Within(code, Array16, Array32))
        FailCode(code);
    return CheckedCount(TakeNumber(WidthOf(code, Array16, 2)));
}

size_t MessagePackReader::ReadMapHeader() {
    const uint8_t code = Take(1)[0];
    if (code >= FixMap && code < FixArray)
        return CheckedCount(code & 0x0FU);
    if (!Within(code, Map16, Map32))
        FailCode(code);
    return CheckedCount(TakeNumber(WidthOf(code, Map16, 2)));
}

// Steps over one whole value with all it contains. For [1, [2, 3]] the outer header raises
// `pending` from 1 to 3, the inner one from 1 to 3 again, and each value or header finished takes
// off one.
void MessagePackReader::Skip() {
    // A count of pending values in place of recursion: the nesting depth is the file's to choose.
    for (uint64_t pending = 1; pending > 0; --pending) {
        const uint8_t code = Peek();
        // Container codes are only peeked at, because the header methods take the code themselves;
        // all other codes are stepped over below.
        if ((code >= FixMap && code < FixArray) || Within(code, Map16, Map32)) {
            pending += 2 * ReadMapHeader();
            continue;
        }
        if ((code >= FixArray && code < FixStr) || Within(code, Array16, Array32)) {
            pending += ReadArrayHeader();
            continue;
        }
        ++_position;
        // Extensions have a type byte before their data, hence the added 1. Small integers, nil
        // and booleans match no branch, as their code is the whole value.
        if (code >= FixStr && code < Nil)
            Take(code & 0x1FU);
        else if (Within(code, Str8, Str32))
            Take(TakeNumber(WidthOf(code, Str8)));
        else if (Within(code, Bin8, Bin32))
            Take(TakeNumber(WidthOf(code, Bin8)));
        else if (Within(code, Ext8, Ext32))
            Take(1 + TakeNumber(WidthOf(code, Ext8)));
        else if (Within(code, FixExt1, FixExt16))
            Take(1 + WidthOf(code, FixExt1));
        else if (Within(code, Float32, Float64))
            Take(WidthOf(code, Float32, 4));
        else if (Within(code, Uint8, Uint64))
            Take(WidthOf(code, Uint8));
        else if (Within(code, Int8, Int64))
            Take(WidthOf(code, Int8));
        else if (code == NeverUsed)
            FailCode(code);
    }
}

uint8_t MessagePackReader::Peek() const {
    if (_position == _bytes.size())
        FailEnd();
    return _bytes[_position];
}

ByteView MessagePackReader::Take(uint64_t count) {
    // Compares with what is left, since `_position + count` could wrap round for a length read
    // from the input. On failure the position stays put.
    if (count > _bytes.size() - _position)
        FailEnd();
    return _bytes.subspan(std::exchange(_position, _position + count), count);
}

// Most significant byte first, the reverse of Put: 01 2C gives 1 << 8 | 0x2C = 300.
uint64_t MessagePackReader::TakeNumber(size_t width) {
    uint64_t value = 0;
    for (const uint8_t byte : Take(width))
        value = value << 8 | byte;
    return value;
}

// Stops a false count before the caller acts on it: a header that claims a million elements with
// ten bytes left fails here.
size_t MessagePackReader::CheckedCount(uint64_t count) const {
    if (!std::in_range<int32_t>(count))
        FailOverflow();
    // Every element takes at least one byte.
    if (count > _bytes.size() - _position)
        FailEnd();
    return count;
}

}  // namespace SharedLogic
