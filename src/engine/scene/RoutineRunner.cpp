/*
 * Drives coroutines through a cursor that names the innermost suspended frame and what it waits
 * for. Each wait fills the cursor in, and ResumeTimed and ResumeEndOfFrame read it to decide
 * whether to resume that frame. A nested routine moves the cursor to itself on entry and back to
 * its outer one when done. Stopping or finishing only marks a run, so the list does not shrink
 * until Sweep.
 */
#include "engine/scene/RoutineRunner.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Guarded.h"
#include "engine/scene/Time.h"

namespace Engine {

using Wait = Routine::Cursor::Wait;

void Routine::Cursor::Begin(Wait kind, float seconds) {
    wait = kind;
    frame = Time::FrameCount();
    due = (kind == Wait::RealTime ? Time::UnscaledNow() : Time::Now()) + seconds;
}

Routine::Handle Routine::Nested::await_suspend(Handle outer) const {
    inner.promise().outer = outer;
    // Waits inside the nested routine must land in the cursor that the runner reads.
    inner.promise().cursor = outer.promise().cursor;
    inner.promise().cursor->innermost = inner;
    return inner;
}

void Routine::Nested::await_resume() const {
    if (inner.promise().error)
        std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Routine::Return::await_suspend(Handle finished) const noexcept {
    const promise_type& promise = finished.promise();
    if (!promise.outer)
        return std::noop_coroutine();
    return promise.cursor->innermost = promise.outer;
}

RoutineId RoutineRunner::Start(Component& owner, Routine routine) {
    const auto id = static_cast<RoutineId>(++_lastId);
    Run& run = *_runs.emplace_back(std::make_unique<Run>(Run{id, owner, std::move(routine), {}}));
    // The pointer stays good while the list grows, because each Run has its own heap block.
    run.routine._handle.promise().cursor = &run.cursor;
    run.cursor.innermost = run.routine._handle;
    Resume(run);
    // The routine has already run to its first wait, so it may be over by now.
    return run.ended ? RoutineId::None : id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (const auto& run : _runs)
        run->ended |= run->id == id;
}

// Call it while the owner is alive: a Ref to a destroyed one reads as null and matches nothing.
void RoutineRunner::StopAll(const Component& owner) {
    for (const auto& run : _runs)
        run->ended |= run->owner == &owner;
}

bool RoutineRunner::IsRunning(RoutineId id) const {
    return std::ranges::any_of(_runs, [&](const auto& run) { return run->id == id && !run->ended; });
}

void RoutineRunner::ResumeTimed() {
    // Summed frame times fall a hair short of round numbers.
    constexpr double Slack = 1e-5;
    // The count is fixed and the access is by index, since a resumed routine may start others and
    // reallocate the list.
    for (size_t i = 0, count = _runs.size(); i < count; ++i) {
        Run& run = *_runs[i];
        const Routine::Cursor& cursor = run.cursor;
        // The frame test holds even a wait of 0 seconds until the next frame.
        if (run.ended || cursor.wait == Wait::EndOfFrame || cursor.frame == Time::FrameCount())
            continue;
        if ((cursor.wait == Wait::RealTime ? Time::UnscaledNow() : Time::Now()) + Slack >= cursor.due)
            Resume(run);
    }
}

void RoutineRunner::ResumeEndOfFrame() {
    for (size_t i = 0, count = _runs.size(); i < count; ++i)
        if (!_runs[i]->ended && _runs[i]->cursor.wait == Wait::EndOfFrame)
            Resume(*_runs[i]);
}

void RoutineRunner::Sweep() {
    // The frames die after the list is whole again, since their locals' destructors may start or stop routines.
    std::vector<std::unique_ptr<Run>> ended;
    for (auto& run : _runs)
        if (run->ended)
            ended.push_back(std::move(run));
    std::erase(_runs, nullptr);
}

void RoutineRunner::Resume(Run& run) {
    // Fetched before resuming: the routine may destroy its owner, and the Ref would then raise.
    const Component& owner = *run.owner;
    run.cursor.innermost.resume();
    if (!run.routine._handle.done())
        return;
    run.ended = true;
    if (const std::exception_ptr error = run.routine._handle.promise().error)
        Guarded(typeid(owner), [&] { std::rethrow_exception(error); });
}

}  // namespace Engine
