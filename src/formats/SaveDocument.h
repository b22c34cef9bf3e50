#pragma once

#include <map>

#include "formats/Record.h"

namespace SharedLogic {

/// What "save.bin" holds: the hash of each module's full name, and that module's encoded state. Sorted, so that equal
/// documents have equal bytes.
using SaveDocument = std::map<int32_t, Nilable<Bytes>>;

/// The bytes must be one whole document and nothing more. Nil reads as an empty document. Unlike other 32-bit numbers,
/// a key may be stored in any integer form. Raises `FormatError`.
SaveDocument DecodeSaveDocument(ByteView bytes);

/// A document wrapped in a record. The save file holds the bare map instead.
struct SaveData {
    Nilable<SaveDocument> _savedSates;

    static auto Members(auto& r) { return std::tie(r._savedSates); }
};

/// An encoded document with its hash, as it travels to and from the server.
struct StructSaveData {
    Nilable<Bytes> DataByteArray;
    int32_t DataHash = 0;

    static auto Members(auto& r) { return std::tie(r.DataByteArray, r.DataHash); }
};

}  // namespace SharedLogic
