#pragma once

#include <memory>

#include "core/network/CommandProcessor.h"
#include "core/network/ConnectionState.h"
#include "core/network/NetworkConfig.h"

namespace Networking {

/// The channel to the game server: one reliable, ordered connection over ENet.
///
/// Everything that comes from the network happens inside `PollEvents`, changes of the connection's state included.
/// When the connection is lost, the pending requests are abandoned and a new attempt starts at once.
class NetworkManager {
public:
    /// Of the protocol.
    static constexpr int16_t Version = 5;

    NetworkManager(IOwnerHost& host, NetworkConfig config);
    ~NetworkManager();

    /// Connects to the configured server, or to the one that "serverconfig.json" in the data folder names.
    void Init();
    void PollEvents();
    /// Raises an error unless connected.
    void Send(const CmdRequest& data, CommandProcessor::Callback callback,
              CommandProcessor::ErrorHandler errorCallback = {});

    ConnectionState GetConnectionState() const { return _state; }
    bool IsConnected() const { return _state == ConnectionState::Connected; }
    /// One way, in milliseconds.
    int Latency() const { return _latency; }

    NetworkConfig Config;
    CommandProcessor Processor;

    Signal<> OnDisconnected;
    /// With the socket's error code.
    Signal<int> OnError;
    /// A message did not decode, nobody waited for it, or its callback raised an error.
    Signal<const std::string&> OnCommandFail;

private:
    struct Transport;

    NetworkConfig ChooseServer() const;
    void OnPeerConnected();
    void OnPeerDisconnected();
    void OnNetworkError(int code);
    void OnNetworkReceive(ByteView message);

    IOwnerHost& _host;
    std::unique_ptr<Transport> _transport;
    ConnectionState _state = ConnectionState::Disconnected;
    int _latency = 0;
};

}  // namespace Networking
