#include "rules/ConcreteSLCreater.h"

#include <algorithm>

#include "rules/migrations/SavesMigrationModule.h"

namespace ConcreteSharedLogic {

std::unique_ptr<SharedLogicCore> ConcreteSLCreater::CreateNewSharedLogic(std::optional<ByteView> serializedsate) {
    return std::make_unique<SharedLogicCore>(
        ConcreteLogicTypes(), ConcretHashMaps(), serializedsate ? DecodeSaveDocument(*serializedsate) : SaveDocument(),
        [](SharedLogicCore& core, SaveDocument& saves) { core.Get<SavesMigrationModule>().Migrate(saves); });
}

bool ConcreteSLCreater::CheckIsCorrect(ByteView bytes) {
    try {
        DecodeSaveDocument(bytes);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

const ModuleTypes& ConcreteSLCreater::ConcreteLogicTypes() {
    static const ModuleTypes sorted = [] {
        ModuleTypes types = GetConcreteLogicTypes();
        std::ranges::sort(types, std::greater(), &ModuleType::Hash);
        return types;
    }();
    return sorted;
}

const std::shared_ptr<const SharedLogicHashMaps>& ConcreteSLCreater::ConcretHashMaps() {
    static const auto maps = std::make_shared<const SharedLogicHashMaps>(GetConcretHashMaps());
    return maps;
}

}  // namespace ConcreteSharedLogic
