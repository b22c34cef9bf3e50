#pragma once

#include <filesystem>

#include "formats/Record.h"

namespace SharedLogic {

struct SaveDeltaStruct {
    int32_t OwnHash = 0;        ///< of Data
    int32_t HashAppliedTo = 0;  ///< of the document that the patch starts from
    Nilable<Bytes> Data;        ///< the patch

    static auto Members(auto& r) { return std::tie(r.OwnHash, r.HashAppliedTo, r.Data); }
};

/// The file in which the server mode keeps the progress that the server has not acknowledged yet, as a patch from the
/// last document that it did. Failures to read or write it are logged and never raised.
class SaveDeltaFile {
public:
    explicit SaveDeltaFile(std::filesystem::path path) : _path(std::move(path)) {}

    void CreateNewDelta(ByteView lastSendedData, ByteView serialisedState) const;
    /// None when the file is missing or damaged.
    std::optional<SaveDeltaStruct> SaveDelta() const;
    void DeleteCurrDelta() const;

private:
    std::filesystem::path _path;
};

}  // namespace SharedLogic
