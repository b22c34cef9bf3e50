/*
 * Compares a save's version with the one this build writes and runs the migrations in between, for
 * a core or for a bare document.
 */
#include "rules/migrations/SavesMigrationModule.h"

#include "rules/migrations/SavesMigrator.h"

namespace ConcreteSharedLogic {

void SavesMigrationModule::Migrate(SaveDocument& saves) {
    if (State.Version > SharedLogicCore::CurrentVersion)
        throw DeprecatedClientExcepton();
    // Must be worked out before `State.Version` is overwritten below. An empty document, as for a
    // new game, does not count as migrated.
    _migrated = !saves.empty() && State.Version < SharedLogicCore::CurrentVersion;
    SavesMigrator::Migrate(saves, State.Version);
    State.Version = SharedLogicCore::CurrentVersion;
}

uint16_t SavesMigrationModule::SavedVersion(const SaveDocument& saves) {
    const auto saved = saves.find(ModuleKey<SavesMigrationModule>);
    // A document without this entry counts as version 0 and gets every migration.
    const uint16_t version =
        saved == saves.end() ? 0 : StateLoader::Load<SavesMigrationModuleState>(saved->second).Version;
    if (version > SharedLogicCore::CurrentVersion)
        throw DeprecatedClientExcepton();
    return version;
}

void SavesMigrationModule::MigrateDocument(SaveDocument& saves) {
    SavesMigrator::Migrate(saves, SavedVersion(saves));
}

std::set<int32_t> SavesMigrationModule::KeysOnceMigrated(const SaveDocument& saves) {
    // The other migrations rewrite entries that are there, and add none.
    if (SavedVersion(saves) < 5 && VersionFiveMigrator::Empties(saves))
        return {};
    std::set<int32_t> keys;
    for (const auto& [key, state] : saves)
        keys.insert(key);
    return keys;
}

}  // namespace ConcreteSharedLogic
