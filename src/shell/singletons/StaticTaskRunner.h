#pragma once

#include "shell/singletons/SingletonBehaviour.h"

namespace Core {

/// Runs routines that belong to no scene.
class StaticTaskRunner : public SingletonBehaviour<StaticTaskRunner> {
public:
    static constexpr std::string_view TypeName = "StaticTaskRunner";

    static RoutineId DoRoutine(Routine routine) { return Instance()->StartRoutine(std::move(routine)); }
};

}  // namespace Core
