#include "rules/migrations/SavesMigrationModule.h"

namespace ConcreteSharedLogic {

void SavesMigrationModule::Migrate(SaveDocument& /*saves*/) {
    if (State.Version > SharedLogicCore::CurrentVersion)
        throw DeprecatedClientExcepton();
    State.Version = SharedLogicCore::CurrentVersion;
}

}  // namespace ConcreteSharedLogic
