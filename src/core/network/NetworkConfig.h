#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Networking {

/// Where the game server is.
struct NetworkConfig {
    std::string ServerIp;  ///< empty: there is none, and no connection is tried
    uint16_t ServerPort = 8092;
    std::string ConnectionKey;  ///< the four letters that the server asks of its clients

    /// Takes the address and the port from a JSON object whose "ip" and "port" are both texts. A missing or broken file
    /// raises an error and changes nothing.
    void ReadAddress(const std::filesystem::path& path);
};

}  // namespace Networking
