#pragma once

#include <cstdint>
#include <functional>

#include "base/Global.h"
#include "formats/Record.h"

namespace SharedLogic {

/// A moment on the UTC calendar.
struct DateTime {
    int Year = 1;
    int Month = 1;  ///< from 1
    int Day = 1;    ///< of the month, from 1
    int MillisecondOfDay = 0;

    int DaysInMonth() const;
};

/// The one clock of the rules. A time stamp counts milliseconds since 0001-01-01 UTC. In the local mode it is the
/// host's wall clock; in the server mode it is the host's monotonic clock plus an offset that the server fixes, so that
/// setting the device's clock gains nothing.
class SharedTime {
public:
    static constexpr int64_t MsPerDay = 86'400'000;
    /// The time stamp of 1970-01-01.
    static constexpr int64_t UnixEpoch = 62'135'596'800'000;
    static constexpr int MagicTimeUnworking = 120'000;

    /// False in the server mode.
    static inline Global<bool> UseLocalState{[] { return true; }};
    static inline Global<bool> Synced;
    /// Called when the server's time is asked for before it is known.
    static inline Global<std::function<void()>> UnsyncTimeDetect;

    static int64_t GetTimestamp(bool synced = true);
    /// Raises an error before the first `SyncTime`.
    static int64_t GetSyncedTimestamp();
    /// The monotonic clock, in milliseconds.
    static int64_t GetTicks();
    static bool CheckTicks(int64_t /*ticks*/) { return true; }

    /// `data` is the server's clock in units of 100 ns, least significant byte first; `sended` is what `GetTicks` read
    /// when it was asked for.
    static void SyncTime(ByteView data, int64_t sended);
    static int64_t GetDiffWithServer() { return *_diff; }

    /// Stamps outside the years 1 to 9999 read as the nearest moment inside them.
    static DateTime DateTimeFromMs(int64_t timestamp);
    static DateTime GetDateTime() { return DateTimeFromMs(GetTimestamp()); }
    static int64_t FromMSToSec(int64_t milliseconds) { return milliseconds / 1000; }

    /// A stamp or a duration, kept within ten thousand years' milliseconds of 0.
    static int64_t Limited(int64_t time);
    /// The whole seconds, 0 or more, that remain of `seconds` begun at the time stamp `start`. Safe for any numbers
    /// that a save may hold.
    static int64_t SecondsLeft(int64_t start, int64_t seconds) { return SecondsLeft(start, seconds, GetTimestamp()); }
    /// The same at the time stamp `now`.
    static int64_t SecondsLeft(int64_t start, int64_t seconds, int64_t now);

private:
    static inline Global<int64_t> _diff;
};

/// The machine's own clocks, for the game's host to hand on.
class SystemTimer {
public:
    static int64_t GetTimeMsSinceStartup();
    static int64_t GetUnixTimeMs();
};

}  // namespace SharedLogic
