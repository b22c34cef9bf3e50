#include "engine/net/WebRequest.h"

#include <curl/curl.h>

namespace Engine {

struct WebRequest::Transfer {
    ~Transfer() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
    }

    CURL* easy = curl_easy_init();
    CURLM* multi = curl_multi_init();
};

WebRequest::WebRequest(const std::string& url, WebLimits limits)
    : _transfer(std::make_unique<Transfer>()), _maxBytes(limits.maxBytes) {
    CURL* easy = _transfer->easy;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request must not wait for a name look-up.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (const CURLMcode status = curl_multi_add_handle(_transfer->multi, easy); status != CURLM_OK) {
        _error = curl_multi_strerror(status);
        _transfer.reset();
    }
}

WebRequest::~WebRequest() = default;

size_t WebRequest::Receive(const char* data, size_t size, size_t count, void* request) {
    auto& self = *static_cast<WebRequest*>(request);
    if (self._body.size() + size * count > self._maxBytes) {
        self._error = "The answer is too large";
        return 0;
    }
    self._body.append(data, size * count);
    return size * count;
}

bool WebRequest::IsDone() {
    if (!_transfer)
        return true;
    int count = 0;
    if (const CURLMcode status = curl_multi_perform(_transfer->multi, &count); status != CURLM_OK) {
        _error = curl_multi_strerror(status);
    } else if (const CURLMsg* outcome = curl_multi_info_read(_transfer->multi, &count)) {
        curl_easy_getinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &_status);
        if (IsHttpError())
            _error = "HTTP " + std::to_string(_status);
        else if (outcome->data.result != CURLE_OK && _error.empty())
            _error = curl_easy_strerror(outcome->data.result);
    } else {
        return false;
    }
    if (Failed())
        _body.clear();
    _transfer.reset();
    return true;
}

std::string EscapeUrl(std::string_view text) {
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

}  // namespace Engine
