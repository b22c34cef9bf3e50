/*
 * Names the stages that NetworkManager moves its connection through.
 */
#pragma once

namespace Networking {

enum class ConnectionState { InProgress, Connected, Disconnected };

}  // namespace Networking
