/*
 * Assembles rule cores from a save or from nothing, and generates the source of their command
 * wrappers. The module list is used in two orders: sorted by hash for building a core, and as
 * declared for numbering commands. Both derived tables are built on first use and then shared.
 */
#include "rules/ConcreteSLCreater.h"

#include <algorithm>

#include "core/commands/CodeGenerator.h"
#include "rules/migrations/SavesMigrationModule.h"

namespace ConcreteSharedLogic {

std::unique_ptr<SharedLogicCore> ConcreteSLCreater::CreateNewSharedLogic(std::optional<ByteView> serializedsate) {
    // The bytes are decoded while the arguments are evaluated, so a malformed save raises before
    // any core exists. Migration is passed as a callback because it needs a module of the core
    // being built.
    return std::make_unique<SharedLogicCore>(
        ConcreteLogicTypes(), ConcretHashMaps(), serializedsate ? DecodeSaveDocument(*serializedsate) : SaveDocument(),
        [](SharedLogicCore& core, SaveDocument& saves) { core.Get<SavesMigrationModule>().Migrate(saves); },
        &CheckStoredIds);
}

bool ConcreteSLCreater::CheckIsCorrect(ByteView bytes) {
    try {
        DecodeSaveDocument(bytes);
        // Only a format error means false; any other exception reaches the caller.
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

const ModuleTypes& ConcreteSLCreater::ConcreteLogicTypes() {
    static const ModuleTypes sorted = [] {
        // Sorts a copy, so the declared order that the command numbers rest on is untouched.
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

InsertionMap<std::string, std::string> ConcreteSLCreater::GenerateCodeForSharedCommands() {
    const SharedLogicHashMaps& maps = *ConcretHashMaps();
    InsertionMap<std::string, std::string> sources;
    for (const auto& [type, codes] : maps.TypeToMethodCode) {
        // The map puts the commands in ascending order of code, whatever order the type lists them
        // in.
        std::map<int32_t, const ModuleCommand*> commands;
        for (const int32_t code : codes)
            commands.emplace(code, maps.MethodCodeToMethdoInfo.at(code));
        if (!commands.empty())
            sources.emplace(type->Name(), CodeGenerator::GenerateClassForSharedLogicModule(type->Name(), commands));
    }
    return sources;
}

}  // namespace ConcreteSharedLogic
