/*
 * Reads the dropdown's value and option count at the start, and sets the scroll position a frame
 * later.
 */
#include "shell/screens/ScrollRectMover.h"

#include "engine/ui/Dropdown.h"
#include "engine/ui/ScrollView.h"

namespace Core {

void ScrollRectMover::OnStart() {
    const Ref<Dropdown> dropdown = Object().GetInParents<Dropdown>();
    StartRoutine(Scroll(dropdown->Value(), dropdown->Options().size()));
}

Routine ScrollRectMover::Scroll(int value, size_t maxValue) {
    co_await NextFrame{};
    // Of four options, the first gives 1 and the last 0.25. No options would mean dividing by
    // zero.
    if (maxValue > 0)
        Object().Require<ScrollView>().SetVerticalPosition(1 -
                                                           static_cast<float>(value) / static_cast<float>(maxValue));
}

}  // namespace Core
