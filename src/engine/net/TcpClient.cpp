/*
 * Drives one outgoing TCP socket without waiting for it, and separately tells whether the machine
 * has a running network interface. The constructor starts the connection, Poll finds out how it
 * ended, and Send polls first and then offers its bytes in a single call. Lasting failures go
 * through Fail, which sets the state and the reason together.
 */
#include "engine/net/TcpClient.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <unistd.h>
#include <cerrno>
#include <memory>
#include <system_error>

namespace Engine {

TcpClient::TcpClient(const std::string& address, int port) {
    sockaddr_in server{};
    server.sin_family = AF_INET;
    server.sin_port = htons(static_cast<uint16_t>(port));
    // The port is tested as an int because the cast above wraps: 65537 would become 1.
    if (port < 1 || port > UINT16_MAX || inet_pton(AF_INET, address.c_str(), &server.sin_addr) != 1) {
        Fail(EINVAL);
        return;
    }
    _socket = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (_socket < 0 ||
        (connect(_socket, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0 && errno != EINPROGRESS))
        Fail(errno);
}

TcpClient::~TcpClient() {
    if (_socket < 0)
        return;
    shutdown(_socket, SHUT_RDWR);
    close(_socket);
}

TcpClient::State TcpClient::Poll() {
    // The timeout of 0 asks without waiting. A connecting socket turns writable once the attempt
    // has ended, well or badly, and SO_ERROR tells which.
    pollfd watch{_socket, POLLOUT, 0};
    if (_state != State::Connecting || poll(&watch, 1, 0) <= 0)
        return _state;
    int code = 0;
    socklen_t size = sizeof code;
    getsockopt(_socket, SOL_SOCKET, SO_ERROR, &code, &size);
    if (code == 0)
        _state = State::Connected;
    else
        Fail(code);
    return _state;
}

bool TcpClient::Send(std::span<const uint8_t> bytes) {
    if (Poll() != State::Connected)
        return false;
    const ssize_t sent = send(_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent == std::ssize(bytes))
        return true;
    // EAGAIN means that nothing was taken, so the connection stays usable and the same bytes may
    // be offered again.
    if (sent < 0 && errno == EAGAIN)
        _error = std::generic_category().message(EAGAIN);
    else
        Fail(sent < 0 ? errno : ENOBUFS);
    return false;
}

void TcpClient::Fail(int code) {
    _state = State::Failed;
    _error = std::generic_category().message(code);
}

bool IsNetworkReachable() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface without an address is listed with a null `ifa_addr`.
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (hasAddress && (entry->ifa_flags & IFF_RUNNING) != 0 && (entry->ifa_flags & IFF_LOOPBACK) == 0)
            return true;
    }
    return false;
}

}  // namespace Engine
