#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/Global.h"

namespace Engine {
class TcpClient;
}

namespace Toolkit::CrossPromo::Statistic {

enum class PromoCommand : uint8_t { Show = 1, Click = 2 };

/// One record for the statistics server. On the wire: total length (16 bits), version, command and application (a
/// byte each, their low 8 bits), id length (16 bits) and the id in UTF-16 big-endian; 16-bit fields are big-endian.
struct CrossPromoRequestStruct {
    int VersionNum = 0;
    uint8_t CmdType = 0;
    int ApplicationID = 0;
    std::string BannerID;  ///< UTF-8

    /// Exactly 7 + n bytes.
    std::vector<uint8_t> CreateMemoryStream() const;
    std::vector<uint8_t> CreateData() const { return CreateMemoryStream(); }
};

/// UTF-16 big-endian without a byte-order mark; a code point above U+FFFF takes a surrogate pair.
std::vector<uint8_t> EncodeUtf16BigEndian(std::string_view text);

/// Reports shows and clicks of the start banner to the statistics server over TCP. It connects once, when it is made,
/// and never reads, retries or queues: a record that cannot go out when it is made is dropped. Main thread only.
class PromoStatistic {
public:
    /// Whether the device reports that some network is reachable.
    static bool DefaultNetworkCheck();
    /// What is asked before each send; tests replace it.
    static inline Global<bool (*)()> NetworkCheck{[] { return &DefaultNetworkCheck; }};

    /// An empty address makes no connection, and every record is dropped.
    PromoStatistic(const std::string& IPAdress, int port);
    ~PromoStatistic();
    PromoStatistic(const PromoStatistic&) = delete;
    PromoStatistic& operator=(const PromoStatistic&) = delete;

    /// Logs how the connection went once it is known. Call it once a frame; sending does it too.
    void Connect();
    void Send(int versionNum, int applicationID, const std::string& bannerID, PromoCommand cmdType);
    void SendShow(int versionNum, int applicationID, const std::string& bannerID) {
        Send(versionNum, applicationID, bannerID, PromoCommand::Show);
    }
    void SendClick(int versionNum, int applicationID, const std::string& bannerID) {
        Send(versionNum, applicationID, bannerID, PromoCommand::Click);
    }
    static bool HasInternetConnection() { return (*NetworkCheck)(); }
    void CloseConnetion();

private:
    bool IsConnected();
    void SendData(const std::vector<uint8_t>& bytes);

    std::unique_ptr<Engine::TcpClient> _socket;
    std::string _serverEndPoint;  ///< for the log
    bool _reported = false;
};

}  // namespace Toolkit::CrossPromo::Statistic
