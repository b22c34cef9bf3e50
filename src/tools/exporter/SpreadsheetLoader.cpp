/*
 * Fetches an address with libcurl, gathering the body in memory through a callback and handing it
 * back or writing it to a file.
 */
#include "tools/exporter/SpreadsheetLoader.h"

#include <memory>
#include <stdexcept>

#include <curl/curl.h>

namespace ExportLib::SpreadsheetLoader {

namespace {

constexpr size_t MaxBytes = 64 << 20;
// Covers the whole transfer, redirects included.
constexpr long TimeoutSeconds = 120;

// libcurl passes the length in `count`, its size argument being 1. Returning fewer bytes than it
// offered makes it abort the transfer, so a body over the limit ends as a failed download.
size_t Append(char* data, size_t, size_t count, void* target) {
    auto& bytes = *static_cast<Toolkit::Bytes*>(target);
    if (bytes.size() + count > MaxBytes)
        return 0;
    bytes.insert(bytes.end(), data, data + count);
    return count;
}

}  // namespace

Toolkit::Bytes Load(const std::string& uri) {
    const std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
        curl_slist_append(nullptr, "Cache-Control: no-cache, no-store"), curl_slist_free_all);
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> client(curl_easy_init(), curl_easy_cleanup);
    Toolkit::Bytes bytes;
    char reason[CURL_ERROR_SIZE] = "";
    curl_easy_setopt(client.get(), CURLOPT_URL, uri.c_str());
    curl_easy_setopt(client.get(), CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(client.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(client.get(), CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(client.get(), CURLOPT_MAXREDIRS, 10L);
    // Without this the error page of a 404 would come back as if it were the spreadsheet.
    curl_easy_setopt(client.get(), CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(client.get(), CURLOPT_TIMEOUT, TimeoutSeconds);
    curl_easy_setopt(client.get(), CURLOPT_ERRORBUFFER, reason);
    curl_easy_setopt(client.get(), CURLOPT_WRITEFUNCTION, Append);
    curl_easy_setopt(client.get(), CURLOPT_WRITEDATA, &bytes);
    // `reason` stays empty when libcurl has no details, and its general text for the code is used
    // instead.
    if (const CURLcode result = curl_easy_perform(client.get()); result != CURLE_OK)
        throw std::runtime_error(std::string("the download failed: ") +
                                 (*reason ? reason : curl_easy_strerror(result)));
    return bytes;
}

// The download is complete before the write starts, so a failed one leaves the file alone.
void Load(const std::string& uri, const std::filesystem::path& fileName) {
    Toolkit::Files::WriteDurably(fileName, Load(uri));
}

}  // namespace ExportLib::SpreadsheetLoader
