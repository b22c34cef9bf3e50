/*
 * Exercises the web request and the TCP client against servers on the loopback interface. Both
 * work without blocking the caller, so the tests poll them through `Eventually` until they reach
 * the expected state, and only then look at the results.
 */
#include "engine/net/TcpClient.h"
#include "engine/net/WebRequest.h"
#include "support/http/LoopbackServer.h"

#include <gtest/gtest.h>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

// Tries up to 5000 times with 2 ms between, so at least ten seconds pass before it gives up. The
// condition is asked once more at the end, so it must stay true once it has held.
template <typename Condition>
bool Eventually(Condition holds) {
    for (int i = 0; i < 5000 && !holds(); ++i)
        std::this_thread::sleep_for(2ms);
    return holds();
}

TEST(WebRequest, TellsAnswersFromHttpAndNetworkErrors) {
    Testing::LoopbackServer server;
    // The length is given because a plain literal would end at the zero byte.
    const std::string binary("a\0b", 3);
    server.Serve("/fine", binary);
    // One byte more than the `maxBytes` of 100 below, which makes it a network error with an empty
    // body.
    server.Serve("/large", std::string(101, 'x'));
    server.Serve("/slow", "late", 200, 60s);
    const struct {
        std::string url;
        std::chrono::milliseconds timeout;
        std::string body;
        bool network, http;
    } cases[] = {
        {server.Url("/fine"), 9s, binary, false, false}, {server.Url("/absent"), 9s, "", false, true},
        {server.Url("/large"), 9s, "", true, false},     {server.Url("/slow"), 100ms, "", true, false},
        {"file:///etc/hostname", 9s, "", true, false},   {"", 9s, "", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        WebRequest request(c.url, {.maxBytes = 100, .timeout = c.timeout});
        ASSERT_TRUE(Eventually([&] { return request.IsDone(); }));
        EXPECT_EQ(request.Body(), c.body);
        EXPECT_EQ(request.IsNetworkError(), c.network);
        EXPECT_EQ(request.IsHttpError(), c.http);
    }
}

TEST(WebRequest, ASlowAnswerDoesNotHoldUpTheCaller) {
    Testing::LoopbackServer server;
    server.Serve("/slow", "late", 200, 60s);
    WebRequest request(server.Url("/slow"));
    // Seen by the server and still not done: the constructor returned long before the 60 s answer,
    // and the request is then destroyed while it is under way.
    ASSERT_TRUE(Eventually([&] { return !request.IsDone() && server.RequestCount("/slow") == 1; }));
}

TEST(EscapeUrl, EncodesBlanksSeparatorsAndUtf8) {
    EXPECT_EQ(EscapeUrl("a b&c=\n-é"), "a%20b%26c%3D%0A-%C3%A9");
    EXPECT_EQ(EscapeUrl({}), "");
}

TEST(TcpClient, DeliversBytesOnceConnected) {
    Testing::LoopbackListener listener;
    TcpClient client("127.0.0.1", listener.Port());
    ASSERT_TRUE(Eventually([&] { return client.Poll() == TcpClient::State::Connected; }));
    EXPECT_TRUE(client.Send(std::array<uint8_t, 3>{'a', 0, 'b'}));
    EXPECT_EQ(listener.Receive(3), std::string("a\0b", 3));
}

TEST(TcpClient, ReportsARefusalOrABadAddressAndThenSendsNothing) {
    // The temporary listener is gone at the end of this statement, which leaves a port number that
    // nobody listens on.
    const int closedPort = Testing::LoopbackListener().Port();
    for (const char* address : {"127.0.0.1", "not.numeric"}) {
        TcpClient client(address, closedPort);
        ASSERT_TRUE(Eventually([&] { return client.Poll() == TcpClient::State::Failed; }));
        EXPECT_FALSE(client.Error().empty());
        EXPECT_FALSE(client.Send(std::array<uint8_t, 1>{1}));
    }
}

}  // namespace
}  // namespace Engine
