#include "rules/migrations/SavesMigrationModule.h"

#include "rules/migrations/SavesMigrator.h"

namespace ConcreteSharedLogic {

void SavesMigrationModule::Migrate(SaveDocument& saves) {
    if (State.Version > SharedLogicCore::CurrentVersion)
        throw DeprecatedClientExcepton();
    SavesMigrator::Migrate(saves, State.Version);
    State.Version = SharedLogicCore::CurrentVersion;
}

}  // namespace ConcreteSharedLogic
