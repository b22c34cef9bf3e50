/*
 * Checks who an event reaches, in which order, and what changes made during a push do to it. The
 * fixture subscribes three listeners to Ping in the order a, b, c, and each handler appends its
 * letter to one shared string. Push clears that string, sends a Ping and returns what was heard,
 * so an expected text such as "abc" is the order of delivery.
 */
#include <gtest/gtest.h>

#include "core/EventManager.h"

namespace {

using namespace SharedLogic;

struct Ping {};
struct Pong {};

struct Listener : Owner {
    Listener(std::string& heard, char name) : heard(heard), name(name) {}

    void OnPing(const Ping& /*event*/) {
        heard += name;
        if (once)
            std::exchange(once, nullptr)();
    }
    void AlsoOnPing(Ping /*event*/) { heard += '+'; }

    std::string& heard;
    char name;
    std::function<void()> once;
};

struct EventBus : testing::Test {
    EventBus() {
        for (Listener* listener : {&a, &b, &c})
            bus.SubscribeTo(listener, &Listener::OnPing);
    }

    std::string Push() {
        heard.clear();
        bus.PushEvent(Ping{});
        return heard;
    }

    EventManager bus;
    // Must stay above the listeners, which bind a reference to it as they are constructed.
    std::string heard;
    Listener a{heard, 'a'};
    Listener b{heard, 'b'};
    Listener c{heard, 'c'};
};

TEST_F(EventBus, AHandlerIsOneMethodOfOneObject) {
    EXPECT_THROW(bus.SubscribeTo(&a, &Listener::OnPing), std::logic_error);
    bus.SubscribeTo(&a, &Listener::AlsoOnPing);
    bus.SubscribeTo<Pong>(a, [this](const Pong&) { heard += '!'; });
    // b never subscribed this method, so removing it changes nothing and b's OnPing stays.
    bus.UnSubscribeTo(&b, &Listener::AlsoOnPing);
    EXPECT_EQ(Push(), "abc+");

    bus.UnSubscribeTo(&a, &Listener::OnPing);
    EXPECT_FALSE(bus.IsSubscribed(&a, &Listener::OnPing));
    // Subscribing again joins at the end, so a now comes after its own other method: "bc+a".
    bus.SubscribeTo(&a, &Listener::OnPing);
    EXPECT_EQ(Push(), "bc+a");

    bus.PushEvent(Pong{});
    bus.UnSubscribeTo<Pong>(a);
    bus.PushEvent(Pong{});
    EXPECT_EQ(heard, "bc+a!");
}

TEST_F(EventBus, ADestroyedSubscriberIsForgottenEvenIfItsAddressIsReused) {
    std::optional<Listener> d(std::in_place, heard, 'd');
    bus.SubscribeTo(&*d, &Listener::OnPing);
    // The new listener is built in the same storage, so it has the old one's address. The count of
    // 3 shows that it did not inherit the subscription.
    d.emplace(heard, 'e');
    EXPECT_EQ(bus.SubscribedCount<Ping>(), 3);
    bus.SubscribeTo(&*d, &Listener::OnPing);
    // The fourth listener is destroyed by the first handler of the push, before its own turn, and
    // must then be passed over.
    a.once = [&] { d.reset(); };
    EXPECT_EQ(Push(), "abc");
}

TEST_F(EventBus, DuringAPushRemovalsCountAtOnceAndAdditionsFromTheNext) {
    a.once = [this] {
        bus.UnSubscribeTo(&b, &Listener::OnPing);
        bus.SubscribeTo(&b, &Listener::AlsoOnPing);
    };
    EXPECT_EQ(Push(), "ac");
    EXPECT_EQ(Push(), "ac+");
}

TEST_F(EventBus, ANestedPushOfTheSameTypeNeitherSkipsNorRepeatsAnyone) {
    // The outer push gives "ab", the nested one "bc" because a has just been removed, and the
    // outer one then goes on with "c".
    b.once = [this] {
        bus.UnSubscribeTo(&a, &Listener::OnPing);
        bus.PushEvent(Ping{});
    };
    EXPECT_EQ(Push(), "abbcc");
}

TEST_F(EventBus, AnExceptionEndsThatPushOnly) {
    b.once = [] { throw std::runtime_error("failed"); };
    EXPECT_THROW(Push(), std::runtime_error);
    EXPECT_EQ(heard, "ab");
    // The throwing action was cleared before it ran, so this push reaches all three again.
    EXPECT_EQ(Push(), "abc");
}

}  // namespace
