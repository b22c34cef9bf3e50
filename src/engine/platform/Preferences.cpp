/*
 * Keeps the preferences as one flat JSON object in memory, behind a single mutex. Getters and
 * setters touch only that object, and a real change marks it for writing. EndFrame, Save and Retry
 * all write through Write, and differ in how they treat an earlier failure. Load replaces the
 * whole store, so it has to come before any value is set.
 */
#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <nlohmann/json.hpp>

#include "base/Files.h"
#include "base/Global.h"
#include "base/Log.h"

namespace Engine::Preferences {

using namespace Toolkit;

namespace {

using Json = nlohmann::ordered_json;

struct Store {
    std::filesystem::path file;
    Json values = Json::object();
    bool changed = false;
    std::error_code failure;  ///< of the last write
    bool held = false;        ///< a write failed, and nothing has changed since
    bool reset = false;       ///< the file was damaged, and set aside, and the player is yet to be told
};

Global<Store> store;
/// The preparing of the first frames reads the preferences on the window's thread while the runtime runs on another.
std::mutex guard;

// Clearing `held` lets the next EndFrame try again after a failed write.
void Changed() {
    store->changed = true;
    store->held = false;
}

// Answers a JSON null for a missing key, so a null in the file counts as absent too. The reference
// points into the store, so it is used only under the guard.
const Json& Find(std::string_view key) {
    static const Json absent;
    const auto found = store->values.find(std::string(key));
    return found == store->values.end() ? absent : *found;
}

void Set(std::string_view key, Json value) {
    // JSON holds 1 and 1.0 to be equal, so the kind of number is compared as well: setting the
    // float 1 over the integer 1 is a change.
    if (Find(key) == value && Find(key).is_number_float() == value.is_number_float())
        return;
    store->values[std::string(key)] = std::move(value);
    Changed();
}

template <typename T>
T Clamped(const Json& number) {
    // Converting a number out of range would be undefined, so it is clamped first: 3000000000 in
    // the file reads as the int 2147483647.
    return static_cast<T>(std::clamp<double>(number, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

/// Under the guard.
void Write() {
    if (!store->changed || store->file.empty())
        return;
    try {
        // Text that is not valid UTF-8 has its bad bytes replaced, since the dump would otherwise
        // raise an error that the handler below does not catch.
        Files::WriteDurably(store->file, store->values.dump(2, ' ', false, Json::error_handler_t::replace) + "\n");
        store->changed = false;
        store->held = false;
        store->failure.clear();
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not saved: {0}", error.what());
        store->failure = error.code();
        // `changed` stays set, so Save and Retry still find something to write while EndFrame
        // holds off.
        store->held = true;
    }
}

}  // namespace

bool Has(std::string_view key) {
    const std::lock_guard lock(guard);
    return !Find(key).is_null();
}

int GetInt(std::string_view key, int absent) {
    const std::lock_guard lock(guard);
    const Json& value = Find(key);
    // A number stored with a fraction part, even 2.0, answers `absent` here, while GetFloat takes
    // integers too.
    return value.is_number_integer() ? Clamped<int>(value) : absent;
}

float GetFloat(std::string_view key, float absent) {
    const std::lock_guard lock(guard);
    const Json& value = Find(key);
    return value.is_number() ? Clamped<float>(value) : absent;
}

std::string GetString(std::string_view key, std::string_view absent) {
    const std::lock_guard lock(guard);
    const Json& value = Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(absent);
}

void SetInt(std::string_view key, int value) {
    const std::lock_guard lock(guard);
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    const std::lock_guard lock(guard);
    // JSON has no form for NaN or infinity; they would be written as null and read back as absent.
    Set(key, std::isfinite(value) ? value : 0.0f);
}

void SetString(std::string_view key, std::string_view value) {
    const std::lock_guard lock(guard);
    Set(key, value);
}

void Delete(std::string_view key) {
    const std::lock_guard lock(guard);
    if (store->values.erase(std::string(key)) > 0)
        Changed();
}

void Save() {
    const std::lock_guard lock(guard);
    Write();
}

void EndFrame() {
    const std::lock_guard lock(guard);
    if (!store->held)
        Write();
}

void Retry() {
    const std::lock_guard lock(guard);
    // The file may have gone with its folder while the game ran.
    std::error_code error;
    // A check that fails answers false as well, and so also leads to a new write.
    if (!store->file.empty() && !store->values.empty() && !std::filesystem::exists(store->file, error))
        store->changed = true;
    Write();
}

std::error_code LastWriteError() {
    const std::lock_guard lock(guard);
    return store->failure;
}

bool WereReset() {
    const std::lock_guard lock(guard);
    return store->reset;
}

void ResetTold() {
    const std::lock_guard lock(guard);
    store->reset = false;
}

void Load(const std::filesystem::path& file) {
    const std::lock_guard lock(guard);
    store = {file};
    if (file.empty())
        return;
    try {
        const Files::Reading<std::string> text = Files::ReadTextAtMost(file, LargestFile);
        if (text.outcome == Files::ReadOutcome::Missing)
            return;
        // Parsing without exceptions gives a discarded value for broken text, which is no object
        // and so fails the test below.
        Json values = Json::parse(text.content, nullptr, false);
        // One nested value condemns the whole file: {"a": 1, "b": [2]} is set aside, and "a" is
        // not kept.
        if (text.outcome == Files::ReadOutcome::Read && values.is_object() &&
            std::all_of(values.begin(), values.end(), std::mem_fn(&Json::is_primitive)))
            store->values = std::move(values);
        else {
            Log::Warning("The preferences are damaged; they are kept as {0}",
                         Files::SetAside(file, "damaged").string());
            store->reset = true;
        }
    } catch (const std::system_error& error) {
        Log::Error("The preferences were not read: {0}", error.what());
    }
}

}  // namespace Engine::Preferences
