#pragma once

#include "core/SharedLogicCore.h"
#include "core/StateLoader.h"

namespace SharedLogic {

/// The base of every module: it owns one state record, which is all that the module keeps between runs.
///
///     class MoneyModule : public ModuleBase<MoneyModuleState> {
///     public:
///         static constexpr std::string_view FullName = "SharedLogic.ConcreteSharedLogic.src.Modules.MoneyModule";
///         using ModuleBase::ModuleBase;
///
/// A module is created when it is first asked for and lives as long as its core. Its constructor runs before it has a
/// state; work that needs the state belongs in `AfterSetState`. Several cores may exist at once, so a module reaches
/// its siblings and the bus only through its own `SharedLogic`.
///
/// A save may name what the game data or the rest of the save does not have (a flipped bit, an older game data). A
/// module whose state stores such ids has a static `DropUnknownIds(StoredStates&)`, which leaves out or makes anew just
/// those entries, with a warning, so that no look-up fails on them later and the player plays on. The core runs them
/// once over the loaded document (`StoredStates`), before any module exists, so a loaded state is sound whenever its
/// module is made.
///
/// A module that listens to a sibling must exist before that sibling can change: the sibling's `AfterSetState` asks
/// for it.
template <Record TState>
class ModuleBase : public IInternalModule {
public:
    using StateType = TState;

    explicit ModuleBase(SharedLogicCore& sharedLogic) : SharedLogic(sharedLogic) {}

    static std::shared_ptr<void> CheckState(ByteView state, StateReading& reading) {
        return std::make_shared<TState>(StateLoader::Load<TState>(state, reading));
    }
    static Bytes EncodeState(const void* state) { return Serializer::Serialize(*static_cast<const TState*>(state)); }

    TState State;

protected:
    /// Makes the state of a new game.
    virtual void MakeDefaultStateProtected() { State = TState(); }
    /// Runs once, after the state was loaded or made.
    virtual void AfterSetState() {}
    /// Runs before every save.
    virtual void BeforeSerialize() {}

    SharedLogicCore& SharedLogic;

private:
    void SetState(ByteView state) final { State = StateLoader::Load<TState>(state); }
    void SetCheckedState(std::shared_ptr<void> state) final {
        State = std::move(*std::static_pointer_cast<TState>(state));
    }
    void MakeDefaultState() final { MakeDefaultStateProtected(); }
    void AfterStateSetted() final { AfterSetState(); }
    void BeforeGetState() final { BeforeSerialize(); }
    Bytes GetSerializedState() const final { return Serializer::Serialize(State); }
};

/// The state of a module that keeps nothing.
struct EmptyState {
    static auto Members(auto& /*r*/) { return std::tie(); }
};

}  // namespace SharedLogic
