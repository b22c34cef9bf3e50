/*
 * Checks the values that end up in saves or depend on shared state: scattered numbers, time stamps
 * and counted random draws. A safe value keeps its bytes spread over a larger store, with a list
 * of positions that says where each one lies. The tests read that store directly and also pass it
 * through Encode and Decode. The time tests replace the clock with a test host whose ticks and
 * wall time move separately.
 */
#include <gtest/gtest.h>

#include <limits>

#include "base/HashHelper.h"
#include "core/SafeValue.h"
#include "core/SharedRandom.h"
#include "support/Hex.h"
#include "support/TestHost.h"
#include "support/TestSupport.h"

namespace {

using namespace SharedLogic;
using namespace Testing;

/// The bytes of the value, as another reader of the save would pick them out.
template <typename Holder>
std::string ValueBytes(const Holder& holder) {
    Bytes bytes;
    // Order holds, for each byte of the value in turn, its place in Data. A place beyond the store
    // makes at throw.
    for (const uint8_t position : holder.Crypto->Order)
        bytes.push_back(holder.Crypto->Data.at(position));
    return ToHex(bytes);
}

TEST(SafeValue, IntegersAreStoredBigEndianAndFloatsLittleEndian) {
    EXPECT_EQ(ValueBytes(SafeInt(1000)), "00 00 03 E8");
    EXPECT_EQ(ValueBytes(SafeLong(-2)), "FF FF FF FF FF FF FF FE");
    EXPECT_EQ(ValueBytes(SafeFloat(1)), "00 00 80 3F");
    // Order 05 02 08 00 picks the bytes at places 5, 2, 8 and 0 of the store, which are 00 00 03
    // E8, or 1000. The other bytes are filler.
    EXPECT_EQ(Decode<SafeInt>("91 93 C4 09 E8 11 00 22 33 00 44 55 03 C4 04 05 02 08 00 00").Value(), 1000);
    EXPECT_TRUE(Encode(SafeByte()).starts_with("91 93 C4 03 00 00 00 C4 01 00"));
    EXPECT_TRUE(Encode(SafeLong()).starts_with("91 93 C4 0C"));
}

TEST(SafeValue, EveryWriteScattersAnewAndReadsBack) {
    SafeLong holder;
    std::set<std::string> forms;
    // The arithmetic shift keeps the sign, so the values run from -2^63 through -2^62 down to -2,
    // which makes 63 writes. Asking for more than 50 different orders leaves room for some chance
    // repeats.
    for (int64_t value = std::numeric_limits<int64_t>::min(); value != -1; value >>= 1) {
        holder.SetValue(value);
        EXPECT_EQ(Decode<SafeLong>(Encode(holder)).Value(), value);
        EXPECT_EQ(holder.Crypto->Hash, HashHelper::ComputeHash(holder.Crypto->Data));
        forms.insert(ToHex(holder.Crypto->Order));
    }
    EXPECT_GT(forms.size(), 50u);
}

TEST(SafeValue, AStoreThatDoesNotFitDecodesButRefusesReadsAndWrites) {
    // In turn: no store, no member, a store of two bytes, a position just past the end, three
    // positions for four bytes, and no positions at all. These decode, so a damaged value stops
    // whoever uses it and not the loading of the save.
    for (const char* hex :
         {"91 C0", "90", "91 92 C4 02 00 00 C4 04 00 00 00 00", "91 92 C4 04 00 00 00 00 C4 04 00 01 02 04",
          "91 92 C4 04 00 00 00 00 C4 03 00 01 02", "91 91 C4 04 00 00 00 00"}) {
        auto holder = Decode<SafeInt>(hex);
        EXPECT_THROW(holder.Value(), std::out_of_range) << hex;
        EXPECT_THROW(holder.SetValue(1), std::out_of_range) << hex;
    }
    EXPECT_THROW(Decode<SafeInt>("91 90"), FormatError);
    EXPECT_THROW(CryptoData(3, 4), std::invalid_argument);
}

TEST(SafeValue, AStoreOfAnyLargerSizeStaysUsable) {
    // A store is kept in its holder up to 12 bytes and apart beyond, and moves out as it grows.
    SafeInt resized;
    for (const size_t size : {4, 12, 13, 1000}) {
        SafeInt holder;
        holder.Crypto->Data.resize(size);
        // This one holder grows through all the sizes, while the other starts fresh each time, so
        // both growing and first allocation are covered.
        resized.Crypto->Data.resize(size);
        for (SafeInt* store : {&holder, &resized}) {
            store->SetValue(0x01020304);
            EXPECT_EQ(store->Value(), 0x01020304) << size;
            const SafeInt read = Decode<SafeInt>(Encode(*store));
            EXPECT_EQ(read.Crypto->Data.size(), size);
            EXPECT_EQ(read.Value(), 0x01020304) << size;
        }
    }
    // Only the first four positions name the value, so a fifth that points past the store does no harm.
    auto longerOrder = Decode<SafeInt>("91 93 C4 09 E8 11 00 22 33 00 44 55 03 C4 05 05 02 08 00 09 00");
    EXPECT_EQ(longerOrder.Value(), 1000);
    longerOrder.SetValue(-7);
    EXPECT_EQ(Decode<SafeInt>(Encode(longerOrder)).Value(), -7);
}

TEST(SharedTime, StampsCountFromTheYearOne) {
    // The stamp less three days is noon on 29 February 2024; noon is 12 hours, or 43'200'000 ms.
    const DateTime leapDay = SharedTime::DateTimeFromMs(63'845'064'000'000 - 3 * SharedTime::MsPerDay);
    EXPECT_EQ(std::tuple(leapDay.Year, leapDay.Month, leapDay.Day, leapDay.MillisecondOfDay),
              std::tuple(2024, 2, 29, 43'200'000));
    EXPECT_EQ(leapDay.DaysInMonth(), 29);
    const auto date = [](int64_t ms) {
        const DateTime at = SharedTime::DateTimeFromMs(ms);
        return std::tuple(at.Year, at.Month, at.Day);
    };
    EXPECT_EQ(date(0), std::tuple(1, 1, 1));
    // Stamps past the calendar's end are held at its last day.
    EXPECT_EQ(date(std::numeric_limits<int64_t>::max()), std::tuple(9999, 12, 31));
}

TEST(SharedTime, TheServerModeFollowsTheServerAndNotTheWallClock) {
    TestHost host;
    // Without local state there is no time to give until the server has sent one, so the first
    // request throws and also calls the detector.
    SharedTime::UseLocalState = false;
    bool noticed = false;
    SharedTime::UnsyncTimeDetect = [&] { noticed = true; };
    ExpectError("5000");
    EXPECT_THROW(SharedTime::GetTimestamp(), std::runtime_error);
    EXPECT_TRUE(noticed);

    EXPECT_THROW(SharedTime::SyncTime(Bytes(7), 5000), std::invalid_argument);
    // The bytes stand for 63'800'000'000'000 ms and are tied to tick 5000. At tick 6000 the time
    // is 1000 ms later, and the day added to the wall clock changes nothing unless false asks for
    // that clock.
    SharedTime::SyncTime(FromHex("00 00 B3 A6 9E A1 DA 08"), 5000);
    host.ticks = 6000;
    host.now += SharedTime::MsPerDay;
    EXPECT_EQ(SharedTime::GetTimestamp(), 63'800'000'001'000);
    EXPECT_EQ(SharedTime::GetTimestamp(false), host.now);
}

TEST(SharedRandom, CountsItsDrawsAndResumesFromACount) {
    SharedRandom random(9);
    for (int i = 0; i < 3; ++i)
        random.Sample();
    // A generator started at count 3 must give the fourth draw of one that has already drawn three
    // times.
    EXPECT_EQ(SharedRandom(9, 3).Sample(), random.Sample());

    random.Next(10);
    EXPECT_EQ(random.Step, 6u);
    random.Next();
    random.Next(-2'000'000'000, 2'000'000'000);
    // The two calls above move the count from 6 to 8, the very wide range included. The count has
    // to be exact, or a generator resumed from it would give other numbers.
    EXPECT_EQ(random.Step, 8u);
}

}  // namespace
