/*
 * Turns a key press into a simulated touch on the object's control, and the key's release into the
 * lifting of that touch. Each frame first ends a hold whose key is up and only then looks for a
 * new one, so a binding holds one key at a time.
 */
#include "player/controls/KeyBinding.h"

#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "shell/screens/ITouchHole.h"

namespace Core {

namespace {

/// Far from the ids of real fingers and of the mouse.
int FingerOf(Key key) {
    return -1000 - static_cast<int>(key);
}

bool Reaches(Vec2 point, const SceneObject& control) {
    const std::vector<SceneObject*> hits = PointerRouter::HitAll(point);
    // With a touch hole frontmost the first two hits are passed over and the third decides.
    const size_t front = !hits.empty() && hits.front()->Get<ITouchHole>() ? 2 : 0;
    return front < hits.size() && hits[front]->IsWithin(control);
}

}  // namespace

std::optional<Vec2> FindTouchablePoint(const SceneObject& control) {
    RectTransform* rectangle = RectTransform::Of(control);
    if (!rectangle || !control.IsActive())
        return std::nullopt;
    const Rect area = rectangle->LocalRect();
    // The centre comes first, then the quarter points, so a control covered only in its middle
    // still answers.
    for (const Vec2& share : {Vec2(0.5f), Vec2(0.25f), Vec2(0.75f), Vec2(0.25f, 0.75f), Vec2(0.75f, 0.25f)}) {
        const Vec2 point = control.TransformPoint({area.Min() + area.Size() * share, 0});
        if (Reaches(point, control))
            return point;
    }
    return std::nullopt;
}

void KeyBinding::OnUpdate() {
    if (_held && !Input::GetKey(*_held))
        Lift();
    const auto key = std::ranges::find_if(_keys, Input::GetKeyDown);
    if (_held || key == _keys.end() || Input::IsTyping())
        return;
    if (const auto point = FindTouchablePoint(Object())) {
        _held = *key;
        Input::PressTouch(FingerOf(*key), *point);
    }
}

void KeyBinding::Lift() {
    // Emptying the field first keeps a later disable from releasing twice.
    if (const auto key = std::exchange(_held, std::nullopt))
        Input::ReleaseTouch(FingerOf(*key));
}

}  // namespace Core
