/*
 * Plays the server side of the protocol on the test's own thread: Poll takes ENet events, records
 * each request and hands it to Answer, which builds a response and passes it to Send. Requests and
 * the uploaded save stay in public fields for tests to read, while refusals, emptyClockAnswers and
 * answering are set beforehand to change the replies. Only the latest peer is remembered, so Send
 * and DropClient need a client that connected during an earlier Poll.
 */
#pragma once

#include <enet/enet.h>

#include <map>

#include "core/network/Messages.h"
#include "formats/Serializer.h"

namespace Testing {

/// A game server for one player, on a loopback port, that does its work only when it is polled.
class LoopbackGameServer {
public:
    using Command = Networking::CommandsCodes;

    static constexpr int64_t Clock = 63'800'000'000'000;
    static inline const std::string Token = "secret-token";

    LoopbackGameServer() {
        enet_initialize();
        ENetAddress address{};
        // The port stays 0, so the system picks a free one, and Port reads it back from the host.
        enet_address_set_host_ip(&address, "127.0.0.1");
        _host = enet_host_create(&address, 8, 1, 0, 0);
    }
    LoopbackGameServer(const LoopbackGameServer&) = delete;
    ~LoopbackGameServer() { enet_host_destroy(_host); }

    uint16_t Port() const { return _host->address.port; }

    void Poll() {
        // Waits up to 1 ms for an event and goes on until none comes.
        for (ENetEvent event{}; enet_host_service(_host, &event, 1) > 0;) {
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                _client = event.peer;
                connectionKey = event.data;
            } else if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                requests.push_back(SharedLogic::Serializer::Deserialize<Networking::CmdRequest>(
                    {event.packet->data, event.packet->dataLength}));
                enet_packet_destroy(event.packet);
                if (answering)
                    Answer(requests.back());
            }
        }
    }

    void Answer(const Networking::CmdRequest& request) {
        Networking::CmdResponse response{.Time = request.Time, .Command = request.Command};
        // extract takes the refusal out of the map, so the next request with this command is
        // handled normally. A refused SaveData never reaches stored.
        if (const auto refusal = refusals.extract(request.Command)) {
            response.Status = refusal.mapped();
        } else if (request.Command == Command::DateTimeSync && emptyClockAnswers-- <= 0) {
            // Eight bytes, lowest first, of Clock times 10'000, which is 638'000'000'000'000'000
            // and still fits int64_t.
            for (int shift = 0; shift < 64; shift += 8)
                response.Data.push_back(static_cast<uint8_t>(Clock * 10'000 >> shift));
        } else if (request.Command == Command::Registration) {
            response.Data.assign(Token.begin(), Token.end());
        } else if (request.Command == Command::SaveData) {
            stored = request.Data;
        } else if (request.Command == Command::LoadData) {
            response.Data = stored;
        }
        Send(SharedLogic::Serializer::Serialize(response));
    }

    void Send(const Toolkit::Bytes& message) {
        enet_peer_send(_client, 0, enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE));
    }

    void DropClient() { enet_peer_disconnect_now(_client, 0); }

    Toolkit::Bytes stored;                                   ///< an encoded StructSaveData
    std::map<Command, Networking::ResponseStatus> refusals;  ///< each is used once
    // At 1, the first clock request gets a response without data and the second, finding 0, gets
    // the clock.
    int emptyClockAnswers = 0;
    bool answering = true;

    std::vector<Networking::CmdRequest> requests;
    uint32_t connectionKey = 0;

private:
    ENetHost* _host = nullptr;
    ENetPeer* _client = nullptr;
};

}  // namespace Testing
