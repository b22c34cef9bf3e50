/*
 * Runs one game's modules over its save document. Construction sorts the types, migrates the
 * document, checks stored ids and encodes the result. After that a module comes into being at the
 * first Get, which takes its state from an already decoded copy, from the saved bytes or from its
 * defaults, in that order. Commands reach modules through numeric codes that CalcMaps assigns.
 * Changes live in the modules until UpdateSerializedState writes them back into the document and
 * encodes it anew.
 */
#include "core/SharedLogicCore.h"

#include <algorithm>

#include "base/Text.h"
#include "formats/Serializer.h"

namespace SharedLogic {

ModuleNotFoundException::ModuleNotFoundException(int32_t hash, std::string_view typeOfModule)
    : std::runtime_error(Format("no module {0} with the hash {1}", typeOfModule, hash)),
      TypeOfModule(typeOfModule),
      Hash(hash) {}

std::vector<const ModuleCommand*> ModuleType::GetSharedMethods() const {
    std::vector<const ModuleCommand*> methods;
    for (const ModuleCommand& command : Commands)
        methods.push_back(&command);
    // Sorting by hash makes the codes independent of the order in which the commands were listed.
    std::ranges::sort(methods, std::greater(), [this](const ModuleCommand* command) {
        return HashHelper::ComputeHash(Format("{0}.{1}", FullName, command->Name));
    });
    return methods;
}

SharedLogicCore::SharedLogicCore(ModuleTypes types, std::shared_ptr<const SharedLogicHashMaps> hashMaps,
                                 SaveDocument states, Migration migrate, StoredStates::Check checkIds)
    : _availableTypes(std::move(types)), _hashMaps(std::move(hashMaps)), _savedSates(std::move(states)) {
    // CalcMaps numbers commands in list order, so the types must be sorted before the maps are
    // made.
    std::ranges::sort(_availableTypes, std::greater(), &ModuleType::Hash);
    if (!_hashMaps)
        _hashMaps = std::make_shared<SharedLogicHashMaps>(CalcMaps(_availableTypes));
    // Runs before the keys are noted below, so an entry that the migration adds or removes counts
    // as such in HasSavedState.
    if (migrate)
        migrate(*this, _savedSates);
    // A separate copy of the keys is needed because UpdateSerializedState adds an entry for each
    // created module, also for one that started from defaults.
    for (const auto& [hash, state] : _savedSates)
        _loadedStates.insert(hash);
    // Once, over the whole document, before anything can ask for a module: a module made in the middle of an operation
    // would take its half-done state for damage.
    if (checkIds) {
        _checkedStates = StoredStates::Run(*this, _savedSates, checkIds, _readings);
        // One that a check asked for already holds the state that the document had before the checks.
        std::erase_if(_checkedStates, [this](const auto& entry) { return _modulesByHash.contains(entry.first); });
    }
    UpdateSerializedState();
}

SharedLogicCore::~SharedLogicCore() = default;

// Appends without sorting again and leaves the maps alone, so existing command codes do not shift.
// A type whose hash is already known is ignored.
void SharedLogicCore::RegisterAvailableType(const ModuleType& type) {
    if (!FindType(type.Hash()))
        _availableTypes.push_back(&type);
}

const ModuleType* SharedLogicCore::FindType(int32_t hash) const {
    const auto found = std::ranges::find(_availableTypes, hash, &ModuleType::Hash);
    return found == _availableTypes.end() ? nullptr : *found;
}

IInternalModule& SharedLogicCore::Get(int32_t hash, std::string_view name) {
    if (const auto found = _modulesByHash.find(hash); found != _modulesByHash.end())
        return *found->second;
    const ModuleType* type = FindType(hash);
    if (!type)
        throw ModuleNotFoundException(hash, name);
    return CreateModule(*type);
}

IInternalModule& SharedLogicCore::CreateModule(const ModuleType& type) {
    const int32_t hash = type.Hash();
    // Reached a second time only when the constructor asks for its own module: once Create has
    // returned, the module is in the map and Get finds it there.
    if (!_underConstruction.insert(hash).second)
        throw ModuleCreatIngException(std::string(type.FullName));

    IInternalModule* module = nullptr;
    try {
        // Registered before it has its state: making a default state pushes events, whose handlers ask for the module.
        module = _modulesByHash.emplace(hash, type.Create(*this)).first->second.get();
        // Extracting removes the entry, since the module moves the state out of it and nobody may
        // take it again.
        if (auto checked = _checkedStates.extract(hash))
            module->SetCheckedState(std::move(checked.mapped()));
        else if (const auto saved = _savedSates.find(hash); saved != _savedSates.end())
            module->SetCheckedState(DecodeSaved(type, saved->second));
        else
            module->MakeDefaultState();
    } catch (...) {
        // Takes the half-made module out again, so that a later Get starts over instead of finding
        // one without a state.
        _modulesByHash.erase(hash);
        _underConstruction.erase(hash);
        throw;
    }
    _underConstruction.erase(hash);
    // Comes after the state is in place and the mark is cleared, so a sibling made by this hook
    // can ask back for this module and find it complete.
    module->AfterStateSetted();
    return *module;
}

void SharedLogicCore::CheckSavedStates() {
    for (const ModuleType* type : _availableTypes) {
        const auto saved = _savedSates.find(type->Hash());
        // A module made already has its state; its bytes are only written now. The check of stored ids may have
        // decoded the state already.
        if (saved == _savedSates.end() || _modulesByHash.contains(type->Hash()) ||
            _checkedStates.contains(type->Hash()))
            continue;
        _checkedStates[type->Hash()] = DecodeSaved(*type, saved->second);
    }
}

// The reading is stored only once decoding has succeeded. A failure is raised again with the
// module's name, which the decoder's own error need not contain.
std::shared_ptr<void> SharedLogicCore::DecodeSaved(const ModuleType& type, ByteView saved) {
    try {
        StateReading reading;
        std::shared_ptr<void> state = type.CheckState(saved, reading);
        _readings.insert_or_assign(type.Hash(), std::move(reading));
        return state;
    } catch (const std::exception& error) {
        throw StoredStates::UndecodableState(type.FullName, error);
    }
}

std::vector<int32_t> SharedLogicCore::UnknownSavedStates() const {
    std::vector<int32_t> unknown;
    for (const auto& [hash, state] : _savedSates)
        if (!FindType(hash))
            unknown.push_back(hash);
    return unknown;
}

void SharedLogicCore::ForgetUnknownSavedStates() {
    // Changes the document only; SerializedState still holds the entries until the next
    // UpdateSerializedState.
    std::erase_if(_savedSates, [this](const auto& entry) { return !FindType(entry.first); });
}

void SharedLogicCore::EncodeSavedStateAgain(int32_t hash) {
    // A created module comes first because it has taken the decoded state and may have changed it
    // since. With neither a module nor a decoded state, the saved bytes stay as they are.
    if (const auto module = _modulesByHash.find(hash); module != _modulesByHash.end())
        _savedSates[hash] = module->second->GetSerializedState();
    else if (const auto checked = _checkedStates.find(hash); checked != _checkedStates.end())
        _savedSates[hash] = FindType(hash)->EncodeState(checked->second.get());
}

// All hooks run before the first state is encoded, so that what one hook changes in a sibling
// still gets into this save.
void SharedLogicCore::UpdateSerializedState() {
    // By index: a module's hook may ask for a sibling, which appends to this list.
    for (size_t i = 0; i < _modulesByHash.size(); ++i)
        _modulesByHash.nth(i)->second->BeforeGetState();
    for (const auto& [hash, module] : _modulesByHash)
        _savedSates[hash] = module->GetSerializedState();

    // Each pair adds at most a key of five bytes and a header of five to its state.
    size_t size = 5;
    // Two states of 100 and 40 bytes give 5 + 110 + 50 = 165, where the first 5 is for the header
    // of the map itself.
    for (const auto& [hash, state] : _savedSates)
        size += 10 + state.size();
    _serializedState = Serializer::Serialize(_savedSates, size);
    // Drops the hash of the former document; SerializesHash computes the new one when asked.
    _serializesHash.reset();
}

int32_t SharedLogicCore::SerializesHash() const {
    if (!_serializesHash)
        _serializesHash = HashHelper::ComputeHash(_serializedState);
    return *_serializesHash;
}

Bytes SharedLogicCore::ComputeSerialisedStateData(const Bytes& document, int32_t hash) {
    return Serializer::Serialize(StructSaveData{document, hash});
}

// Codes run on from one type to the next: if the first type has three commands and the second two,
// they get 1 to 3 and 4 to 5. Adding, removing or renaming a command can therefore shift the codes
// of others.
SharedLogicHashMaps SharedLogicCore::CalcMaps(const ModuleTypes& types) {
    SharedLogicHashMaps maps;
    uint16_t code = FirstMethodIndex;
    for (const ModuleType* type : types) {
        const int32_t hash = type->Hash();
        // The hash is also the key in the save, so two types sharing one would read and overwrite
        // each other's state.
        if (!maps.HashToTypeMap.emplace(hash, type).second)
            throw std::invalid_argument(Format("{0} has the hash of another module", type->FullName));
        maps.TypeToHashMap.emplace(type, hash);

        std::vector<int32_t> codes;
        for (const ModuleCommand* command : type->GetSharedMethods()) {
            maps.MethodCodeToMethdoInfo.emplace(code, command);
            maps.MethodCodeToModuleHash.emplace(code, hash);
            maps.MethodNameToMethdoCode.emplace(Format("{0}.{1}", type->Name(), command->Name), code);
            codes.push_back(code++);
        }
        maps.TypeToMethodCode.emplace(type, std::move(codes));
    }
    return maps;
}

std::optional<Bytes> SharedLogicCore::ProcessCommand(int32_t commandCode, ByteView data) {
    // An unknown code throws before any module is touched. A known one creates its module if this
    // is the first use, and the arguments go to Invoke still encoded.
    const auto command = _hashMaps->MethodCodeToMethdoInfo.find(commandCode);
    if (command == _hashMaps->MethodCodeToMethdoInfo.end())
        throw MethodNotFoundException(std::to_string(commandCode));
    return command->second->Invoke(GetByHash(_hashMaps->MethodCodeToModuleHash.at(commandCode)), data);
}

}  // namespace SharedLogic
