#pragma once

#include "core/SharedLogicCore.h"
#include "shell/singletons/SingletonBehaviour.h"

namespace ConcreteSharedLogic {
class SharedLogicOwner;
}

namespace Networking {
enum class ConnectionState;
}

namespace Core {

/// Puts the game's rules into the scene: it builds the core from the save when it is first asked for, and saves when
/// the game pauses or quits. Closing the window saves first, and asks the player before the game ends unsaved. Being
/// destroyed does not save.
class EngineSharedLogic : public SingletonBehaviour<EngineSharedLogic> {
public:
    static constexpr std::string_view TypeName = "EngineSharedLogic";

    static bool UseLocalState();
    /// Set before the first `Instance` to keep the save on the build's game server. The shipped game never does.
    static inline Global<bool> UseServer;

    bool IsInitialized() const;
    /// For the loading screen, until it is initialised.
    std::string InfoStatus() const;
    /// Raises while the server mode is still fetching it. Modules stay valid until a full reload has ended the scene.
    SharedLogicCore& SharedLogic() const;
    /// For the server mode's part: its state, sign-in and `CanSave`.
    SharedLogicOwner& CoreOwner() const { return *_owner; }

    void Save();
    /// What could not be written before the game ended; no error for what was.
    struct Unsaved {
        std::error_code save;         ///< the player's progress; no error also where there was no core to save
        std::error_code preferences;  ///< the settings and the rest of "preferences.json"
    };
    /// Saves before the game ends on a notice, where a core is running, and writes the preferences that wait. Answers
    /// which of the two could not be written, and why.
    static Unsaved SaveBeforeTheEnd();
    /// Resets all progress and starts over. Every object of the scene and every screen is gone when it returns.
    void DeleteSave();
    /// Nothing to stop: the server channel belongs to the owner, and the full reload that calls this destroys it.
    void StopNetwork() {}
    Networking::ConnectionState GetConnectionState() const;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Close();

    std::shared_ptr<SharedLogicOwner> _owner;
    /// The frame whose close has saved already: quitting at its end need not save again.
    std::optional<int64_t> _savedToClose;
};

/// The core of `EngineSharedLogic`. While the game shuts down it is still the last one, so `OnDisable` and `OnDestroy`
/// may use it.
SharedLogicCore& GetCore();

template <typename M>
M& GetModule() {
    return GetCore().Get<M>();
}

inline EventManager& Events() {
    return GetCore().EventManager;
}

/// The player's level, which most analytics events carry.
int PlayerLevel();

}  // namespace Core
