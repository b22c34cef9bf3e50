/*
 * Keeps two maps of handlers keyed by request time, and empties them as responses arrive or the
 * connection is given up. Process takes a request's handlers out, runs the default error handling,
 * then the error handler, then the callback. Flush fails whatever is still waiting.
 */
#include "core/network/CommandProcessor.h"

#include "base/Log.h"
#include "core/network/TokenManager.h"

namespace Networking {

namespace {

template <typename Handler>
void AddOnce(std::map<int64_t, Handler>& handlers, int64_t time, Handler handler) {
    // emplace leaves an existing entry alone, so the earlier request keeps its handler when a
    // second one is refused.
    if (!handlers.emplace(time, std::move(handler)).second)
        throw std::invalid_argument(Format("a request with the time {0} is already pending", time));
}

}  // namespace

void CommandProcessor::AddCallBack(int64_t dataTime, Callback callback) {
    AddOnce(_callbacks, dataTime, std::move(callback));
}

void CommandProcessor::AddErrorHandler(int64_t dataTime, ErrorHandler callback) {
    AddOnce(_errorHandlers, dataTime, std::move(callback));
}

void CommandProcessor::Process(const CmdResponse& resp) {
    // Taken out first: a handler may send the next request, or raise an error.
    const auto callback = _callbacks.extract(resp.Time);
    const auto errorHandler = _errorHandlers.extract(resp.Time);

    if (resp.Status != ResponseStatus::Success) {
        CheckDefaultErrors(resp);
        if (errorHandler)
            errorHandler.mapped()(resp.Status);
    }
    // A repeated response ends here, because the first one took the callback out.
    if (!callback)
        throw std::runtime_error("Recieve unhandled message");
    callback.mapped()(resp.Data);
}

void CommandProcessor::Flush() {
    _callbacks.clear();
    // The map is emptied before the loop, so a handler may register a new request without
    // disturbing the iteration.
    for (const auto& [time, errorHandler] : std::exchange(_errorHandlers, {}))
        errorHandler(ResponseStatus::NetworkError);
}

void CommandProcessor::CheckDefaultErrors(const CmdResponse& resp) {
    Log::Error("error in {0}  {1}", NameOf(resp.Command), NameOf(resp.Status));
    // The dialog buttons capture this pointer and not the processor, so they depend only on the
    // host still existing when pressed.
    IOwnerHost* host = &_host;
    if (resp.Status == ResponseStatus::BadVersion) {
        StopSavingWith(LocalizedDialog("wrong_version_title", "wrong_version_description", "go_store",
                                       [host] { host->OpenStorePage(); }));
    } else if (resp.Status == ResponseStatus::BadToken) {
        TokenManager(_host).SetToken("");
        StopSavingWith(LocalizedDialog("bad_token_title", "bad_token_description", "bad_token_confirmation",
                                       [host] { host->FullReload(); }));
    } else if (resp.Status == ResponseStatus::OtherGameStarted) {
        StopSavingWith(LocalizedDialog("game_in_progress_title", "game_in_progress_description", "yes_button_key",
                                       [host] { host->Quit(); }));
    }
}

void CommandProcessor::StopSavingWith(OwnerDialog dialog) {
    // Listeners hear of the refusal before the dialog changes and before the request's own error
    // handler runs.
    OnSavingRefused();
    _host.DestroyCurrentDialog();
    _host.ShowDialog(std::move(dialog));
}

}  // namespace Networking
