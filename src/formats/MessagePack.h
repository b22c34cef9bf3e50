#pragma once

#include "formats/Record.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace SharedLogic {

class StoredLayout;

/// Bytes that are not the value that was expected of them.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Appends MessagePack values to a buffer. Integers take the smallest form that holds their value, whatever their
/// type; floats always take the 32-bit form, bit for bit.
class MessagePackWriter {
public:
    MessagePackWriter() = default;
    /// Has room for that many bytes from the start, so that writing as many does not grow the buffer in steps.
    explicit MessagePackWriter(size_t expectedSize);
    /// Writes each record in `layout`, which must outlive the writer.
    MessagePackWriter(size_t expectedSize, const StoredLayout& layout) : MessagePackWriter(expectedSize) {
        _layout = &layout;
    }

    void WriteNil();
    void WriteBool(bool value);
    void WriteUnsigned(uint64_t value);
    void WriteSigned(int64_t value);
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteBytes(ByteView bytes);
    void WriteArrayHeader(size_t count);
    void WriteMapHeader(size_t count);

    /// Hands over what was written and starts afresh.
    Bytes Take();

    /// The layout to write records in; none writes every member.
    const StoredLayout* Layout() const { return _layout; }

private:
    uint8_t* Extend(size_t count);
    void Put(uint8_t code, uint64_t payload = 0, size_t width = 0);

    Bytes _buffer;
    size_t _size = 0;
    const StoredLayout* _layout = nullptr;
};

/// Reads MessagePack values from bytes that it does not own and does not trust: it never reads past their end, never
/// recurses, and never reports a count that the remaining bytes could not hold. Every failure is a FormatError.
class MessagePackReader {
public:
    explicit MessagePackReader(ByteView bytes) : _bytes(bytes) {}
    /// Notes in `layout`, which must outlive the reader, how many members each record read holds.
    MessagePackReader(ByteView bytes, StoredLayout& layout) : _bytes(bytes), _layout(&layout) {}

    /// Consumes the next value if it is nil.
    bool TryReadNil();
    bool ReadBool();
    /// Accepts the unsigned forms of at most `width` bytes.
    uint64_t ReadUnsigned(size_t width);
    /// Accepts all forms of at most `width` bytes, if the value fits a signed integer of that width.
    int64_t ReadSigned(size_t width);
    /// Accepts the 32-bit float form and every integer form.
    float ReadFloat();
    std::string ReadString();
    /// Valid as long as the bytes that this reads.
    ByteView ReadBytes();
    size_t ReadArrayHeader();
    size_t ReadMapHeader();
    /// Passes over one value of any type, with everything inside it.
    void Skip();

    size_t Position() const { return _position; }
    /// Where the records read are noted; none when nobody asked.
    StoredLayout* Layout() const { return _layout; }

private:
    uint8_t Peek() const;
    ByteView Take(uint64_t count);
    uint64_t TakeNumber(size_t width);
    size_t CheckedCount(uint64_t count) const;

    ByteView _bytes;
    size_t _position = 0;
    StoredLayout* _layout = nullptr;
};

}  // namespace SharedLogic
