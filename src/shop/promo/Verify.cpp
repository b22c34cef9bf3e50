/*
 * Fetches a JSON server list over the web, turns it into typed records and answers lookups in
 * them. Fetch is a routine that waits frame by frame, hands the body to FromJson, stores the
 * result and then raises OnJsonLoaded with the outcome. The lookups go through Document, so they
 * throw until one fetch has succeeded. A failed fetch leaves the stored document as it was, since
 * only a parsed one replaces it.
 */
#include "shop/promo/Verify.h"

#include <nlohmann/json.hpp>

#include "engine/net/WebRequest.h"
#include "engine/platform/Application.h"

namespace Core {

namespace {

using Json = nlohmann::ordered_json;

// An absent or null member leaves the field at its default, so a server without "Port" keeps 0. A
// value of the wrong type makes get_to throw.
template <typename T>
void ReadIfPresent(const Json& json, const char* key, T& field) {
    if (const auto member = json.find(key); member != json.end() && !member->is_null())
        member->get_to(field);
}

// Calling find on a JSON value that is no object just returns end, so without this check a
// malformed part would pass as an empty one.
const Json& ObjectOf(const Json& json) {
    if (!json.is_object())
        throw std::runtime_error("An object was expected");
    return json;
}

AppVersions ReadVersions(const Json& json) {
    AppVersions versions;
    // Checking the object once here covers the reads below, which use the same json.
    ReadIfPresent(ObjectOf(json), "Current", versions.Current);
    ReadIfPresent(json, "Update", versions.Update);
    ReadIfPresent(json, "UpdateUrl", versions.UpdateUrl);
    ReadIfPresent(json, "EMail", versions.EMail);
    ReadIfPresent(json, "VkUrl", versions.VkUrl);
    ReadIfPresent(json, "FacebookUrl", versions.FacebookUrl);
    return versions;
}

}  // namespace

VerifyServers VerifyServers::FromJson(std::string_view text) {
    const Json json = Json::parse(text);
    VerifyServers document;
    if (const auto servers = ObjectOf(json).find("Servers"); servers != json.end() && !servers->is_null()) {
        for (const auto& [kind, dictionary] : ObjectOf(*servers).items()) {
            // The kind is entered even when its JsonDict is absent or null; a lookup then fails at
            // the entry, not at the kind.
            VerifyDictionary& entries = document.Servers[kind];
            if (const auto dict = ObjectOf(dictionary).find("JsonDict"); dict != dictionary.end() && !dict->is_null())
                for (const auto& [name, server] : ObjectOf(*dict).items()) {
                    JsonCollection& collection = entries.JsonDict[name];
                    ReadIfPresent(ObjectOf(server), "IPAdress", collection.IPAdress);
                    ReadIfPresent(server, "Port", collection.Port);
                }
        }
    }
    if (const auto versions = json.find("Versions"); versions != json.end() && !versions->is_null()) {
        if (const auto android = ObjectOf(*versions).find("Android"); android != versions->end())
            document.Versions.Android = ReadVersions(*android);
        if (const auto ios = versions->find("iOS"); ios != versions->end())
            document.Versions.iOS = ReadVersions(*ios);
    }
    return document;
}

std::string Verify::CONFIGS_URL() {
    return Application::Build().serverListUrl;
}

void Verify::OnStart() {
    StartRoutine(Fetch());
    _jsonLoaded = false;
}

Routine Verify::Fetch() {
    const std::string url = CONFIGS_URL();
    if (url.empty()) {
        (*OnJsonLoaded)(false);
        co_return;
    }
    Engine::WebRequest request(url, {.maxBytes = MaxDocumentBytes, .timeout = Timeout});
    while (!request.IsDone())
        co_await NextFrame{};
    std::optional<VerifyServers> document;
    if (!request.Failed()) {
        try {
            document = VerifyServers::FromJson(request.Body());
        } catch (const std::exception& error) {
            Log::Warning("The server list cannot be read: {0}", error.what());
        }
    } else {
        Log::Warning("The server list was not fetched: {0}", request.Error());
    }
    if (!document) {
        (*OnJsonLoaded)(false);
        co_return;
    }
    // Stored before the signal, so that a listener can call the lookups at once.
    _verifiServers = std::move(document);
    _jsonLoaded = true;
    Log::Info("OnJsonLoaded");
    (*OnJsonLoaded)(true);
}

const VerifyServers& Verify::Document() const {
    if (!_verifiServers)
        throw std::logic_error("The server list has not been fetched");
    return *_verifiServers;
}

// The reference points into the stored document, so do not hold it past another fetch that
// succeeds.
const JsonCollection& Verify::Server(const std::string& kind, const std::string& entry) const {
    const auto servers = Document().Servers.find(kind);
    if (servers == Document().Servers.end())
        throw std::out_of_range(Format("The server list names no {0}", kind));
    const auto server = servers->second.JsonDict.find(entry);
    if (server == servers->second.JsonDict.end())
        throw std::out_of_range(Format("The server list names no {0} {1}", entry, kind));
    return server->second;
}

const AppVersions& Verify::SupportedAppVersions() const {
    return Document().Versions.Android;
}

}  // namespace Core
