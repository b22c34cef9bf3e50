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
template <Record TState>
class ModuleBase : public IInternalModule {
public:
    explicit ModuleBase(SharedLogicCore& sharedLogic) : SharedLogic(sharedLogic) {}

    static std::shared_ptr<void> CheckState(ByteView state) {
        return std::make_shared<TState>(StateLoader::Load<TState>(state));
    }

    TState State;

protected:
    /// Makes the state of a new game.
    virtual void MakeDefaultStateProtected() { State = TState(); }
    /// Runs once after a saved state was loaded, before `AfterSetState`. A save may name what the game data or the rest
    /// of the save does not have (a flipped bit, an older game data): this leaves out or makes anew just those entries,
    /// with a warning, so that no look-up fails on them later and the player plays on.
    virtual void DropUnknownIds() {}
    /// Runs once, after the state was loaded or made.
    virtual void AfterSetState() {}
    /// Runs before every save.
    virtual void BeforeSerialize() {}

    SharedLogicCore& SharedLogic;

private:
    void SetState(ByteView state) final {
        State = StateLoader::Load<TState>(state);
        DropUnknownIds();
    }
    void SetCheckedState(std::shared_ptr<void> state) final {
        State = std::move(*std::static_pointer_cast<TState>(state));
        DropUnknownIds();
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
