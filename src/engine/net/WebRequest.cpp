/*
 * Fetches one URL through a libcurl that is loaded at run time, making progress only when the
 * caller asks. The constructor puts an easy handle into a multi handle of its own; IsDone lets
 * curl do what it can at the moment, during which curl passes arriving bytes to Receive. At the
 * end IsDone records status and error and frees the transfer. A null `_transfer` therefore means
 * finished, including a request that could not start.
 */
#include "engine/net/WebRequest.h"

#include <curl/curl.h>
#include <dlfcn.h>

namespace Engine {
namespace {

/// libcurl and the many libraries under it are opened at the first request rather than with the program, whose start
/// they would slow by some 10 ms.
struct Curl {
    // `decltype` takes only the types from curl's header, so calls are checked by the compiler
    // while the program needs no link to the library.
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_multi_init) multiInit;
    decltype(&curl_multi_add_handle) multiAddHandle;
    decltype(&curl_multi_perform) multiPerform;
    decltype(&curl_multi_info_read) multiInfoRead;
    decltype(&curl_multi_strerror) multiStrerror;
    decltype(&curl_multi_remove_handle) multiRemoveHandle;
    decltype(&curl_multi_cleanup) multiCleanup;
};

/// Null when the library or one of its functions is missing.
const Curl* OpenCurl() {
    // The static runs its initialiser once, so a failed attempt is remembered as null and not
    // repeated.
    static const std::unique_ptr<const Curl> curl = []() -> std::unique_ptr<const Curl> {
        void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
        if (!library)
            return nullptr;
        bool complete = true;
        // One missing symbol spoils the whole table, so callers need to test only the pointer that
        // OpenCurl returns, not each function.
        const auto find = [&]<typename Function>(Function& function, const char* name) {
            function = reinterpret_cast<Function>(dlsym(library, name));
            complete = complete && function;
        };
        auto found = std::make_unique<Curl>();
        find(found->easyInit, "curl_easy_init");
        find(found->easySetopt, "curl_easy_setopt");
        find(found->easyGetinfo, "curl_easy_getinfo");
        find(found->easyStrerror, "curl_easy_strerror");
        find(found->easyCleanup, "curl_easy_cleanup");
        find(found->multiInit, "curl_multi_init");
        find(found->multiAddHandle, "curl_multi_add_handle");
        find(found->multiPerform, "curl_multi_perform");
        find(found->multiInfoRead, "curl_multi_info_read");
        find(found->multiStrerror, "curl_multi_strerror");
        find(found->multiRemoveHandle, "curl_multi_remove_handle");
        find(found->multiCleanup, "curl_multi_cleanup");
        // The library stays open: its handles may outlive any one request.
        return complete ? std::move(found) : nullptr;
    }();
    return curl.get();
}

}  // namespace

struct WebRequest::Transfer {
    explicit Transfer(const Curl& library) : curl(library) {}

    // curl wants the easy handle taken off the multi handle before either is cleaned up. Either
    // may be null if its init failed.
    ~Transfer() {
        if (multi && easy)
            curl.multiRemoveHandle(multi, easy);
        if (easy)
            curl.easyCleanup(easy);
        if (multi)
            curl.multiCleanup(multi);
    }

    // Must be declared before the two handles, whose initialisers call through it.
    const Curl& curl;
    CURL* easy = curl.easyInit();
    CURLM* multi = curl.multiInit();
};

WebRequest::WebRequest(const std::string& url, WebLimits limits) : _maxBytes(limits.maxBytes) {
    const Curl* curl = OpenCurl();
    if (!curl) {
        _error = "There is no network library";
        return;
    }
    _transfer = std::make_unique<Transfer>(*curl);
    if (!_transfer->easy || !_transfer->multi) {
        _error = "The network library did not start";
        _transfer.reset();
        return;
    }
    CURL* easy = _transfer->easy;
    curl->easySetopt(easy, CURLOPT_URL, url.c_str());
    // The first list holds for the URL itself and the second for redirects, so a server cannot
    // send the request on to another scheme such as `file`.
    curl->easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl->easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl->easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl->easySetopt(easy, CURLOPT_MAXREDIRS, 5L);
    // Makes curl end a status of 400 or more as a failure instead of delivering its page as the
    // body.
    curl->easySetopt(easy, CURLOPT_FAILONERROR, 1L);
    curl->easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl->easySetopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Abandoning a request must not wait for a name look-up.
    curl->easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    curl->easySetopt(easy, CURLOPT_WRITEFUNCTION, &WebRequest::Receive);
    // curl keeps this raw pointer, so the request must stay at its address. It can be neither
    // copied nor moved, since it owns a unique_ptr and declares its destructor.
    curl->easySetopt(easy, CURLOPT_WRITEDATA, this);
    if (const CURLMcode status = curl->multiAddHandle(_transfer->multi, easy); status != CURLM_OK) {
        _error = curl->multiStrerror(status);
        _transfer.reset();
    }
}

WebRequest::~WebRequest() = default;

size_t WebRequest::Receive(const char* data, size_t size, size_t count, void* request) {
    auto& self = *static_cast<WebRequest*>(request);
    // An answer of exactly `_maxBytes` still passes. With a limit of 100 and 90 bytes held, a
    // piece of 10 is kept and one of 11 refused. Returning less than was offered makes curl stop
    // the transfer.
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
    const Curl& curl = _transfer->curl;
    int count = 0;
    if (const CURLMcode status = curl.multiPerform(_transfer->multi, &count); status != CURLM_OK) {
        _error = curl.multiStrerror(status);
    } else if (const CURLMsg* outcome = curl.multiInfoRead(_transfer->multi, &count)) {
        curl.easyGetinfo(_transfer->easy, CURLINFO_RESPONSE_CODE, &_status);
        // The HTTP status comes first, so a missing page reads "HTTP 404" rather than curl's
        // general text. The test for an empty `_error` preserves what Receive wrote, which curl
        // would report as a mere write error.
        if (IsHttpError())
            _error = "HTTP " + std::to_string(_status);
        else if (outcome->data.result != CURLE_OK && _error.empty())
            _error = curl.easyStrerror(outcome->data.result);
    } else {
        return false;
    }
    // Part of an answer may have arrived before the failure; dropping it keeps a caller from
    // taking it for the whole.
    if (Failed())
        _body.clear();
    _transfer.reset();
    return true;
}

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view Digits = "0123456789ABCDEF";
    std::string escaped;
    escaped.reserve(text.size());
    for (const char character : text) {
        // A plain char may be negative, which would spoil the shift and the index below. A space,
        // 0x20, becomes "%20", and the two UTF-8 bytes C3 A9 become "%C3%A9".
        const auto byte = static_cast<unsigned char>(character);
        const bool letterOrDigit =
            (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9');
        if (letterOrDigit || character == '-' || character == '.' || character == '_' || character == '~') {
            escaped += character;
        } else {
            escaped += '%';
            escaped += Digits[byte >> 4];
            escaped += Digits[byte & 15];
        }
    }
    return escaped;
}

}  // namespace Engine
