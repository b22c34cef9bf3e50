/*
 * Ties the life of the rules' owner to a scene component. `OnAwake` builds the owner and stores it
 * both in the component and in `lastOwner`; the engine's callbacks then start, update and save it.
 * `GetCore` reads `lastOwner`, so it still works while the component is being destroyed.
 */
#include "shell/boot/EngineSharedLogic.h"

#include "core/SharedTime.h"
#include "engine/platform/Application.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/player/ExperienceModule.h"
#include "shell/boot/GameHost.h"

namespace Core {

namespace {

/// A full reload destroys the component from inside the owner's own call, so the owner lives on until it is replaced.
Global<std::shared_ptr<SharedLogicOwner>> lastOwner;

// An owner can exist before its core does, so both are checked and either gap throws.
SharedLogicCore& CoreOf(const std::shared_ptr<SharedLogicOwner>& owner) {
    if (!owner || !owner->SharedLogic)
        throw std::logic_error("The game has not been loaded");
    return *owner->SharedLogic;
}

}  // namespace

bool EngineSharedLogic::UseLocalState() {
    return *SharedTime::UseLocalState;
}

bool EngineSharedLogic::IsInitialized() const {
    return _owner && _owner->IsInitialized;
}

std::string EngineSharedLogic::InfoStatus() const {
    return _owner ? _owner->InfoStatus : "";
}

SharedLogicCore& EngineSharedLogic::SharedLogic() const {
    return CoreOf(_owner);
}

void EngineSharedLogic::Save() {
    if (_owner)
        _owner->Save();
}

EngineSharedLogic::Unsaved EngineSharedLogic::SaveBeforeTheEnd() {
    // Asked first because `Instance` would create the component, as `GetCore` relies on.
    if (!HasInstance())
        return {};
    const std::shared_ptr<SharedLogicOwner>& owner = Instance()->_owner;
    if (!owner || !owner->IsInitialized || !owner->SharedLogic)
        return {};
    Log::Info("The game is saved before it ends");
    owner->Save();
    return {owner->SaveError(), GameHost::Get().PreferencesWriteError()};
}

void EngineSharedLogic::DeleteSave() {
    _owner->DeleteSave();
}

Networking::ConnectionState EngineSharedLogic::GetConnectionState() const {
    return _owner->GetConnectionState();
}

void EngineSharedLogic::OnAwake() {
    Time::SetScale(1);
    SetHost(&GameHost::Get());
    std::optional<Networking::NetworkConfig> server;
    if (*UseServer)
        server = {Application::Build().serverAddress, 8092, Application::Build().serverKey};
    // Lets go of the previous owner before the next one is constructed, so this variable does not
    // keep both alive at once.
    lastOwner = nullptr;
    lastOwner = _owner = std::make_shared<SharedLogicOwner>(GameHost::Get(), server);
    // The handler can outlive the component. The `Ref` then tests false, and closing quits
    // directly.
    Application::SetCloseHandler([self = Ref(this)] {
        if (self)
            self->Close();
        else
            Application::Quit();
    });
}

void EngineSharedLogic::Close() {
    // False means that the game goes on for now.
    if (!_owner->SaveToQuit())
        return;
    _savedToClose = Time::FrameCount();
    Application::Quit();
}

void EngineSharedLogic::OnApplicationQuit() {
    // Closing in frame 500 and quitting in frame 500 saves once; quitting in a later frame saves
    // again. Without a close the optional is empty, which equals no frame, so the save runs.
    if (_savedToClose != Time::FrameCount())
        Save();
}

void EngineSharedLogic::OnStart() {
    if (_owner)
        _owner->Start();
}

void EngineSharedLogic::OnUpdate() {
    if (_owner)
        _owner->Update(Time::DeltaTime());
}

void EngineSharedLogic::OnApplicationPause(bool paused) {
    if (paused)
        Save();
}

SharedLogicCore& GetCore() {
    // Creating the instance runs `OnAwake`, which fills `lastOwner`.
    if (!*lastOwner)
        EngineSharedLogic::Instance();
    return CoreOf(*lastOwner);
}

int PlayerLevel() {
    return GetModule<ExperienceModule>().GetLvl();
}

}  // namespace Core
