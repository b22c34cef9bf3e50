/*
 * Checks the byte layout of promo statistic records and how PromoStatistic sends or drops them
 * over a loopback TCP connection. The channel tests call Connect repeatedly through Settle before
 * they send, then compare the bytes received and count log lines.
 */
#include <gtest/gtest.h>

#include <thread>

#include "shop/promo/PromoStatistic.h"
#include "support/Hex.h"
#include "support/TestSupport.h"
#include "support/http/LoopbackServer.h"

namespace Testing {
namespace {

using namespace std::chrono_literals;
using namespace Toolkit::CrossPromo::Statistic;

std::string HexOf(const std::string& bytes) {
    return ToHex(SharedLogic::ByteView(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
}

// A record is a two-byte length that counts itself, one byte each for version, command and
// application, a two-byte id length and the id in UTF-16, high bytes first. Version 300 is 0x12C
// and keeps only 2C. The id length counts UTF-16 bytes, so "é€" gives 4.
TEST(PromoStatistic, EncodesRecordsInTheStatedBytes) {
    const struct {
        int version, application;
        uint8_t command;
        std::string id;
        std::string hex;
    } cases[] = {
        {3, 7, 1, "abc", "00 0D 03 01 07 00 06 00 61 00 62 00 63"},
        {3, 7, 2, "", "00 07 03 02 07 00 00"},
        {300, 256, 1, "b", "00 09 2C 01 00 00 02 00 62"},
        {-1, 0x1FF, 2, "é€", "00 0B FF 02 FF 00 04 00 E9 20 AC"},
        // U+1F600 is a surrogate pair; U+00AA is one unit, 00 AA.
        {1, 1, 1, "\U0001F600\u00AA", "00 0D 01 01 01 00 06 D8 3D DE 00 00 AA"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex);
        const CrossPromoRequestStruct record{c.version, c.command, c.application, c.id};
        EXPECT_EQ(ToHex(record.CreateData()), c.hex);
    }
    // Seven leading bytes and 40 units of two bytes make 87, or 0x57; the id length is 80, or
    // 0x50.
    const auto forty = CrossPromoRequestStruct{1, 1, 1, std::string(40, 'z')}.CreateData();
    EXPECT_EQ(forty.size(), 87u);
    EXPECT_EQ(ToHex({forty.data(), 7}), "00 57 01 01 01 00 50");
}

class PromoChannel : public testing::Test {
protected:
    void SetUp() override {
        // The check is static and outlives a test, so it is set anew for each one.
        PromoStatistic::NetworkCheck = [] { return true; };
    }

    /// Until the connection is known.
    static void Settle(PromoStatistic& channel) {
        for (int i = 0; i < 50; ++i) {
            channel.Connect();
            std::this_thread::sleep_for(2ms);
        }
    }

    LoopbackListener listener;
};

TEST_F(PromoChannel, SendsEachRecordWholeAndInOrder) {
    PromoStatistic channel("127.0.0.1", listener.Port());
    Settle(channel);
    EXPECT_EQ(CountLogged("Socket connected True"), 1);
    channel.SendShow(3, 7, "abc");
    channel.Send(3, 7, "abc", PromoCommand::Click);
    // TCP keeps no record borders, so both 13-byte records are awaited as one run of 26 bytes.
    EXPECT_EQ(HexOf(listener.Receive(26)),
              "00 0D 03 01 07 00 06 00 61 00 62 00 63 00 0D 03 02 07 00 06 00 61 00 62 00 63");
    EXPECT_EQ(CountLogged("Send is </color> True"), 2);
}

TEST_F(PromoChannel, DropsRecordsWithoutANetworkOrAConnection) {
    {
        PromoStatistic channel("127.0.0.1", listener.Port());
        Settle(channel);
        PromoStatistic::NetworkCheck = [] { return false; };
        channel.SendShow(1, 1, "quiet");
        PromoStatistic::NetworkCheck = [] { return true; };
        channel.SendClick(1, 1, "heard");
    }
    // More bytes are asked for than one record has, so a late "quiet" record would show up here
    // too.
    EXPECT_EQ(HexOf(listener.Receive(100, 300ms)), "00 11 01 02 01 00 0A 00 68 00 65 00 61 00 72 00 64");
    EXPECT_EQ(CountLogged("Failed to send for"), 0);

    ExpectError("127.0.0.1:");
    ExpectError("Connection refused");
    // The temporary listener is gone at the end of this statement, which leaves a port that
    // refuses connections.
    const int closedPort = LoopbackListener().Port();
    PromoStatistic refused("127.0.0.1", closedPort);
    Settle(refused);
    refused.SendShow(1, 1, "lost");
    EXPECT_EQ(CountLogged("Failed to send for lost 1"), 1);

    PromoStatistic nowhere("", 8091);
    nowhere.SendShow(1, 1, "none");
    EXPECT_EQ(CountLogged("Failed to send for none 1"), 1);
}

}  // namespace
}  // namespace Testing
