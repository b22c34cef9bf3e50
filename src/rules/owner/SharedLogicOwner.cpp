#include "rules/owner/SharedLogicOwner.h"

#include "base/DamagedFile.h"
#include "base/Log.h"
#include "base/Text.h"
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

namespace {

/// The core of a save file, or none when there is none. Raises what makes the file unusable.
std::unique_ptr<SharedLogicCore> Load(const std::filesystem::path& file) {
    const Files::Reading<Bytes> saved = Files::ReadAtMost(file, SharedLogicOwner::LargestSave);
    switch (saved.outcome) {
    case Files::ReadOutcome::Missing: return nullptr;
    case Files::ReadOutcome::NotAFile: throw std::runtime_error("it is no regular file");
    case Files::ReadOutcome::TooLarge: throw std::runtime_error("it is larger than any save");
    case Files::ReadOutcome::Read: break;
    }
    std::unique_ptr<SharedLogicCore> core = ConcreteSLCreater::CreateNewSharedLogic(saved.content);
    core->CheckSavedStates();
    return core;
}

/// The key of the text that tells why a write failed: "<stem>_description" blames a full device, the others what they
/// name.
std::string FailureDescription(std::string_view stem, std::error_code error) {
    switch (Files::FailureOf(error)) {
    case Files::WriteFailure::NoSpace: return Format("{0}_description", stem);
    case Files::WriteFailure::NotAllowed: return Format("{0}_not_allowed_description", stem);
    case Files::WriteFailure::Held: return Format("{0}_held_description", stem);
    case Files::WriteFailure::Other: break;
    }
    return Format("{0}_other_description", stem);
}

}  // namespace

void SharedLogicOwner::InitializeLocal() {
    // Loading a save reads the game data. Broken data must stop the game here, and not be taken for a damaged save.
    Definitions::ItemsHashMap();

    LoadProblem last = LoadProblem::None, previous = LoadProblem::None;
    SharedLogic = LoadOrSetAside(GetSavePath(), last);
    bool fromPrevious = false;
    // A save from a newer version is whole: going on from an older one would split the player's progress in two.
    if (!SharedLogic && last != LoadProblem::Newer) {
        SharedLogic = LoadOrSetAside(GetPreviousSavePath(), previous);
        fromPrevious = SharedLogic != nullptr;
        if (fromPrevious && last == LoadProblem::None)
            Log::Warning("There is no save.bin beside the previous save, so the game goes on from that one");
        else if (fromPrevious)
            Log::Warning("The game goes on from the previous save");
    }
    if (SharedLogic) {
        _loadProblem = !fromPrevious               ? LoadProblem::None
                       : last == LoadProblem::None ? LoadProblem::Missing
                                                   : LoadProblem::Restored;
    } else {
        _loadProblem = last != LoadProblem::None ? last : previous;
        if (_loadProblem != LoadProblem::None)
            Log::Warning("No save can be used, so a new game starts");
        SharedLogic = ConcreteSLCreater::CreateNewSharedLogic();
    }
    try {
        SetAside();
    } catch (const std::exception& error) {
        Log::Error("An unusable save cannot be set aside, and nothing is saved until it can: {0}", error.what());
    }
    IsInitialized = true;
}

std::unique_ptr<SharedLogicCore> SharedLogicOwner::LoadOrSetAside(const std::filesystem::path& file,
                                                                  LoadProblem& problem) {
    try {
        return Load(file);
    } catch (const DamagedFile&) {
        throw;  // the game's own data, and no fault of the save's
    } catch (const std::exception& error) {
        Log::Error("The save cannot be used: {0}: {1}", file.filename().string(), error.what());
        const bool newer = dynamic_cast<const DeprecatedClientExcepton*>(&error);
        problem = newer ? LoadProblem::Newer : LoadProblem::Damaged;
        _toSetAside.emplace_back(file, newer ? "newer" : "damaged");
        return nullptr;
    }
}

