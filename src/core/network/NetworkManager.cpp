/*
 * Runs the client's end of the ENet channel. Init drops the old peer, fails the pending requests
 * and starts a new attempt; PollEvents then carries the state to Connected or, on a loss, back
 * through Init. Send registers the handlers with Processor before the packet leaves, and a
 * received message goes to Processor to find them. All of this shares the single peer in
 * Transport, which is replaced on every reconnect.
 */
#include "core/network/NetworkManager.h"

#include <enet/enet.h>

#include <cerrno>

#include "base/Log.h"
#include "formats/Serializer.h"

namespace Networking {

namespace {

constexpr uint32_t PingIntervalMs = 2000;
constexpr uint32_t MaxConnectAttempts = 45;
/// ENet paces its own retries, so the attempts are granted as time.
constexpr uint32_t ConnectTimeoutMs = MaxConnectAttempts * 500;
constexpr size_t ShortestMessage = 5;

using Packet = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

/// ENet's handshake carries 32 bits, which the key's four letters fill.
uint32_t PackKey(std::string_view key) {
    // The first letter ends in the highest byte: "abcd" becomes 0x61626364. Letters past the
    // fourth are ignored.
    uint32_t packed = 0;
    for (const char letter : key.substr(0, 4))
        packed = packed << 8 | static_cast<uint8_t>(letter);
    return packed;
}

}  // namespace

struct NetworkManager::Transport {
    Transport() {
        // A failed initialisation leaves host null, so the check below covers both failures.
        if (enet_initialize() == 0)
            host = enet_host_create(nullptr, 1, 1, 0, 0);
        if (!host)
            throw std::runtime_error("cannot open a socket for the server channel");
    }

    Transport(const Transport&) = delete;
    Transport& operator=(const Transport&) = delete;

    ~Transport() {
        // The peer belongs to the host, so it has to go before the host is destroyed.
        DropPeer();
        enet_host_destroy(host);
        enet_deinitialize();
    }

    /// Sends what is still queued first.
    void DropPeer() {
        // enet_peer_disconnect_now discards the peer's queues, so the flush must come before it.
        // It also raises no disconnect event, so dropping a peer here does not lead to
        // OnPeerDisconnected.
        enet_host_flush(host);
        if (peer)
            enet_peer_disconnect_now(std::exchange(peer, nullptr), 0);
    }

    ENetHost* host = nullptr;
    ENetPeer* peer = nullptr;
};

NetworkManager::NetworkManager(IOwnerHost& host, NetworkConfig config)
    : Config(std::move(config)), Processor(host), _host(host), _transport(std::make_unique<Transport>()) {}

NetworkManager::~NetworkManager() = default;

NetworkConfig NetworkManager::ChooseServer() const {
    // Works on a copy, so Config keeps its own address, and the file is looked up again at each
    // Init. The connection key comes from Config in either case.
    NetworkConfig server = Config;
    try {
        if (const auto path = _host.DataFolder() / "serverconfig.json"; std::filesystem::exists(path))
            server.ReadAddress(path);
    } catch (const std::exception& error) {
        Log::Error("Failed to deserialize serverconfig.json {0}", error.what());
    }
    return server;
}

void NetworkManager::Init() {
    // The host has room for one peer, so the old one must be released before enet_host_connect can
    // get a slot. The state changes before Flush, so an error handler that calls Send at once gets
    // an exception and not a dead peer.
    _transport->DropPeer();
    _state = ConnectionState::Disconnected;
    Processor.Flush();

    const NetworkConfig server = ChooseServer();
    ENetAddress address{.port = server.ServerPort};
    if (!server.ServerIp.empty() && enet_address_set_host(&address, server.ServerIp.c_str()) == 0)
        _transport->peer = enet_host_connect(_transport->host, &address, 1, PackKey(server.ConnectionKey));
    if (!_transport->peer) {
        Log::Warning("There is no game server at \"{0}\"", server.ServerIp);
        // The state stays Disconnected and no attempt is under way, so another call of Init is
        // needed to try again.
        return;
    }
    enet_peer_ping_interval(_transport->peer, PingIntervalMs);
    // Gives the attempt 45 * 500 = 22500 ms before ENet reports a disconnect. The 0 keeps ENet's
    // default retry limit.
    enet_peer_timeout(_transport->peer, 0, ConnectTimeoutMs, ConnectTimeoutMs);
    _state = ConnectionState::InProgress;
}

void NetworkManager::PollEvents() {
    ENetEvent event{};
    int result = 0;
    // A timeout of 0 makes the call return at once when nothing is waiting. Handlers may run Init
    // inside this loop, so the peer is read afresh for each event.
    while ((result = enet_host_service(_transport->host, &event, 0)) > 0) {
        if (event.type == ENET_EVENT_TYPE_CONNECT && event.peer == _transport->peer) {
            OnPeerConnected();
        } else if (event.type == ENET_EVENT_TYPE_DISCONNECT && event.peer == _transport->peer) {
            OnPeerDisconnected();
        } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
            // Owns the packet, so it is freed even when it came from a peer that is no longer
            // current.
            const Packet packet(event.packet, enet_packet_destroy);
            if (event.peer == _transport->peer)
                OnNetworkReceive({packet->data, packet->dataLength});
        }
    }
    if (result < 0)
        OnNetworkError(errno);
    if (IsConnected())
        _latency = static_cast<int>(_transport->peer->roundTripTime / 2);
}

