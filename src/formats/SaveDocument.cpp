#include "formats/SaveDocument.h"

#include "base/Text.h"
#include "formats/Serializer.h"

namespace SharedLogic {

SaveDocument DecodeSaveDocument(ByteView bytes) {
    MessagePackReader reader(bytes);
    Nilable<std::map<int64_t, Nilable<Bytes>>> entries;
    Serializer::Read(reader, entries);
    // A count or a first byte changed by damage still reads, as fewer entries: what is left over tells.
    if (reader.Position() != bytes.size())
        throw FormatError(
            Format("the document ends at byte {0}, before the {1} bytes do", reader.Position(), bytes.size()));
    SaveDocument document;
    for (auto& [key, state] : entries) {
        if (!std::in_range<int32_t>(key))
            throw FormatError("arithmetic overflow: a module key does not fit 32 bits");
        document.emplace(static_cast<int32_t>(key), std::move(state));
    }
    return document;
}

}  // namespace SharedLogic
