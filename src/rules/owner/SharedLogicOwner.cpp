#include "rules/owner/SharedLogicOwner.h"

#include "base/DamagedFile.h"
#include "base/Log.h"
#include "core/Host.h"
#include "core/SharedTime.h"
#include "rules/ConcreteSLCreater.h"
#include "rules/definitions/Definitions.h"
#include "rules/owner/ServerMode.h"

namespace ConcreteSharedLogic {

SharedLogicOwner::SharedLogicOwner(IOwnerHost& host, std::optional<Networking::NetworkConfig> server) : _host(host) {
    _host.SetTimeScale(1);
    SharedTime::UseLocalState = !server;
    if (server)
        _server = std::make_unique<ServerMode>(*this, host, std::move(*server));
    else
        InitializeLocal();
}

SharedLogicOwner::~SharedLogicOwner() = default;

void SharedLogicOwner::InitializeLocal() {
    // Loading a save reads the game data. Broken data must stop the game here, and not be taken for a damaged save.
    Definitions::ItemsHashMap();

    try {
        const std::optional<Bytes> saved = Files::Read(GetSavePath());
        SharedLogic = ConcreteSLCreater::CreateNewSharedLogic(saved);
        SharedLogic->CheckSavedStates();
    } catch (const DamagedFile&) {
        throw;  // the game's own data, and no fault of the save's
    } catch (const std::exception& error) {
        Log::Error("The save cannot be used, so a new game starts: {0}", error.what());
        _loadProblem =
            dynamic_cast<const DeprecatedClientExcepton*>(&error) ? LoadProblem::Newer : LoadProblem::Damaged;
        _unusableSaveInPlace = true;
        SetSaveAside();
        SharedLogic = ConcreteSLCreater::CreateNewSharedLogic();
    }
    IsInitialized = true;
}

void SharedLogicOwner::SetSaveAside() {
    try {
        const auto kept = Files::SetAside(GetSavePath(), _loadProblem == LoadProblem::Newer ? "newer" : "damaged");
        _unusableSaveInPlace = false;
        Log::Warning("The old save is kept as {0}", kept.string());
    } catch (const std::exception& error) {
        Log::Error("The old save cannot be set aside, and nothing is saved until it can: {0}", error.what());
    }
}

void SharedLogicOwner::ReportSetAsideSave() {
    if (_loadProblem == LoadProblem::None || _loadProblemReported)
        return;
    const bool newer = _loadProblem == LoadProblem::Newer;
    const char* title = newer ? "save_newer_title" : "save_damaged_title";
    const char* description = newer ? "save_newer_description" : "save_damaged_description";
    _loadProblemReported = _host.ShowDialog(LocalizedDialog(title, description, "ok_key", [] {}));
}

// One message for the save and the preferences alike, for they fail together when the device is full.
void SharedLogicOwner::ReportUnsaved() {
    if (!_saveFailed && !_host.PreferencesUnsaved()) {
        _unsavedReported = false;
        return;
    }
    if (_unsavedReported)
        return;
    _unsavedReported =
        _host.ShowDialog(LocalizedDialog("save_failed_title", "save_failed_description", "ok_key", [] {}));
    if (_unsavedReported)
        Log::Warning("The player is told that the game cannot be saved");
}

void SharedLogicOwner::Start() {
    if (_server)
        _server->Start();
    else
        Log::Info("Local initialization done");
}

void SharedLogicOwner::Update(float deltaTime) {
    if (_server)
        _server->Update(deltaTime);
    ReportUnsaved();
}

void SharedLogicOwner::Save() {
    try {
        if (_server)
            _server->Save();
        else
            SaveLocal();
        _saveFailed = false;
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved: {0}", error.what());
        // The server mode's failures are the connection's, which it reports itself.
        _saveFailed = !_server;
    }
}

bool SharedLogicOwner::SaveToQuit() {
    Save();
    if (!_saveFailed && !_host.PreferencesUnsaved())
        return true;
    _host.DestroyCurrentDialog();
    _unsavedReported = _host.ShowDialog(QuitUnsavedQuestion(_host));
    if (_unsavedReported)
        Log::Warning("The player is asked whether to quit although the game cannot be saved");
    // A game that cannot ask ends, rather than keep a window open that does not close.
    return !_unsavedReported;
}

OwnerDialog SharedLogicOwner::QuitUnsavedQuestion(IOwnerHost& host) {
    return {.title = Host().Localize("quit_unsaved_title"),
            .description = Host().Localize("quit_unsaved_description"),
            .yesButtonName = Host().Localize("quit_unsaved_quit"),
            .yesAction = [&host] { host.Quit(); },
            .noButtonName = Host().Localize("quit_unsaved_back"),
            .noAction = [] {}};
}

void SharedLogicOwner::SaveLocal() {
    if (!SharedLogic || _progressDeleted)
        return;
    if (_unusableSaveInPlace)
        SetSaveAside();
    if (_unusableSaveInPlace)
        throw std::runtime_error("the unusable save is still in its place");
    SharedLogic->UpdateSerializedState();
    Files::WriteDurably(GetSavePath(), SharedLogic->SerializedState());
}

void SharedLogicOwner::DeleteSave() {
    Log::Info("Deleting save");
    if (_server)
        return _server->DeleteSave();
    DeleteLocalSave();
    _progressDeleted = true;
    _host.FullReload();
}

void SharedLogicOwner::DeleteLocalSave() const {
    PrintSavePath();
    std::filesystem::remove(GetSavePath());
}

std::filesystem::path SharedLogicOwner::GetSavePath() const {
    return _host.DataFolder() / "save.bin";
}

void SharedLogicOwner::PrintSavePath() const {
    Log::Info(GetSavePath().string());
}

Networking::ConnectionState SharedLogicOwner::GetConnectionState() const {
    return _server ? _server->GetConnectionState() : Networking::ConnectionState::Disconnected;
}

float SharedLogicOwner::WithoutInternetTime() const {
    return _server ? _server->WithoutInternetTime() : 0;
}

void SharedLogicOwner::ProceedSocialConnection() {
    if (_server)
        _server->ProceedSocialConnection();
}

void SharedLogicOwner::ProceedSocialSignOut() {
    if (_server)
        _server->ProceedSocialSignOut();
}

void SharedLogicOwner::SetServerIpAndPort() {
    if (_server)
        _server->SetServerIpAndPort();
}

}  // namespace ConcreteSharedLogic
