/*
 * Stores a start timestamp on first request, with 0 as the mark for unset, and measures elapsed
 * time from it.
 */
#include "rules/time/TimeModule.h"

#include "core/SharedTime.h"

namespace ConcreteSharedLogic {

int64_t TimeModule::GetStartTime() {
    if (State.StartTime == 0)
        State.StartTime = SharedTime::GetTimestamp();
    return State.StartTime;
}

int64_t TimeModule::GetTimeSinceStart() {
    // Read before the current time, because the first call sets it.
    const int64_t start = GetStartTime();
    return SharedTime::GetTimestamp() - start;
}

void TimeModule::MakeDefaultStateProtected() {
    State.StartTime = SharedTime::GetTimestamp();
}

}  // namespace ConcreteSharedLogic
