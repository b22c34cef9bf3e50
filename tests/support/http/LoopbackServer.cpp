/*
 * Gives tests two peers on the loopback: an HTTP server that answers from a table of paths, and a
 * bare TCP socket that collects what it is sent. The server listens on its own thread, and its
 * handler shares the answers, the request counts and the ending flag with the test's calls under
 * one mutex. The listener has no thread: it accepts and reads while the test is inside Receive.
 */
#include "support/http/LoopbackServer.h"

#include <httplib.h>
#include <poll.h>
#include <condition_variable>

namespace Testing {

struct LoopbackServer::State {
    struct Answer {
        std::string body;
        int status = 404;
        std::chrono::milliseconds delay{};
    };

    httplib::Server server;
    std::thread thread;
    int port = 0;
    std::mutex mutex;
    std::condition_variable ending;
    bool isEnding = false;
    std::map<std::string, Answer> answers;
    std::map<std::string, int> requests;
};

LoopbackServer::LoopbackServer() : _state(std::make_unique<State>()) {
    State& state = *_state;
    state.server.Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
        std::unique_lock lock(state.mutex);
        ++state.requests[request.path];
        // An unknown path gets a default Answer here, hence the 404. It is a copy because the wait
        // below lets go of the mutex, and Serve may then replace the entry.
        const State::Answer answer = state.answers[request.path];
        // A delay of zero returns at once. The predicate ends a longer one early when the
        // destructor sets the flag.
        state.ending.wait_for(lock, answer.delay, [&] { return state.isEnding; });
        response.status = answer.status;
        response.set_content(answer.body, "application/octet-stream");
    });
    state.port = state.server.bind_to_any_port("127.0.0.1");
    if (state.port < 0)
        throw std::runtime_error("no free port on the loopback");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // Waits for the thread to be listening, so that neither a request nor the destructor's stop
    // comes too early.
    while (!state.server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
    {
        // Set under the mutex, so that a handler about to wait cannot miss the change.
        const std::lock_guard lock(_state->mutex);
        _state->isEnding = true;
    }
    // Delayed handlers are woken before the join, which would otherwise last as long as their
    // delays.
    _state->ending.notify_all();
    _state->server.stop();
    _state->thread.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status, std::chrono::milliseconds delay) {
    const std::lock_guard lock(_state->mutex);
    _state->answers[path] = {std::move(body), status, delay};
}

std::string LoopbackServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_state->port) + path;
}

int LoopbackServer::RequestCount(const std::string& path) const {
    const std::lock_guard lock(_state->mutex);
    // A path that was not requested is entered with a count of 0.
    return _state->requests[path];
}

LoopbackListener::LoopbackListener() : _listener(socket(AF_INET, SOCK_STREAM, 0)) {
    // The port stays 0, which lets the system choose a free one; getsockname then writes it into
    // `address`.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(_listener, generic, size) != 0 || listen(_listener, 1) != 0 || getsockname(_listener, generic, &size) != 0)
        throw std::runtime_error("no free port on the loopback");
    _port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener() {
    if (_connection >= 0)
        close(_connection);
    close(_listener);
}

// The whole `patience` applies to each wait, for the connection and for every byte. When a wait
// runs out or the peer closes, the answer is shorter than `count`. The connection is kept for the
// next call.
std::string LoopbackListener::Receive(size_t count, std::chrono::milliseconds patience) {
    const auto isReadable = [&](int descriptor) {
        pollfd watch{descriptor, POLLIN, 0};
        return poll(&watch, 1, static_cast<int>(patience.count())) > 0;
    };
    if (_connection < 0 && isReadable(_listener))
        _connection = accept(_listener, nullptr, nullptr);
    std::string bytes;
    char byte = 0;
    // Reading byte by byte takes no more than `count`, and the rest stays in the socket.
    while (_connection >= 0 && bytes.size() < count && isReadable(_connection) && recv(_connection, &byte, 1, 0) == 1)
        bytes += byte;
    return bytes;
}

}  // namespace Testing
