#pragma once

#include <stdexcept>

#include "base/EnumNames.h"
#include "formats/Record.h"

/// The server mode's protocol: each message on the channel is one encoded request or response.
namespace Networking {

using namespace SharedLogic;

/// `DateTimeSync` answers the server's clock, as `SharedTime::SyncTime` takes it. `Registration` sends a
/// `CmdRegistrationData` and answers the token as UTF-8. `SaveData` sends a `StructSaveData`; `LoadData` answers one,
/// or nothing when the server has none. `DeleteSave` is never sent.
enum class CommandsCodes : uint8_t {
    DeleteSave,
    DateTimeSync,
    Registration,
    SaveData,
    LoadData,
};

constexpr auto EnumNames(CommandsCodes) {
    using enum CommandsCodes;
    return std::to_array<EnumEntry<CommandsCodes>>({{DeleteSave, "DeleteSave"},
                                                    {DateTimeSync, "DateTimeSync"},
                                                    {Registration, "Registration"},
                                                    {SaveData, "SaveData"},
                                                    {LoadData, "LoadData"}});
}

/// `NetworkError` is the client's own, for the requests that it abandons.
enum class ResponseStatus : uint8_t {
    Success,
    BadCommand,
    BadVersion,
    BadToken,
    BadUserData,
    BadSaveData,
    NoSaveData,
    OtherGameStarted = 8,
    BadNewToken = 12,
    ServerError,
    BadAdminToken,
    ServerIsBusy,
    NetworkError = 255,
};

constexpr auto EnumNames(ResponseStatus) {
    using enum ResponseStatus;
    return std::to_array<EnumEntry<ResponseStatus>>({{Success, "Success"},
                                                     {BadCommand, "BadCommand"},
                                                     {BadVersion, "BadVersion"},
                                                     {BadToken, "BadToken"},
                                                     {BadUserData, "BadUserData"},
                                                     {BadSaveData, "BadSaveData"},
                                                     {NoSaveData, "NoSaveData"},
                                                     {OtherGameStarted, "OtherGameStarted"},
                                                     {BadNewToken, "BadNewToken"},
                                                     {ServerError, "ServerError"},
                                                     {BadAdminToken, "BadAdminToken"},
                                                     {ServerIsBusy, "ServerIsBusy"},
                                                     {NetworkError, "NetworkError"}});
}

struct CmdRequest {
    /// Stamps the request with the monotonic clock, but always later than the one before it.
    static CmdRequest Init(CommandsCodes command, std::string token, int16_t version, Bytes data = {});

    int64_t Time = 0;  ///< also its identity: the response carries it back
    StoredText Token;
    int16_t Version = 0;
    CommandsCodes Command = {};
    Nilable<Bytes> Data;

    static auto Members(auto& r) { return std::tie(r.Time, r.Token, r.Version, r.Command, r.Data); }
};

struct CmdResponse {
    int64_t Time = 0;
    StoredText Token;
    int16_t Version = 0;
    CommandsCodes Command = {};
    ResponseStatus Status = {};
    Nilable<Bytes> Data;

    static auto Members(auto& r) { return std::tie(r.Time, r.Token, r.Version, r.Command, r.Status, r.Data); }
};

struct CmdRegistrationData {
    /// The encoded record.
    static Bytes CreateData(std::string userGuid, std::string userDataString);

    uint8_t UserDataType = 1;
    StoredText UserGuid;        ///< the device
    StoredText UserDataString;  ///< the player's id at the sign-in service, or empty

    static auto Members(auto& r) { return std::tie(r.UserDataType, r.UserGuid, r.UserDataString); }
};

/// A request that was answered with an error status.
class CommandResponseException : public std::runtime_error {
public:
    CommandResponseException(CommandsCodes commandCode, Networking::ResponseStatus responseStatus);

    CommandsCodes CommandCode;
    Networking::ResponseStatus ResponseStatus;
};

}  // namespace Networking
