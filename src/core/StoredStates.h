#pragma once

#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

#include "core/ModuleType.h"
#include "core/StateLoader.h"
#include "formats/SaveDocument.h"

namespace SharedLogic {

class SharedLogicCore;

/// The module states of a loaded document as the checks of its stored ids see them: all at once, before any module
/// exists and whatever the game asks for first. A check reads and changes the states here, its own and its siblings',
/// never the modules. Each state is decoded when a check first asks for it; once every check has run, a state that a
/// check changed is encoded back into the document, and every other entry keeps its bytes. The states decoded here go
/// to their modules, so that none is decoded twice.
class StoredStates {
public:
    using Check = void (*)(StoredStates&);

    /// Runs `check` over `document`, then what it left for later, then writes back what changed. Answers, by key, the
    /// states that it decoded of the entries that the document now holds, for their modules to take as they are made.
    /// Puts into `readings`, by key, how each saved state that it decoded read.
    static std::map<int32_t, std::shared_ptr<void>> Run(SharedLogicCore& core, SaveDocument& document, Check check,
                                                        std::map<int32_t, StateReading>& readings);

    /// The module's state as the document holds it; null when it holds none, for then the module starts a new game,
    /// which needs no check.
    template <typename Module>
    typename Module::StateType* Find() {
        const auto saved = _document.find(ModuleKey<Module>);
        return saved == _document.end() ? nullptr : &Changeable(Decoded<Module>(&saved->second));
    }

    /// The same, for a check that only reads it: a state that no check was handed to change keeps its bytes without
    /// being encoded again to find out, which takes a while for a large one.
    template <typename Module>
    const typename Module::StateType* Read() {
        const auto saved = _document.find(ModuleKey<Module>);
        return saved == _document.end() ? nullptr : &Decoded<Module>(&saved->second).state;
    }

    /// The same, but a new record when the document holds none: for a sibling whose new game is that record, and into
    /// which a check may put what it makes anew.
    template <typename Module>
    typename Module::StateType& Get() {
        const auto saved = _document.find(ModuleKey<Module>);
        return Changeable(Decoded<Module>(saved == _document.end() ? nullptr : &saved->second));
    }

    /// Notes that the saved state of `Module` names `what`, which the check gives a new target or leaves out, when
    /// `lacks` finds it missing from the state of `Target` as the save holds it: the save has lost what it named. What
    /// a check left out on purpose, as of an id that the game no longer has, is no loss. The check warns in the log.
    template <typename Module, typename Target, typename Lacks>
    void NamesWhatTheSaveLacks(std::string what, Lacks lacks) {
        const auto reading = _readings.find(ModuleKey<Module>);
        if (reading == _readings.end())
            return;
        using State = typename Target::StateType;
        auto [saved, added] = _asSaved.try_emplace(ModuleKey<Target>);
        if (added) {
            const auto bytes = _document.find(ModuleKey<Target>);
            saved->second =
                std::make_shared<State>(bytes == _document.end() ? State() : StateLoader::Load<State>(bytes->second));
        }
        if (lacks(*static_cast<const State*>(saved->second.get())))
            reading->second.lacking.push_back(std::move(what));
    }

    /// Runs `renewal` once every check has looked at the document. What makes an id anew waits for it, so that a new
    /// id cannot take the place of one that a later check has yet to find missing.
    void Later(std::function<void()> renewal) { _renewals.push_back(std::move(renewal)); }

    /// The core being built, whose modules do what a state cannot do for itself, such as rolling the dice.
    SharedLogicCore& Core() { return _core; }

private:
    struct Entry {
        std::shared_ptr<void> state;
        const Bytes* saved = nullptr;  ///< in the document; null when it holds none
        bool changeable = false;       ///< handed to a check that may change it
        /// Given the size that the encoding is likely to have.
        Bytes (*encode)(const void*, size_t) = nullptr;
        /// The encoding of the state as it was before the checks: that of the saved bytes decoded, or of a new record.
        Bytes (*encodeUnchecked)(const Bytes*) = nullptr;
    };

    StoredStates(SharedLogicCore& core, SaveDocument& document) : _core(core), _document(document) {}

    template <typename State>
    struct DecodedState {
        Entry& entry;
        State& state;
    };

    template <typename State>
    static State& Changeable(DecodedState<State> decoded) {
        decoded.entry.changeable = true;
        return decoded.state;
    }

    template <typename Module>
    DecodedState<typename Module::StateType> Decoded(const Bytes* saved) {
        using State = typename Module::StateType;
        auto [entry, added] = _decoded.try_emplace(ModuleKey<Module>);
        if (added) {
            try {
                if (saved) {
                    StateReading reading;
                    entry->second.state = std::make_shared<State>(Load<State>(Module::FullName, *saved, reading));
                    _readings.insert_or_assign(ModuleKey<Module>, std::move(reading));
                } else {
                    entry->second.state = std::make_shared<State>();
                }
            } catch (...) {
                _decoded.erase(entry);
                throw;
            }
            entry->second.saved = saved;
            entry->second.encode = [](const void* state, size_t expectedSize) {
                return Serializer::Serialize(*static_cast<const State*>(state), expectedSize);
            };
            entry->second.encodeUnchecked = [](const Bytes* saved) {
                return Serializer::Serialize(saved ? StateLoader::Load<State>(*saved) : State());
            };
        }
        return {entry->second, *static_cast<State*>(entry->second.state.get())};
    }

    template <Record State>
    static State Load(std::string_view fullName, ByteView bytes, StateReading& reading) {
        try {
            return StateLoader::Load<State>(bytes, reading);
        } catch (const std::exception& error) {
            throw UndecodableState(fullName, error);
        }
    }

    /// Names the module whose state does not decode.
    static FormatError UndecodableState(std::string_view fullName, const std::exception& error);

    friend class SharedLogicCore;

    SharedLogicCore& _core;
    SaveDocument& _document;
    std::unordered_map<int32_t, Entry> _decoded;
    std::map<int32_t, StateReading> _readings;
    /// By key: states decoded as the save holds them, before any check, for `NamesWhatTheSaveLacks`.
    std::unordered_map<int32_t, std::shared_ptr<void>> _asSaved;
    std::vector<std::function<void()>> _renewals;
};

}  // namespace SharedLogic
