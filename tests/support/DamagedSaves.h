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

/// The bytes with the first encoding of `record` in them cut to its first `count` members, as damage that leaves the
/// rest readable, or an older layout of the record, writes it.
template <SharedLogic::Record T>
void Shorten(Toolkit::Bytes& bytes, const T& record, size_t count) {
    const Toolkit::Bytes whole = SharedLogic::Serializer::Serialize(record);
    const auto at = std::search(bytes.begin(), bytes.end(), whole.begin(), whole.end());
    if (at == bytes.end())
        throw std::logic_error("the record is not in the bytes");
    SharedLogic::MessagePackWriter writer;
    writer.WriteArrayHeader(count);
    size_t member = 0;
    std::apply(
        [&](const auto&... members) {
            ((member++ < count ? SharedLogic::Serializer::Write(writer, members) : void()), ...);
        },
        T::Members(record));
    const Toolkit::Bytes shorter = writer.Take();
    bytes.insert(bytes.erase(at, at + static_cast<ptrdiff_t>(whole.size())), shorter.begin(), shorter.end());
}

}  // namespace Testing
