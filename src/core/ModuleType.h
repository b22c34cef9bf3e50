#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/HashHelper.h"
#include "base/Signal.h"
#include "formats/Record.h"

namespace SharedLogic {

class SharedLogicCore;
struct StateReading;

/// A module of the rules. Listeners that belong to it last as long as its core.
class ISharedModule : public Owner {
public:
    virtual ~ISharedModule() = default;
};

/// How the core drives a module: one of the first two, then `AfterStateSetted`, then the last two at every save.
class IInternalModule : public ISharedModule {
public:
    virtual void SetState(ByteView state) = 0;
    /// The same, with the state that `ModuleType::CheckState` decoded from the saved bytes.
    virtual void SetCheckedState(std::shared_ptr<void> state) = 0;
    virtual void MakeDefaultState() = 0;
    virtual void AfterStateSetted() = 0;
    virtual void BeforeGetState() = 0;
    virtual Bytes GetSerializedState() const = 0;
};

/// A module's key in the save document: the hash of its `FullName`, which therefore never changes.
template <typename Module>
inline constexpr int32_t ModuleKey = HashHelper::ComputeHash(Module::FullName);

/// An operation that can be run by its code.
struct ModuleCommand {
    std::string Name;
    std::string ReturnType;  ///< as generated source writes it
    std::vector<std::string> ParameterTypes;
    /// Takes the arguments as one encoded array and answers the encoded result, if there is one.
    std::function<std::optional<Bytes>(IInternalModule&, ByteView)> Invoke;
};

/// One row of the registration table.
struct ModuleType {
    std::string_view FullName;
    std::unique_ptr<IInternalModule> (*Create)(SharedLogicCore&) = nullptr;
    /// Raises what creating the module from this state would raise while decoding it, and answers the decoded state,
    /// which the module takes when it is created. Tells in the reading how the state read.
    std::shared_ptr<void> (*CheckState)(ByteView, StateReading&) = nullptr;
    /// Encodes a state that `CheckState` answered.
    Bytes (*EncodeState)(const void*) = nullptr;
    std::vector<ModuleCommand> Commands;

    int32_t Hash() const { return HashHelper::ComputeHash(FullName); }
    std::string_view Name() const { return FullName.substr(FullName.rfind('.') + 1); }
    /// The commands in the order of their codes: by descending hash of their full names.
    std::vector<const ModuleCommand*> GetSharedMethods() const;

    template <typename Module>
    static ModuleType Of(std::vector<ModuleCommand> commands = {}) {
        const auto create = [](SharedLogicCore& core) -> std::unique_ptr<IInternalModule> {
            return std::make_unique<Module>(core);
        };
        return {Module::FullName, create, &Module::CheckState, &Module::EncodeState, std::move(commands)};
    }
};

/// The rows must outlive every core and every set of maps that names them.
using ModuleTypes = std::vector<const ModuleType*>;

/// Look-ups between module types, their hashes and the codes of their commands.
struct SharedLogicHashMaps {
    std::map<int32_t, const ModuleCommand*> MethodCodeToMethdoInfo;
    std::map<int32_t, int32_t> MethodCodeToModuleHash;
    InsertionMap<const ModuleType*, std::vector<int32_t>> TypeToMethodCode;
    std::map<std::string, int32_t> MethodNameToMethdoCode;  ///< by "CraftModule.Craft"
    std::map<int32_t, const ModuleType*> HashToTypeMap;
    std::map<const ModuleType*, int32_t> TypeToHashMap;
};

}  // namespace SharedLogic
