#pragma once

#include <algorithm>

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

}  // namespace Testing
