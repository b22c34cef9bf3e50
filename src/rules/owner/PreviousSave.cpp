#include "rules/owner/PreviousSave.h"

#include "rules/migrations/SavesMigrationModule.h"

namespace ConcreteSharedLogic {

PreviousSave::PreviousSave(ByteView bytes)
    : _document(DecodeSaveDocument(bytes)), _keys(SavesMigrationModule::KeysOnceMigrated(_document)) {}

ReadTally PreviousSave::Read(const ModuleType& type) {
    if (!_migrated) {
        SavesMigrationModule::MigrateDocument(_document);
        _migrated = true;
    }
    ReadTally tally;
    if (const auto saved = _document.find(type.Hash()); saved != _document.end())
        type.CheckState(saved->second, &tally);
    return tally;
}

}  // namespace ConcreteSharedLogic
