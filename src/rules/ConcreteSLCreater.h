#pragma once

#include "core/SharedLogicCore.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// Builds the game's cores, over the table of all its modules.
class ConcreteSLCreater {
public:
    /// A core over the encoded save document, migrated; a new game when there is none. Raises `FormatError` for bytes
    /// that are no document, and `DeprecatedClientExcepton` for one from a newer version.
    static std::unique_ptr<SharedLogicCore> CreateNewSharedLogic(std::optional<ByteView> serializedsate = std::nullopt);

    /// Leaves out or makes anew what a loaded document names but the game, or the rest of the document, does not have.
    /// Every core runs it once, before any of its modules exists.
    static void CheckStoredIds(StoredStates& states);

    /// Whether the bytes decode as a document. The states inside it are not looked at.
    static bool CheckIsCorrect(ByteView bytes);

    /// In the order of declaration, which numbers the commands.
    static ModuleTypes GetConcreteLogicTypes();
    /// By descending hash.
    static const ModuleTypes& ConcreteLogicTypes();

    static SharedLogicHashMaps GetConcretHashMaps() { return SharedLogicCore::CalcMaps(GetConcreteLogicTypes()); }
    /// Made once and shared by every core.
    static const std::shared_ptr<const SharedLogicHashMaps>& ConcretHashMaps();

    /// The wrapper source of every module that has commands, by the module's name.
    static InsertionMap<std::string, std::string> GenerateCodeForSharedCommands();
};

}  // namespace ConcreteSharedLogic
