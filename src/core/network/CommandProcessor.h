#pragma once

#include <functional>
#include <map>

#include "base/Signal.h"
#include "core/OwnerHost.h"
#include "core/network/Messages.h"

namespace Networking {

/// Routes each response to the handlers of the request with the same `Time`.
///
/// A response with an error status gets the default handling, then reaches the error handler, and then the callback as
/// well, with whatever data it carries.
class CommandProcessor {
public:
    using Callback = std::function<void(const Bytes&)>;
    using ErrorHandler = std::function<void(ResponseStatus)>;

    explicit CommandProcessor(IOwnerHost& host) : _host(host) {}

    /// Both raise an error for a time that already has one.
    void AddCallBack(int64_t dataTime, Callback callback);
    void AddErrorHandler(int64_t dataTime, ErrorHandler callback);

    /// Raises an error for a response that nobody waits for.
    void Process(const CmdResponse& resp);
    /// Abandons every pending request: its error handler gets `NetworkError`, its callback nothing.
    void Flush();

    /// The server will take no more saves from this run of the game.
    Signal<> OnSavingRefused;

private:
    void CheckDefaultErrors(const CmdResponse& resp);
    void StopSavingWith(OwnerDialog dialog);

    IOwnerHost& _host;
    std::map<int64_t, Callback> _callbacks;
    std::map<int64_t, ErrorHandler> _errorHandlers;
};

}  // namespace Networking
