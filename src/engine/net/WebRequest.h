#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct WebLimits {
    size_t maxBytes = 8 << 20;
    std::chrono::milliseconds timeout{20000};  ///< for the whole transfer
};

/// One HTTP or HTTPS GET, which starts when it is made and is abandoned when it is destroyed. It never blocks: ask
/// `IsDone` once a frame. An answer that is too large or too slow is a network error, as is any other scheme.
class WebRequest {
public:
    explicit WebRequest(const std::string& url, WebLimits limits = {});
    ~WebRequest();

    /// Moves the transfer along.
    bool IsDone();

    bool IsNetworkError() const { return !_error.empty() && !IsHttpError(); }
    /// The server answered with a status of 400 or more.
    bool IsHttpError() const { return _status >= 400; }
    bool Failed() const { return !_error.empty(); }
    const std::string& Error() const { return _error; }
    /// Empty after a failure.
    const std::string& Body() const { return _body; }

private:
    static size_t Receive(const char* data, size_t size, size_t count, void* request);

    struct Transfer;
    std::unique_ptr<Transfer> _transfer;
    size_t _maxBytes;
    long _status = 0;
    std::string _error;
    std::string _body;
};

/// Percent-encodes everything but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

}  // namespace Engine
