#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace Testing {

/// An HTTP server on a free loopback port, for as long as it lives. Unknown paths answer 404.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();

    /// Sets or replaces the answer for a path. The server's end cuts a delay short.
    void Serve(const std::string& path, std::string body, int status = 200, std::chrono::milliseconds delay = {});
    /// "http://127.0.0.1:<port>" followed by `path`.
    std::string Url(const std::string& path = "") const;
    int RequestCount(const std::string& path) const;

private:
    struct State;
    std::unique_ptr<State> _state;
};

/// A TCP port on the loopback that takes one connection and keeps what it is sent.
class LoopbackListener {
public:
    LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    ~LoopbackListener();

    int Port() const { return _port; }
    /// Waits up to `patience` for `count` bytes, and answers those that came.
    std::string Receive(size_t count, std::chrono::milliseconds patience = std::chrono::seconds(5));

private:
    int _listener = -1;
    int _connection = -1;
    int _port = 0;
};

}  // namespace Testing
