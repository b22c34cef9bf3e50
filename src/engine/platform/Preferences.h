#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

/// Small typed values that outlast the run, in "preferences.json". A value of another type reads as absent. Changes
/// reach the file when the frame ends. Any thread may use them.
namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int absent = 0);
float GetFloat(std::string_view key, float absent = 0);
std::string GetString(std::string_view key, std::string_view absent = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);

/// Writes the file now, if anything waits to be written, also what a write that failed left. A failure is logged.
void Save();
/// For the runtime, at the end of each frame: writes what has changed since the last write was tried. What a failed
/// write left waits for the next change, `Save` or `Retry`, rather than being tried again at the end of every frame.
void EndFrame();
/// Writes what waits, and writes the file again if it has gone, with its folder for instance.
void Retry();
/// Why the last write failed, until a write succeeds; no error while the file is written.
std::error_code LastWriteError();

/// Bytes: a few hundred hold all that the game keeps here.
constexpr size_t LargestFile = size_t{1} << 20;

/// For the runtime. A file that cannot be understood, that is no regular file or that is larger than any preferences
/// could be, is set aside, and every value starts from its default. With no file the values live only as long as the
/// run.
void Load(const std::filesystem::path& file);
/// Whether `Load` set the file aside, until the player has been told so (`ResetTold`).
bool WereReset();
void ResetTold();

}  // namespace Engine::Preferences
