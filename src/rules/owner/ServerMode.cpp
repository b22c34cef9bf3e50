/*
 * Runs the game against a save that lives on a server. Updates poll the network, and the first one
 * to find a connection starts a chain of requests, each sent from the answer to the one before,
 * that ends in a built core. Saving writes a local delta against the document the server is known
 * to hold, then uploads if it can. The next start applies that delta only if the server still
 * holds that document. The owner's CanSave flag gates saving and is off while registration and
 * loading are under way.
 */
#include "rules/owner/ServerMode.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "core/Host.h"
#include "core/SharedTime.h"
#include "core/delta/BinaryPatchUtility.h"
#include "core/network/SocialManager.h"
#include "formats/Serializer.h"
#include "rules/ConcreteSLCreater.h"

namespace ConcreteSharedLogic {

using namespace Networking;

namespace {

ISocialNetwork& Social() {
    return **SocialManager::ISocial;
}

/// A new game for an empty document.
std::unique_ptr<SharedLogicCore> BuildCore(const Bytes& document) {
    auto core =
        ConcreteSLCreater::CreateNewSharedLogic(document.empty() ? std::nullopt : std::optional<ByteView>(document));
    core->CheckSavedStates();
    return core;
}

}  // namespace

template <typename F>
auto ServerMode::WhileAlive(F function) {
    // The token is tested when the call comes, not when the wrapper is made, so the function's raw
    // `this` is not used after the object has gone.
    return [alive = Token(), function](auto... arguments) {
        if (!alive.expired())
            function(arguments...);
    };
}

ServerMode::ServerMode(SharedLogicOwner& owner, IOwnerHost& host, NetworkConfig config)
    : _owner(owner),
      _host(host),
      _tokens(host),
      _deltaFile(host.DataFolder() / "localData.d"),
      _network(std::make_shared<NetworkManager>(host, std::move(config))) {
    // Stops later saves at their first check, before even the delta is written.
    _network->Processor.OnSavingRefused.Add(*this, [this] { _owner.CanSave = false; });
}

void ServerMode::Start() {
    // This handler is kept outside the object and can outlive it, hence the wrapper.
    SharedTime::UnsyncTimeDetect = WhileAlive([this] {
        _owner.CanSave = false;
        _host.ShowDialog(LocalizedDialog("time_bug_title", "time_bug_description", "ok_key", QuitAction()));
    });
    _owner.InfoStatus = "Connecting To Server";
    // Set here alone, so a reconnection later does not run the start-up chain again.
    _awaitingFirstConnection = true;
    _network->Init();
}

void ServerMode::Update(float deltaTime) {
    // Flips on each call, so the network is polled on the first, third and fifth update and not on
    // those between.
    _needUpdate = !_needUpdate;
    // The local copy keeps the manager alive until PollEvents returns, even if FailInitializing
    // resets the member during it.
    if (const auto network = _network; _needUpdate && GetConnectionState() != ConnectionState::Disconnected)
        network->PollEvents();

    if (!IsConnected()) {
        // Adds up only while there is a manager: two offline updates of 0.5 give 1.0, while after
        // a failed start-up it stays 0.
        _withoutInternetTime = _network ? _withoutInternetTime + deltaTime : 0;
        return;
    }
    _host.SetTimeScale(1);
    _withoutInternetTime = 0;
    if (std::exchange(_awaitingFirstConnection, false))
        OnFirstConnected();
}

ConnectionState ServerMode::GetConnectionState() const {
    return _network ? _network->GetConnectionState() : ConnectionState::Disconnected;
}

void ServerMode::SetServerIpAndPort() {
    if (_network)
        _network->Config.ReadAddress(_host.DataFolder() / "serverConfigProd.json");
}

CmdRequest ServerMode::MakeRequest(CommandsCodes command, Bytes data) const {
    // The token is read when the request is built, so a request that needs a new token must be
    // made after SetToken.
    return CmdRequest::Init(command, _tokens.Token(), NetworkManager::Version, std::move(data));
}

void ServerMode::Send(const CmdRequest& request, Callback onSuccess, ErrorHandler onError) {
    if (!onError) {
        // Copies the command out, as the handler may run after the caller's request is gone.
        onError = [this, command = request.Command](ResponseStatus status) {
            const CommandResponseException error(command, status);
            ShowServerInteractionError(&error);
        };
    }
    // The connection can go while a dialog waits for the player.
    if (!IsConnected())
        return onError(ResponseStatus::NetworkError);

    // The channel hands a refused request to its callback too.
    const auto refused = std::make_shared<bool>(false);
    _network->Send(
        request,
        [refused, onSuccess = std::move(onSuccess)](const Bytes& data) {
            // Both lambdas share one flag, so a refusal has to reach the error handler first for
            // this test to stop the callback.
            if (!*refused)
                onSuccess(data);
        },
        [refused, onError = std::move(onError)](ResponseStatus status) {
            *refused = true;
            onError(status);
        });
}

void ServerMode::OnFirstConnected() {
    Log::Info("Server Connected ");
    // Either way the chain goes on to the clock: directly, or once the player has signed in or
    // chosen to skip.
    if (_host.GetPreferenceInt(SharedLogicOwner::IsSocialConnected) == 1 && !Social().IsAuthenticated())
        TryConnectGP();
    else
        SendSynchTime(false);
}

void ServerMode::TryConnectGP() {
    Social().Authenticate(WhileAlive([this](bool success) {
        if (success)
            return SendSynchTime(false);
        OwnerDialog dialog =
            LocalizedDialog("gp_failed_title", "gp_failed_desc", "repeat", WhileAlive([this] { TryConnectGP(); }));
        dialog.noButtonName = Host().Localize("skip");
        dialog.noAction = WhileAlive([this] { SendSynchTime(false); });
        // After "repeat" the previous dialog is still closing, and would swallow this one.
        _host.DestroyCurrentDialog();
        _host.ShowDialog(std::move(dialog));
    }));
}

void ServerMode::SendSynchTime(bool fullReloadIfFail) {
    _owner.InfoStatus = "Syncing time";
    Log::Info(_owner.InfoStatus);
    const CmdRequest request = MakeRequest(CommandsCodes::DateTimeSync);
    // The request's own time travels with the callback, because SyncTime takes it together with
    // the answer.
    Send(request, [this, time = request.Time, fullReloadIfFail](const Bytes& data) {
        SynchRequestHandler(data, time, fullReloadIfFail);
    });
}

void ServerMode::SynchRequestHandler(const Bytes& data, int64_t time, bool fullReloadIfFail) {
    // An empty answer gets one more try, with a new request and that request's time. A second
    // empty answer reloads the game only if the flag asks for it.
    if (!data.empty())
        return SynchTime(data, time);

    Log::Info("Syncing time [last]");
    const CmdRequest request = MakeRequest(CommandsCodes::DateTimeSync);
    Send(request, [this, secondTime = request.Time, fullReloadIfFail](const Bytes& secondData) {
        if (!secondData.empty())
            SynchTime(secondData, secondTime);
        else if (fullReloadIfFail)
            _host.FullReload();
    });
}

void ServerMode::SynchTime(const Bytes& data, int64_t time) {
    Log::Info("Time synced");
    SharedTime::SyncTime(data, time);
    Log::Info("Network Registration");
    _owner.InfoStatus = "Receiving player data";

    const Callback initialize = [this](const Bytes& document) { InitializeWithSave(document); };
    // A first registration only obtains the token; the second is made with it.
    const Callback recreateToken = [this, initialize](const Bytes& /*document*/) { RegisterAndLoad(initialize); };
    // Without a token the requests are Registration, LoadData, Registration, LoadData, and only
    // then is the game initialized; with one, a single pair is enough. The first document loaded
    // on the longer way is ignored.
    RegisterAndLoad(_tokens.Token().empty() ? recreateToken : initialize);
}

void ServerMode::RegisterAndLoad(const Callback& callback) {
    Log::Info("StartRegistration");
    // InitializeWithSave turns saving on again, as does CompareWithServer when it has nothing to
    // compare. A refusal on the way leaves it off.
    _owner.CanSave = false;
    // The social id goes along only when there is a token already, so on a first start it is the
    // second registration that can carry it.
    const bool withAccount = Social().IsAuthenticated() && !_tokens.Token().empty();
    Bytes registration = CmdRegistrationData::CreateData(_host.DeviceId(), withAccount ? Social().GetId() : "");
    Send(MakeRequest(CommandsCodes::Registration, std::move(registration)), [this, callback](const Bytes& token) {
        Log::Info("Registration done , loading save");
        // Must come before Load, whose request carries the token.
        _tokens.SetToken({token.begin(), token.end()});
        Load(callback);
    });
}

void ServerMode::Load(const Callback& callback) {
    Send(
        MakeRequest(CommandsCodes::LoadData), [this, callback](const Bytes& data) { CheckHash(data, callback); },
        [this, callback](ResponseStatus status) {
            // A player without a save is no error: the empty document goes down the same path and
            // becomes a new game.
            if (status == ResponseStatus::NoSaveData)
                return CheckHash({}, callback);
            const CommandResponseException error(CommandsCodes::LoadData, status);
            ShowServerInteractionError(&error);
        });
}

void ServerMode::CheckHash(const Bytes& bytes, const Callback& callback) {
    Log::Info("check hash for data of lenght {0}", bytes.size());
    // Nothing came, so there is no envelope to decode and no hash to compare.
    if (bytes.empty())
        return callback(bytes);

    StructSaveData save;
    try {
        save = Serializer::Deserialize<StructSaveData>(bytes);
    } catch (const FormatError& error) {
        ShowServerInteractionError(&error);
        return Log::Error("Server load data hash check failed : {0}", error.what());
    }
    if (HashHelper::ComputeHash(save.DataByteArray) != save.DataHash) {
        ShowServerInteractionError(nullptr);
        return Log::Error("Server load data hash check failed : bad hash");
    }
    // Passes on the inner document without its envelope. The call stands outside the try block, so
    // a FormatError raised while the core is built is not taken for a damaged envelope.
    callback(save.DataByteArray);
}

void ServerMode::InitializeWithSave(const Bytes& data) {
    Log::Info("Initializing logic with save length {0}", data.size());
    _owner.InfoStatus = "Initializing game from save";
    // Keeps the server's bytes, not the patched ones, because the next delta must be made against
    // what the server holds.
    _lastSendedData = data;
    const Bytes document = ApplyLocalDelta(data);
    try {
        _owner.SharedLogic = BuildCore(document);
    } catch (const std::exception& error) {
        FailInitializing(error);
        // The dialog is already up and the network dropped; rethrowing also keeps the lines below
        // from marking the game as initialized.
        throw;
    }
    _owner.IsInitialized = true;
    _owner.CanSave = true;
    // Comes last, so that whatever it calls finds the core in place and saving allowed.
    _owner.OnSlInitialized();
}

Bytes ServerMode::ApplyLocalDelta(const Bytes& data) {
    const std::optional<SaveDeltaStruct> delta = _deltaFile.SaveDelta();
    // The delta fits one document only. If it was made against A and the server still holds A, the
    // offline progress comes back; if the server now holds B, the hashes differ and B is used as
    // it is.
    const bool fits = delta && delta->HashAppliedTo == HashHelper::ComputeHash(data);
    if (!fits) {
        Log::Info("sdelta {0} {1}", !delta, fits);
        return data;
    }

    _owner.InfoStatus = "Applying local delta";
    try {
        Bytes patched = BinaryPatchUtility::Apply(data, delta->Data);
        // A patch can apply without error and still give no usable save, so the result is checked
        // too. Either failure falls back to the server's document.
        if (ConcreteSLCreater::CheckIsCorrect(patched)) {
            Log::Info("Patch succesfull aplied");
            return patched;
        }
        Log::Error("Patch is invalid");
    } catch (const PatchError& error) {
        Log::Error("Failed to apply batch {0}", error.what());
    }
    return data;
}

void ServerMode::FailInitializing(const std::exception& error) {
    _owner.InfoStatus = Format("Initializing failed {0}", Utf8::Prefix(error.what(), 10));
    _owner.CanSave = false;
    // From here on the state reads as disconnected: updates no longer poll, and nothing more can
    // be sent.
    _network.reset();
    if (dynamic_cast<const DeprecatedClientExcepton*>(&error)) {
        _host.ShowDialog(LocalizedDialog("deprecated_cient_title", "deprecated_cient_description", "go_store",
                                         [host = &_host] { host->OpenStorePage(); }));
    } else {
        _host.ShowDialog({Host().Localize("ERROR"), error.what(), Host().Localize("Quit"), QuitAction()});
    }
}

void ServerMode::Save() {
    if (!_owner.CanSave)
        return;
    // The delta is written before the connection is looked at, so progress made offline or during
    // an upload is kept on the device.
    if (_owner.IsInitialized) {
        _owner.SharedLogic->UpdateSerializedState();
        _deltaFile.CreateNewDelta(_lastSendedData, _owner.SharedLogic->SerializedState());
    }
    // One upload at a time. What changed meanwhile is in the delta, and goes to the server with a
    // save made after the answer.
    if (_saveInProgress)
        return;

    if (!IsConnected() || !_owner.IsInitialized)
        Log::Warning("Try to save without internet");
    else if (_owner.SharedLogic->SerializesHash() == _lastSendedHash)
        Log::Info("not need to send save nothing change..");
    else
        Upload();
}

void ServerMode::Upload() {
    const SharedLogicCore& core = *_owner.SharedLogic;
    Log::Info("Sending save, length is {0}", core.SerializedState().size());
    // Set before Send, which may call the error handler at once when the connection is gone; set
    // afterwards, the flag would stay on and block every later upload.
    _saveInProgress = true;
    Send(
        MakeRequest(CommandsCodes::SaveData, core.SerialisedUserData()),
        [this, document = core.SerializedState(), hash = core.SerializesHash()](const Bytes& /*answer*/) {
            // These are the copies taken when the request was made, as the live core may have
            // moved on. If hash 5 was sent and the core is now at 6, 5 is recorded and the delta
            // is rewritten to lead from the sent document to the live one.
            _lastSendedData = document;
            _lastSendedHash = hash;
            _saveInProgress = false;
            Log::Info("Save done");
            // A save made meanwhile lies in a delta against the document that the server has just replaced.
            if (const SharedLogicCore& live = *_owner.SharedLogic; live.SerializesHash() != hash)
                _deltaFile.CreateNewDelta(_lastSendedData, live.SerializedState());
        },
        [this](ResponseStatus /*status*/) { _saveInProgress = false; });
}

void ServerMode::DeleteSave() {
    if (!IsConnected())
        return;
    OwnerDialog dialog = LocalizedDialog("delete_save_title", "delete_save_description", "yes_button_key",
                                         WhileAlive([this] { ResetOnServer(); }));
    dialog.noButtonName = Host().Localize("no_button_key");
    dialog.noAction = WhileAlive([this] { _owner.CanSave = true; });
    _host.ShowDialog(std::move(dialog));
}

void ServerMode::ResetOnServer() {
    // Keeps a save of the old progress from being uploaded over the new game.
    _owner.CanSave = false;
    // Progress is deleted by overwriting it: the server is sent the data of a fresh game.
    const Bytes newGame = ConcreteSLCreater::CreateNewSharedLogic()->SerialisedUserData();
    Send(MakeRequest(CommandsCodes::SaveData, newGame), [this](const Bytes& /*answer*/) {
        // The token and the delta go only once the server has accepted the new game, so a refusal
        // leaves them in place.
        _tokens.Reset();
        _deltaFile.DeleteCurrDelta();
        _host.Quit();
    });
}

void ServerMode::ProceedSocialConnection() {
    Log::Info("Procceding social conntection in sl");
    CompareWithServer(true);
}

void ServerMode::ProceedSocialSignOut() {
    Log::Info("Procceding social conntection sing out");
    CompareWithServer(false);
}

void ServerMode::CompareWithServer(bool connectionToGP) {
    RegisterAndLoad([this, connectionToGP](const Bytes& loadedData) {
        Log::Info("Comparing versions");
        // The token may now name another account, which holds another document.
        _lastSendedData = loadedData;
        // Forgets the last upload, whose hash says nothing about this account's document, and
        // would otherwise let Save skip an unchanged game.
        _lastSendedHash = 0;
        // With no save on the account, or no core to set against it, the running game simply goes
        // on. Otherwise saving stays off while the host shows both, and the core built from the
        // loaded data lives only for that call.
        if (loadedData.empty() || !_owner.SharedLogic)
            _owner.CanSave = true;
        else
            _host.ShowSaveDifference(*_owner.SharedLogic, *BuildCore(loadedData), connectionToGP);
    });
}

void ServerMode::ShowServerInteractionError(const std::exception* error) {
    OwnerDialog dialog = LocalizedDialog("server_interaction_error_title", "server_interaction_error_description",
                                         "ok_key", QuitAction());
    // Null stands for a failure without an exception, such as a hash that does not match.
    if (error)
        dialog.description += Format("\n{0}", error->what());
    _host.ShowDialog(std::move(dialog));
}

std::function<void()> ServerMode::QuitAction() const {
    // Captures the host and not this object, so the button still works after the server mode is
    // gone.
    return [host = &_host] { host->Quit(); };
}

}  // namespace ConcreteSharedLogic
