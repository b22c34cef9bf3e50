#pragma once

#include <set>

#include "core/ModuleBase.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct SavesMigrationModuleState {
    uint16_t Version = 0;  ///< of the document that holds this record

    static auto Members(auto& r) { return std::tie(r.Version); }
};

/// The first module of every core: it knows the format version of the save, and rewrites an older document in memory
/// before any other module reads it.
class SavesMigrationModule : public ModuleBase<SavesMigrationModuleState> {
public:
    static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.SavesMigrationModule";
    using ModuleBase::ModuleBase;

    /// Raises `DeprecatedClientExcepton` for a document that is newer than this build.
    void Migrate(SaveDocument& saves);
    /// Whether the document that this core was built from was of an older version, and was migrated.
    bool Migrated() const { return _migrated; }

    /// The same, without a core: for a document that is only measured against.
    static void MigrateDocument(SaveDocument& saves);
    /// The keys that the document holds once migrated, found by decoding no more than the migrations' choice of them
    /// reads: the version, and in an older document the tutorial. Raises what migrating would raise for that.
    static std::set<int32_t> KeysOnceMigrated(const SaveDocument& saves);

private:
    /// Raises `DeprecatedClientExcepton` for a version newer than this build.
    static uint16_t SavedVersion(const SaveDocument& saves);

    bool _migrated = false;
};

}  // namespace ConcreteSharedLogic
