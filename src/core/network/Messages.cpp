/*
 * Stamps requests, encodes the registration record and words the error for a refused request.
 */
#include "core/network/Messages.h"

#include "core/SharedTime.h"
#include "formats/Serializer.h"

namespace Networking {

CmdRequest CmdRequest::Init(CommandsCodes command, std::string token, int16_t version, Bytes data) {
    static Global<int64_t> lastTime;
    // CommandProcessor refuses duplicate times. After 100, a clock still at 100 gives 101, while
    // 250 gives 250.
    lastTime = std::max(SharedTime::GetTicks(), *lastTime + 1);
    return {*lastTime, std::move(token), version, command, std::move(data)};
}

Bytes CmdRegistrationData::CreateData(std::string userGuid, std::string userDataString) {
    return Serializer::Serialize(
        CmdRegistrationData{.UserGuid = std::move(userGuid), .UserDataString = std::move(userDataString)});
}

// The enum type is qualified because the member ResponseStatus hides its name here.
CommandResponseException::CommandResponseException(CommandsCodes commandCode, Networking::ResponseStatus responseStatus)
    : std::runtime_error(NameOf(commandCode) + ": " + NameOf(responseStatus)),
      CommandCode(commandCode),
      ResponseStatus(responseStatus) {}

}  // namespace Networking
