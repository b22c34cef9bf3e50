#include "rules/ConcreteSLCreater.h"
#include "rules/migrations/SavesMigrationModule.h"

namespace ConcreteSharedLogic {

ModuleTypes ConcreteSLCreater::GetConcreteLogicTypes() {
    static const ModuleType table[] = {
        ModuleType::Of<SavesMigrationModule>(),
    };
    ModuleTypes types;
    for (const ModuleType& type : table)
        types.push_back(&type);
    return types;
}

}  // namespace ConcreteSharedLogic
