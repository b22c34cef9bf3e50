/*
 * Tests directions against a dot-product threshold and strips bracketed parts from text. The angle
 * and object overloads all end in the first test.
 */
#include "shell/utilities/Utils.h"

namespace Core {

bool InFOV::IsInFOV(Vec3 unitPos, Vec3 unitForward, Vec3 targetPos, float fov) {
    return glm::dot(unitForward, Normalized(targetPos - unitPos)) >= fov;
}

bool InFOV::IsInFOV(const SceneObject& unit, const SceneObject& target, float fov) {
    return IsInFOV(unit.Position(), unit.Forward(), target.Position(), fov);
}

bool InFOV::IsInFOVInAngles(Vec3 unitPos, Vec3 unitForward, Vec3 targetPos, float angle) {
    // Angle 0 gives the threshold 1, straight ahead; 180 gives 0, anything not behind the unit.
    return IsInFOV(unitPos, unitForward, targetPos, 1 - angle / 180);
}

bool InFOV::IsInFOVInAngles(const SceneObject& unit, const SceneObject& target, float angle) {
    return IsInFOVInAngles(unit.Position(), unit.Forward(), target.Position(), angle);
}

std::string Utils::RemoveBracketsInText(std::string_view txt) {
    std::string text(txt);
    for (size_t open, close; (open = text.find('(')) != text.npos && (close = text.find(')', open)) != text.npos;)
        text.erase(open, close - open + 1);
    // For text of spaces alone, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

}  // namespace Core
