#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/scene/Guarded.h"

namespace Core {

/// One state of a machine whose owner is a `T` and whose states are told apart by the enumeration `U`.
template <typename T, typename U>
class FSMState {
public:
    virtual ~FSMState() = default;

    void RegisterState(T& entity) { _entity = &entity; }

    virtual U StateID() const = 0;
    virtual void Enter() {}
    virtual void Execute() {}
    virtual void Exit() {}

protected:
    T* _entity = nullptr;  ///< the owner, which outlives its machine
};

/// A state machine that its owner steps once a frame. A state may change the state from inside `Enter` or `Execute`
/// and go on afterwards: states live as long as the machine.
template <typename T, typename U>
class FiniteStateMachine {
public:
    using State = FSMState<T, U>;

    explicit FiniteStateMachine(T& owner) : _owner(owner) {}

    /// Leaves the current state without its `Exit`.
    void Reset() { _currentState = _previousState = _globalState = nullptr; }

    void Update() {
        if (_globalState)
            _globalState->Execute();
        if (_currentState)
            _currentState->Execute();
    }

    State* GetCurrentState() const { return _currentState; }

    /// Changing to the current state leaves it and enters it again.
    void ChangeState(State* newState) {
        _previousState = _currentState;
        if (_currentState)
            _currentState->Exit();
        _currentState = newState;
        if (newState)
            newState->Enter();
    }

    void ChangeState(U stateID) {
        const auto found = _stateRef.find(stateID);
        if (found == _stateRef.end())
            throw std::logic_error{"There is no State assiciated with that definition " +
                                   Engine::NameOfType(typeid(U))};
        ChangeState(found->second);
    }

    void RevertToPreviousState() {
        if (_previousState)
            ChangeState(_previousState);
    }

    State& RegisterState(std::unique_ptr<State> state) {
        state->RegisterState(_owner);
        if (!_stateRef.try_emplace(state->StateID(), state.get()).second)
            throw std::invalid_argument("A state with the same id has already been registered");
        return *_states.emplace_back(std::move(state));
    }

    /// Makes and registers one state of each type.
    template <typename... States>
    void RegisterStates() {
        (RegisterState(std::make_unique<States>()), ...);
    }

    /// If it is the current state it stays so.
    void UnregisterState(const State& state) { _stateRef.erase(state.StateID()); }

private:
    T& _owner;
    State* _currentState = nullptr;
    State* _previousState = nullptr;
    State* _globalState = nullptr;
    std::map<U, State*> _stateRef;
    std::vector<std::unique_ptr<State>> _states;
};

}  // namespace Core