void NetworkManager::Send(const CmdRequest& data, CommandProcessor::Callback callback,
                          CommandProcessor::ErrorHandler errorCallback) {
    if (!IsConnected())
        throw std::runtime_error("Try to send while not connected");

    // Encoding comes first, so a failure there leaves no handler registered.
    const Bytes message = Serializer::Serialize(data);
    Processor.AddCallBack(data.Time, std::move(callback));
    if (errorCallback)
        Processor.AddErrorHandler(data.Time, std::move(errorCallback));

    ENetPacket* packet = enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE);
    // ENet owns a packet that it accepts. It refuses one on a connection that has just been lost, which the next poll
    // reports, failing this request with the others.
    if (packet && enet_peer_send(_transport->peer, 0, packet) != 0)
        enet_packet_destroy(packet);
    // At once: the save on quitting is not followed by another poll.
    enet_host_flush(_transport->host);
}

void NetworkManager::OnPeerConnected() {
    Log::Info("SuccesfullConnected");
    // Zeros restore ENet's default timeouts in place of the long one that Init set for connecting.
    enet_peer_timeout(_transport->peer, 0, 0, 0);
    _state = ConnectionState::Connected;
}

void NetworkManager::OnPeerDisconnected() {
    // Must be logged before the state changes, since the wording depends on whether the connection
    // had been established.
    Log::Warning("OnPeerDisconnected {0}", IsConnected() ? "ConnectionLost" : "ConnectionFailed");
    // ENet has already reset this peer, so it is forgotten here and DropPeer in Init will not
    // disconnect it again.
    _transport->peer = nullptr;
    _state = ConnectionState::Disconnected;
    OnDisconnected();
    Init();
}

void NetworkManager::OnNetworkError(int code) {
    Log::Warning("socket error{0}", code);
    _state = ConnectionState::Disconnected;
    // Listeners run before Init flushes, so the pending requests have not been failed yet at this
    // point.
    OnError(code);
    Init();
}

void NetworkManager::OnNetworkReceive(ByteView message) {
    // Shorter messages are dropped without a log line or a signal.
    if (message.size() < ShortestMessage)
        return;
    // Exceptions from decoding and from the handlers stop here, so PollEvents goes on to the next
    // event.
    try {
        Processor.Process(Serializer::Deserialize<CmdResponse>(message));
    } catch (const std::exception& error) {
        Log::Error(error.what());
        OnCommandFail(error.what());
    }
}

}  // namespace Networking
