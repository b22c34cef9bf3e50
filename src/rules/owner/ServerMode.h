#pragma once

#include "core/delta/SaveDeltaFile.h"
#include "core/network/NetworkManager.h"
#include "core/network/TokenManager.h"
#include "rules/owner/SharedLogicOwner.h"

namespace ConcreteSharedLogic {

/// The owner's work when the save lives on a game server.
///
/// Starting up goes: connect, sign in if the player did before, synchronise the clock, register (twice without a
/// token), load, apply the local delta, build the core. From then on every save rewrites the delta file and, when the
/// connection is up and no upload is pending, sends the document. A request that the server refuses ends its flow.
class ServerMode : public Owner {
public:
    ServerMode(SharedLogicOwner& owner, IOwnerHost& host, Networking::NetworkConfig config);

    void Start();
    void Update(float deltaTime);
    void Save();
    void DeleteSave();
    void ProceedSocialConnection();
    void ProceedSocialSignOut();
    void SetServerIpAndPort();

    Networking::ConnectionState GetConnectionState() const;
    float WithoutInternetTime() const { return _withoutInternetTime; }

private:
    using Callback = Networking::CommandProcessor::Callback;
    using ErrorHandler = Networking::CommandProcessor::ErrorHandler;

    bool IsConnected() const { return _network && _network->IsConnected(); }
    Networking::CmdRequest MakeRequest(Networking::CommandsCodes command, Bytes data = {}) const;
    /// Exactly one of the two is called. Without a handler, an error shows the server-error dialog.
    void Send(const Networking::CmdRequest& request, Callback onSuccess, ErrorHandler onError = {});
    /// For what dialogs and outside services call back: does nothing once this object is gone.
    template <typename F>
    auto WhileAlive(F function);

    void OnFirstConnected();
    void TryConnectGP();
    void SendSynchTime(bool fullReloadIfFail);
    void SynchRequestHandler(const Bytes& data, int64_t time, bool fullReloadIfFail);
    void SynchTime(const Bytes& data, int64_t time);
    void RegisterAndLoad(const Callback& callback);
    void Load(const Callback& callback);
    void CheckHash(const Bytes& bytes, const Callback& callback);
    void InitializeWithSave(const Bytes& data);
    Bytes ApplyLocalDelta(const Bytes& data);
    void FailInitializing(const std::exception& error);

    void Upload();
    void ResetOnServer();
    void CompareWithServer(bool connectionToGP);
    void ShowServerInteractionError(const std::exception* error);
    std::function<void()> QuitAction() const;

    SharedLogicOwner& _owner;
    IOwnerHost& _host;
    Networking::TokenManager _tokens;
    SaveDeltaFile _deltaFile;
    /// Shared with a poll under way, inside which a failed start-up drops it.
    std::shared_ptr<Networking::NetworkManager> _network;

    bool _awaitingFirstConnection = false;
    bool _needUpdate = false;
    float _withoutInternetTime = 0;

    Bytes _lastSendedData;  ///< the document that the server is known to hold
    int32_t _lastSendedHash = 0;
    bool _saveInProgress = false;
};

}  // namespace ConcreteSharedLogic