void SharedLogicOwner::SetAside() {
    while (!_toSetAside.empty()) {
        const auto& [file, label] = _toSetAside.front();
        Log::Warning("The unusable save is kept as {0}", Files::SetAside(file, label).string());
        _toSetAside.erase(_toSetAside.begin());
    }
}

void SharedLogicOwner::ReportSetAsideSave() {
    if (_loadProblem == LoadProblem::None || _loadProblemReported)
        return;
    const auto [title, description] = [&]() -> std::pair<const char*, const char*> {
        switch (_loadProblem) {
        case LoadProblem::Newer: return {"save_newer_title", "save_newer_description"};
        case LoadProblem::Restored: return {"save_restored_title", "save_restored_description"};
        case LoadProblem::Missing: return {"save_restored_title", "save_missing_description"};
        default: return {"save_damaged_title", "save_damaged_description"};
        }
    }();
    _loadProblemReported = _host.ShowDialog(LocalizedDialog(title, description, "ok_key", [] {}));
}

// One message for the save and the preferences alike, for they fail together when the device is full. It says why
// the save failed, or else why the preferences did.
void SharedLogicOwner::ReportUnsaved() {
    const std::error_code error = _saveError ? _saveError : _host.PreferencesWriteError();
    if (!error) {
        _unsavedReported = false;
        return;
    }
    if (_unsavedReported)
        return;
    _unsavedReported = _host.ShowDialog(
        LocalizedDialog("save_failed_title", FailureDescription("save_failed", error), "ok_key", [] {}));
    if (_unsavedReported)
        Log::Warning("The player is told that the game cannot be saved: {0}", error.message());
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
        _saveError.clear();
    } catch (const std::exception& error) {
        Log::Error("The game could not be saved: {0}", error.what());
        // The server mode's failures are the connection's, which it reports itself.
        if (!_server) {
            const auto* system = dynamic_cast<const std::system_error*>(&error);
            _saveError = system ? system->code() : std::make_error_code(std::errc::io_error);
        }
    }
}

bool SharedLogicOwner::SaveToQuit() {
    Save();
    if (!_saveError && !_host.PreferencesWriteError())
        return true;
    _host.DestroyCurrentDialog();
    _unsavedReported =
        _host.ShowDialog(QuitUnsavedQuestion(_host, _saveError ? _saveError : _host.PreferencesWriteError()));
    if (_unsavedReported)
        Log::Warning("The player is asked whether to quit although the game cannot be saved");
    // A game that cannot ask ends, rather than keep a window open that does not close.
    return !_unsavedReported;
}

OwnerDialog SharedLogicOwner::QuitUnsavedQuestion(IOwnerHost& host, std::error_code error) {
    return {.title = Host().Localize("quit_unsaved_title"),
            .description = Host().Localize(FailureDescription("quit_unsaved", error)),
            .yesButtonName = Host().Localize("quit_unsaved_quit"),
            .yesAction = [&host] { host.Quit(); },
            .noButtonName = Host().Localize("quit_unsaved_back"),
            .noAction = [] {}};
}

void SharedLogicOwner::SaveLocal() {
    if (!SharedLogic || _progressDeleted)
        return;
    SetAside();
    SharedLogic->UpdateSerializedState();
    Files::WriteDurablyKeepingPrevious(GetSavePath(), GetPreviousSavePath(), SharedLogic->SerializedState());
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
    // The previous first: a stop between the two then leaves the last save alone, which is told of at no start.
    std::filesystem::remove(GetPreviousSavePath());
    std::filesystem::remove(GetSavePath());
}

std::filesystem::path SharedLogicOwner::GetSavePath() const {
    return _host.DataFolder() / "save.bin";
}

std::filesystem::path SharedLogicOwner::GetPreviousSavePath() const {
    return _host.DataFolder() / "save.bin.previous";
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
