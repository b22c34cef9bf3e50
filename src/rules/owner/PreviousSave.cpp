/*
 * Works out the migrated keys at construction, but leaves the document as decoded until the first
 * read of a part; that read migrates it in place, and later reads use the result.
 */
#include "rules/owner/PreviousSave.h"

#include "rules/migrations/SavesMigrationModule.h"

namespace ConcreteSharedLogic {

PreviousSave::PreviousSave(ByteView bytes)
    : _document(DecodeSaveDocument(bytes)), _keys(SavesMigrationModule::KeysOnceMigrated(_document)) {}

std::optional<StateReading> PreviousSave::Read(const ModuleType& type) {
    if (!_migrated) {
        SavesMigrationModule::MigrateDocument(_document);
        _migrated = true;
    }
    const auto saved = _document.find(type.Hash());
    if (saved == _document.end())
        return std::nullopt;
    StateReading reading;
    type.CheckState(saved->second, reading);
    return reading;
}

}  // namespace ConcreteSharedLogic
