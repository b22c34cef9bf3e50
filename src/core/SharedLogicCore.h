#pragma once

#include <optional>
#include <set>
#include <stdexcept>

#include "core/EventManager.h"
#include "core/ModuleType.h"
#include "core/StoredStates.h"
#include "formats/SaveDocument.h"

namespace SharedLogic {

class ModuleNotFoundException : public std::runtime_error {
public:
    explicit ModuleNotFoundException(int32_t hash, std::string_view typeOfModule = {});

    std::string_view TypeOfModule;  ///< empty when the module was asked for by its hash
    int32_t Hash;
};

/// A module's constructor led back to the module itself. The message is its full name.
class ModuleCreatIngException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// The message is the unknown command code.
class MethodNotFoundException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The save was written by a newer version of the game.
class DeprecatedClientExcepton : public std::runtime_error {
public:
    DeprecatedClientExcepton() : std::runtime_error("the save needs a newer version of the game") {}
};

/// A command on its way to a core.
struct CommandData {
    int64_t PlayerId = 0;
    uint16_t CommandId = 0;
    int64_t CommandNumber = 0;
    Nilable<Bytes> Params;  ///< the arguments, as one encoded array

    static auto Members(auto& r) { return std::tie(r.PlayerId, r.CommandId, r.CommandNumber, r.Params); }
};

/// One game: its modules, their event bus and their save document.
///
/// A module is created when it is first asked for and then stays, at the same address, as long as the core. Entries of
/// modules that nobody asked for, and entries under unknown keys, pass through every save byte for byte, unless the
/// check of stored ids that runs as the core is built had to change them, or the latter are forgotten. A core belongs
/// to one thread.
class SharedLogicCore {
public:
    /// Brings a document up to `CurrentVersion`, in place, before any other module reads it.
    using Migration = void (*)(SharedLogicCore&, SaveDocument&);

    static constexpr uint16_t CurrentVersion = 5;
    static constexpr uint16_t FirstMethodIndex = 1;

    /// Migrates `states`, checks the ids that they store with `checkIds`, and encodes them once. Without maps, makes
    /// them over the sorted types.
    SharedLogicCore(ModuleTypes types, std::shared_ptr<const SharedLogicHashMaps> hashMaps, SaveDocument states,
                    Migration migrate, StoredStates::Check checkIds = nullptr);
    SharedLogicCore(const SharedLogicCore&) = delete;
    SharedLogicCore& operator=(const SharedLogicCore&) = delete;
    ~SharedLogicCore();

    template <typename Module>
    Module& Get() {
        return static_cast<Module&>(Get(ModuleKey<Module>, Module::FullName));
    }

    IInternalModule& GetByHash(int32_t hash) { return Get(hash, {}); }

    void RegisterAvailableType(const ModuleType& type);
    /// By descending hash, followed by those registered later.
    const ModuleTypes& AvailableTypes() const { return _availableTypes; }

    /// Decodes the saved state of every known module and reads its masked numbers, creating no module. A save that
    /// passes cannot fail to decode later, in the middle of play. The states are kept for the modules to take, so that
    /// none is decoded twice: a long-played save may hold hundreds of thousands of records.
    void CheckSavedStates();

    /// Whether the document held a state for the module type of this hash once migrated, before the check of stored ids
    /// could make one anew.
    bool HasSavedState(int32_t hash) const { return _loadedStates.contains(hash); }
    /// How the saved state of the module type of this hash read, wherever it was decoded; null when it is not decoded
    /// yet, or the save holds none.
    const StateReading* Reading(int32_t hash) const {
        const auto found = _readings.find(hash);
        return found == _readings.end() ? nullptr : &found->second;
    }
    /// The same for every state decoded, by hash.
    const std::map<int32_t, StateReading>& Readings() const { return _readings; }

    /// The keys of the document, once migrated, that belong to no module type. No module type is ever taken out of the
    /// game, so in a document that the game wrote such a key is a damaged one.
    std::vector<int32_t> UnknownSavedStates() const;
    /// The document's entry under the key, as it now stands; null when it holds none.
    const Bytes* SavedState(int32_t hash) const {
        const auto found = _savedSates.find(hash);
        return found == _savedSates.end() ? nullptr : &found->second;
    }
    /// Takes the entries under keys of no module type out of the document, so that no later save writes them.
    void ForgetUnknownSavedStates();
    /// Puts into the document the state of the module type of this hash as it was decoded, so that a save passes on
    /// what was read of it rather than the bytes that it was read from, for the module may never be made.
    void EncodeSavedStateAgain(int32_t hash);

    /// Writes the state of every created module into the document and encodes it.
    void UpdateSerializedState();
    static Bytes ComputeSerialisedStateData(const Bytes& document, int32_t hash);

    /// The document as of the last `UpdateSerializedState`: what the save file holds.
    const Bytes& SerializedState() const { return _serializedState; }
    int32_t SerializesHash() const;
    /// That document with its hash, as an encoded `StructSaveData`.
    Bytes SerialisedUserData() const { return ComputeSerialisedStateData(_serializedState, SerializesHash()); }

    /// Numbers the commands in the order of `types`.
    static SharedLogicHashMaps CalcMaps(const ModuleTypes& types);
    const SharedLogicHashMaps& HashMaps() const { return *_hashMaps; }

    /// Both answer the encoded result of the command, or none when it has no result.
    std::optional<Bytes> ProcessCommand(int32_t commandCode, ByteView data);
    std::optional<Bytes> ProceedCommand(const CommandData& command) {
        return ProcessCommand(command.CommandId, command.Params);
    }

    SharedLogic::EventManager EventManager;

private:
    IInternalModule& Get(int32_t hash, std::string_view name);
    const ModuleType* FindType(int32_t hash) const;
    IInternalModule& CreateModule(const ModuleType& type);
    /// The saved state, decoded; notes how it read. Raises `FormatError` naming the module.
    std::shared_ptr<void> DecodeSaved(const ModuleType& type, ByteView saved);

    ModuleTypes _availableTypes;
    std::shared_ptr<const SharedLogicHashMaps> _hashMaps;
    SaveDocument _savedSates;
    /// The keys of `_savedSates` as loaded and migrated.
    std::set<int32_t> _loadedStates;
    /// By hash: states that the check of stored ids or `CheckSavedStates` decoded and no module has taken yet.
    std::map<int32_t, std::shared_ptr<void>> _checkedStates;
    /// By hash: how each saved state that was decoded read.
    std::map<int32_t, StateReading> _readings;

    /// In order of creation.
    InsertionMap<int32_t, std::unique_ptr<IInternalModule>> _modulesByHash;
    std::set<int32_t> _underConstruction;

    Bytes _serializedState;
    /// Of `_serializedState`, found when first asked for: only the server needs it, and a large save takes a while.
    mutable std::optional<int32_t> _serializesHash;
};

}  // namespace SharedLogic
