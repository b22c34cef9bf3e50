#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace Engine {

/// An IPv4 connection that only writes, and never blocks. It starts connecting when it is made and closes when it is
/// destroyed; once it has failed it stays so.
class TcpClient {
public:
    enum class State { Connecting, Connected, Failed };

    /// `address` is numeric.
    TcpClient(const std::string& address, int port);
    ~TcpClient();
    TcpClient(const TcpClient&) = delete;
    TcpClient& operator=(const TcpClient&) = delete;

    /// Moves the connection along; ask once a frame while it is `Connecting`.
    State Poll();

    /// True when the system took all of the bytes. A record that went out in part breaks the connection, since the
    /// reader could no longer tell where the next one begins.
    bool Send(std::span<const uint8_t> bytes);

    /// Why the connection or the last send failed.
    const std::string& Error() const { return _error; }

private:
    void Fail(int code);

    int _socket = -1;
    State _state = State::Connecting;
    std::string _error;
};

/// Whether some network interface other than the loopback is up and has an address. Sends nothing.
bool IsNetworkReachable();

}  // namespace Engine
