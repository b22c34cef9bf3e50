/*
 * Reads the server's address from JSON into locals and assigns both fields last, so an error
 * leaves them untouched.
 */
#include "core/network/NetworkConfig.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "base/Files.h"

namespace Networking {

void NetworkConfig::ReadAddress(const std::filesystem::path& path) {
    const std::optional<std::string> text = Toolkit::Files::ReadText(path);
    if (!text)
        throw std::runtime_error("there is no file " + path.string());

    const auto members = nlohmann::json::parse(*text);
    const auto ip = members.at("ip").get<std::string>();
    const auto portText = members.at("port").get<std::string>();

    uint16_t port = 0;
    const char* const end = portText.data() + portText.size();
    // "80a" stops before the end. "70000" is read to the end but overflows, leaving port at 0,
    // which the second test refuses.
    if (std::from_chars(portText.data(), end, port).ptr != end || port == 0)
        throw std::runtime_error("the port is not a number from 1 to 65535");
    ServerIp = ip;
    ServerPort = port;
}

}  // namespace Networking
