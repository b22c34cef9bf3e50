#include "formats/SaveDocument.h"

#include "formats/Serializer.h"

namespace SharedLogic {

SaveDocument DecodeSaveDocument(ByteView bytes) {
    SaveDocument document;
    for (auto& [key, state] : Serializer::Deserialize<Nilable<std::map<int64_t, Nilable<Bytes>>>>(bytes)) {
        if (!std::in_range<int32_t>(key))
            throw FormatError("arithmetic overflow: a module key does not fit 32 bits");
        document.emplace(static_cast<int32_t>(key), std::move(state));
    }
    return document;
}

}  // namespace SharedLogic
