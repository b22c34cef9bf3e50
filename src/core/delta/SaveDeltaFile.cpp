/*
 * Stores the difference between two documents as one hashed record and reads it back. SaveDelta
 * hands out only a patch that still matches the hash CreateNewDelta stored with it.
 */
#include "core/delta/SaveDeltaFile.h"

#include "base/HashHelper.h"
#include "base/Log.h"
#include "core/delta/BinaryPatchUtility.h"
#include "formats/Serializer.h"

namespace SharedLogic {

void SaveDeltaFile::CreateNewDelta(ByteView lastSendedData, ByteView serialisedState) const {
    try {
        const Bytes patch = BinaryPatchUtility::Create(lastSendedData, serialisedState);
        // The second hash ties the patch to its starting document. SaveDelta does not compare it,
        // so that is left to the caller.
        const SaveDeltaStruct delta{HashHelper::ComputeHash(patch), HashHelper::ComputeHash(lastSendedData), patch};
        Files::WriteDurably(_path, Serializer::Serialize(delta));
    } catch (const std::exception& error) {
        Log::Error("Failed to create locla patch to save {0}", error.what());
    }
}

std::optional<SaveDeltaStruct> SaveDeltaFile::SaveDelta() const {
    try {
        const std::optional<Bytes> bytes = Files::Read(_path);
        if (!bytes)
            return std::nullopt;
        auto delta = Serializer::Deserialize<SaveDeltaStruct>(*bytes);
        // A record without a patch counts as damaged too. The throw ends in the catch below.
        if (delta.Data.IsNil || delta.OwnHash != HashHelper::ComputeHash(delta.Data))
            throw FormatError("Save delta was modifed");
        return delta;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        return std::nullopt;
    }
}

void SaveDeltaFile::DeleteCurrDelta() const {
    std::filesystem::remove(_path);
}

}  // namespace SharedLogic
