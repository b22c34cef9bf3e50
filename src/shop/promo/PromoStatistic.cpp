/*
 * Sends small binary records about banners over a TCP connection opened at construction. `Connect`
 * does not wait: it polls the socket and logs the outcome once, so it can be called repeatedly. A
 * record sent before the connection stands is logged as failed and dropped, not queued.
 */
#include "shop/promo/PromoStatistic.h"

#include "base/Log.h"
#include "base/Utf8.h"
#include "engine/net/TcpClient.h"

namespace Toolkit::CrossPromo::Statistic {

namespace {

// High byte first: 300 becomes 0x01 0x2C. Bits above the lowest 16 are dropped, so callers keep
// values below 65536.
void AppendShort(std::vector<uint8_t>& bytes, size_t value) {
    bytes.push_back(static_cast<uint8_t>(value >> 8 & 0xFF));
    bytes.push_back(static_cast<uint8_t>(value & 0xFF));
}

}  // namespace

std::vector<uint8_t> EncodeUtf16BigEndian(std::string_view text) {
    std::vector<uint8_t> bytes;
    for (char32_t point : Utf8::Decode(text)) {
        if (point >= 0x10000) {
            // Points beyond 16 bits become a surrogate pair. U+1F600 leaves 0xF600; its upper ten
            // bits give 0xD83D and its lower ten 0xDE00.
            point -= 0x10000;
            AppendShort(bytes, 0xD800 + (point >> 10));
            AppendShort(bytes, 0xDC00 + (point & 0x3FF));
        } else {
            AppendShort(bytes, point);
        }
    }
    return bytes;
}

// The record is a total length, version, command, application id, id length and the id itself. The
// 7 covers the fields before the id, including the length field. For "ab" the id takes 4 bytes, so
// the record opens with 00 0B and its id length is 00 04.
std::vector<uint8_t> CrossPromoRequestStruct::CreateMemoryStream() const {
    const std::vector<uint8_t> id = EncodeUtf16BigEndian(BannerID);
    std::vector<uint8_t> bytes;
    bytes.reserve(7 + id.size());
    AppendShort(bytes, 7 + id.size());
    // Just the low byte travels: version 300 arrives as 44. The application id is cut the same
    // way.
    bytes.push_back(static_cast<uint8_t>(VersionNum & 0xFF));
    bytes.push_back(CmdType);
    bytes.push_back(static_cast<uint8_t>(ApplicationID & 0xFF));
    AppendShort(bytes, id.size());
    bytes.insert(bytes.end(), id.begin(), id.end());
    return bytes;
}

PromoStatistic::PromoStatistic(const std::string& IPAdress, int port)
    : _serverEndPoint(IPAdress + ":" + std::to_string(port)) {
    // Without an address no socket exists; `Connect` then returns at once and `Send` logs a
    // failure.
    if (!IPAdress.empty())
        _socket = std::make_unique<Engine::TcpClient>(IPAdress, port);
    Connect();
}

PromoStatistic::~PromoStatistic() {
    CloseConnetion();
}

void PromoStatistic::Connect() {
    if (!_socket || _reported)
        return;
    switch (_socket->Poll()) {
    case Engine::TcpClient::State::Connecting: return;
    case Engine::TcpClient::State::Connected: Log::Info("Socket connected True"); break;
    case Engine::TcpClient::State::Failed:
        Log::Error("{0}", _serverEndPoint);
        Log::Error("{0}", _socket->Error());
        break;
    }
    // Reached only once the attempt has ended, since the connecting case returns above. From then
    // on `Connect` does nothing, so a failed attempt is not repeated here.
    _reported = true;
}

bool PromoStatistic::IsConnected() {
    Connect();
    // Polled afresh, because `Connect` returns early once it has reported and tells nothing of a
    // connection lost since.
    return _socket && _socket->Poll() == Engine::TcpClient::State::Connected;
}

void PromoStatistic::Send(int versionNum, int applicationID, const std::string& bannerID, PromoCommand cmdType) {
    const int command = static_cast<int>(cmdType);
    Log::Info("Try send for {0} {1}", bannerID, command);
    if (!IsConnected()) {
        Log::Info("Failed to send for {0} {1}", bannerID, command);
        return;
    }
    SendData(CrossPromoRequestStruct{versionNum, static_cast<uint8_t>(cmdType), applicationID, bannerID}.CreateData());
}

// Needs an existing socket, which `Send` ensures through `IsConnected`. Without a network it
// returns with no log line of its own.
void PromoStatistic::SendData(const std::vector<uint8_t>& bytes) {
    if (!HasInternetConnection())
        return;
    // The socket never blocks: it takes the whole record at once or reports why not.
    const bool sent = _socket->Send(bytes);
    // A refused record on a connection that still stands is logged as a false result; the socket's
    // error is logged only when the connection is no longer up.
    if (sent || _socket->Poll() == Engine::TcpClient::State::Connected)
        Log::Info("<color=#800000ff>Send is </color> {0}", sent);
    else
        Log::Info("<color=#800000ff>Sending fail : </color> {0}", _socket->Error());
}

// Afterwards the object behaves as if it had no server: later sends are logged as failed.
void PromoStatistic::CloseConnetion() {
    _socket.reset();
}

bool PromoStatistic::DefaultNetworkCheck() {
    return Engine::IsNetworkReachable();
}

}  // namespace Toolkit::CrossPromo::Statistic
