#pragma once

#include <algorithm>
#include <stdexcept>

#include "formats/SaveDocument.h"
#include "formats/Serializer.h"

namespace Testing {

/// The save with one bit flipped in the key of a module's state, as damage on the device would leave it. The key is
/// the first place that its encoding stands in the save. Unchanged when there is none.
inline Toolkit::Bytes WithKeyFlipped(Toolkit::Bytes save, int32_t key) {
    const Toolkit::Bytes encoded = SharedLogic::Serializer::Serialize(key);
    if (const auto at = std::search(save.begin(), save.end(), encoded.begin(), encoded.end()); at != save.end())
        at[static_cast<ptrdiff_t>(encoded.size()) - 1] ^= 0x04;
    return save;
}

/// The save without a module's state.
inline Toolkit::Bytes Without(const Toolkit::Bytes& save, int32_t key) {
    SharedLogic::SaveDocument document = SharedLogic::DecodeSaveDocument(save);
    document.erase(key);
    return SharedLogic::Serializer::Serialize(document);
}

/// The save with the state of a module changed by `change`.
template <typename Change>
Toolkit::Bytes WithState(const Toolkit::Bytes& save, int32_t key, Change change) {
    SharedLogic::SaveDocument document = SharedLogic::DecodeSaveDocument(save);
    change(document.at(key));
    return SharedLogic::Serializer::Serialize(document);
}

/// The bytes with the first encoding of `value` in them replaced by `with`.
template <typename T>
void Replace(Toolkit::Bytes& bytes, const T& value, const Toolkit::Bytes& with) {
    const Toolkit::Bytes whole = SharedLogic::Serializer::Serialize(value);
    const auto at = std::search(bytes.begin(), bytes.end(), whole.begin(), whole.end());
    if (at == bytes.end())
        throw std::logic_error("the value is not in the bytes");
    bytes.insert(bytes.erase(at, at + static_cast<ptrdiff_t>(whole.size())), with.begin(), with.end());
}

/// The bytes with nil in place of the first encoding of `value`.
template <typename T>
void Nil(Toolkit::Bytes& bytes, const T& value) {
    Replace(bytes, value, {0xc0});
}

/// The bytes with the first encoding of `record` in them cut to its first `count` members, as damage that leaves the
/// rest readable, or an older layout of the record, writes it.
template <SharedLogic::Record T>
void Shorten(Toolkit::Bytes& bytes, const T& record, size_t count) {
    SharedLogic::MessagePackWriter writer;
    writer.WriteArrayHeader(count);
    size_t member = 0;
    std::apply(
        [&](const auto&... members) {
            ((member++ < count ? SharedLogic::Serializer::Write(writer, members) : void()), ...);
        },
        T::Members(record));
    Replace(bytes, record, writer.Take());
}

/// The bytes with nil in place of member `key` of the first encoding of `record` in them.
template <SharedLogic::Record T>
void NilMember(Toolkit::Bytes& bytes, const T& record, size_t key) {
    SharedLogic::MessagePackWriter writer;
    size_t member = 0;
    std::apply(
        [&](const auto&... members) {
            writer.WriteArrayHeader(sizeof...(members));
            ((member++ != key ? SharedLogic::Serializer::Write(writer, members) : writer.WriteNil()), ...);
        },
        T::Members(record));
    Replace(bytes, record, writer.Take());
}

/// The bytes with the header of the first encoding of a list or map in them claiming one element fewer.
template <typename T>
void OneFewer(Toolkit::Bytes& bytes, const T& collection) {
    Toolkit::Bytes header = SharedLogic::Serializer::Serialize(collection);
    const uint8_t code = header[0];
    if ((code & 0xe0) != 0x80 || (code & 0x0f) == 0)
        throw std::logic_error("only a short list or map with elements is made to claim fewer");
    header[0] = static_cast<uint8_t>(code - 1);
    Replace(bytes, collection, header);
}

}  // namespace Testing
