#pragma once

#include "core/ModuleBase.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

struct TimeStorage {
    int64_t StartTime = 0;  ///< 0 until it is set

    static auto Members(auto& r) { return std::tie(r.StartTime); }
};

/// Remembers when it was first asked for. Only the server mode asks, to hold event notifications back at first.
class TimeModule : public ModuleBase<TimeStorage> {
public:
    static constexpr std::string_view FullName = "ConcreteSharedLogic.Modules.TimeModule";
    using ModuleBase::ModuleBase;

    int64_t GetStartTime();
    /// In milliseconds.
    int64_t GetTimeSinceStart();
    void Reset() { MakeDefaultStateProtected(); }

private:
    void MakeDefaultStateProtected() override;
};

}  // namespace ConcreteSharedLogic
