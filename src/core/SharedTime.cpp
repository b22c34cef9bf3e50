/*
 * Turns the host's clocks into time stamps and those into calendar dates and remaining seconds.
 * Server time rests on two shared values, `_diff` and `Synced`: `SyncTime` sets both, and
 * `GetSyncedTimestamp` reads the offset only once the flag is set.
 */
#include "core/SharedTime.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <stdexcept>

#include "base/Log.h"
#include "core/Host.h"

namespace SharedLogic {

namespace {

/// The end of the year 9999.
constexpr int64_t LastTimestamp = 315'537'897'599'999;
constexpr int64_t TicksPerMs = 10'000;

int64_t ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

}  // namespace

int DateTime::DaysInMonth() const {
    const auto lastDay = std::chrono::year(Year) / Month / std::chrono::last;
    return static_cast<int>(static_cast<unsigned>(lastDay.day()));
}

int64_t SharedTime::GetTimestamp(bool synced) {
    return synced && !*UseLocalState ? GetSyncedTimestamp() : UnixEpoch + Host().UnixTimeMs();
}

int64_t SharedTime::GetSyncedTimestamp() {
    if (*Synced)
        return GetTicks() - *_diff;
    // The callback only gives notice: even if it syncs the time, this call still throws, and the
    // caller has to ask again.
    if (*UnsyncTimeDetect)
        (*UnsyncTimeDetect)();
    Log::Error("{0}", GetTicks());
    throw std::runtime_error("Time unsynced with server");
}

int64_t SharedTime::GetTicks() {
    return Host().BootTimeMs();
}

void SharedTime::SyncTime(ByteView data, int64_t sended) {
    if (data.size() < sizeof(int64_t))
        throw std::invalid_argument("the server's clock needs 8 bytes");
    uint64_t ticks = 0;
    for (size_t i = 0; i < sizeof ticks; ++i)
        ticks |= uint64_t{data[i]} << (8 * i);
    // A server clock of 50,000,000 units is 5,000 ms; with `sended` at 2,000 the offset is -3,000,
    // so when the ticks reach 2,600 the synced time is 5,600.
    _diff = sended - static_cast<int64_t>(ticks) / TicksPerMs;
    Synced = true;
}

DateTime SharedTime::DateTimeFromMs(int64_t timestamp) {
    timestamp = std::clamp<int64_t>(timestamp, 0, LastTimestamp);
    // The calendar library counts days from 1970, so the 719,162 days before it are taken off:
    // stamp 0 becomes day -719,162, which is 0001-01-01.
    const std::chrono::days sinceUnixEpoch(timestamp / MsPerDay - UnixEpoch / MsPerDay);
    const std::chrono::year_month_day date{std::chrono::sys_days(sinceUnixEpoch)};
    return {.Year = static_cast<int>(date.year()),
            .Month = static_cast<int>(static_cast<unsigned>(date.month())),
            .Day = static_cast<int>(static_cast<unsigned>(date.day())),
            .MillisecondOfDay = static_cast<int>(timestamp % MsPerDay)};
}

int64_t SharedTime::Limited(int64_t time) {
    return std::clamp(time, -LastTimestamp, LastTimestamp);
}

int64_t SharedTime::SecondsLeft(int64_t start, int64_t seconds, int64_t now) {
    // Both values are limited before the multiplication, which keeps the product near 3.2e17, well
    // inside 64 bits. Start 10,000, 5 seconds and now 12,500 leave 2,500 ms, which reads as 2.
    return FromMSToSec(std::max<int64_t>(0, Limited(start) + Limited(seconds) * 1000 - now));
}

int64_t SystemTimer::GetTimeMsSinceStartup() {
    return ReadClock(CLOCK_BOOTTIME);
}

int64_t SystemTimer::GetUnixTimeMs() {
    return ReadClock(CLOCK_REALTIME);
}

}  // namespace SharedLogic
