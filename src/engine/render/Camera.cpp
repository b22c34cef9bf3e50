/*
 * Picks the camera to use and converts between the world, the screen and rays. The conversions all
 * build on `PixelSize`, `WorldToCameraMatrix` and `ProjectionMatrix`, computed afresh on each
 * call, so changed fields count at once.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Application.h"

namespace Engine {

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (camera->Object().Tag() == "MainCamera")
            return camera;
    return First();
}

Camera* Camera::First() {
    for (Camera* camera : All())
        if (!camera->targetTexture)
            return camera;
    return nullptr;
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
    const Vec4 seen = WorldToCameraMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // Keeps the division finite for a point level with the camera, where w is 0.
    const float w = std::abs(clip.w) < 1e-6f ? 1e-6f : clip.w;
    // Clip space runs from -1 to 1, hence the halving; z comes from camera space, in world units.
    return {Vec2(clip) / w * 0.5f + 0.5f, seen.z};
}

Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Mat4 projection = ProjectionMatrix();
    // Undoes the projection: at 60 degrees `projection[1][1]` is about 1.732, so the top edge
    // gives 0.577, the slope of 30 degrees.
    const Vec2 across = (pixel / PixelSize() * 2.0f - 1.0f) / Vec2(projection[0][0], projection[1][1]);
    const Vec3 direction = orthographic ? Axis::Forward : Vec3(across, 1);
    const Vec3 start = orthographic ? Vec3(across, nearClipPlane) : direction * nearClipPlane;
    return {Object().Position() + Object().TransformDirection(start),
            Normalized(Object().TransformDirection(direction))};
}

Vec2 Camera::PixelSize() const {
    const Vec2 size = targetTexture ? Vec2(targetTexture->Width(), targetTexture->Height()) : Application::ScreenSize();
    // At least one pixel each way, so the aspect never divides by zero.
    return glm::max(size, 1.0f);
}

Mat4 Camera::WorldToCameraMatrix() const {
    // Moves first and then turns back; the object's scale plays no part.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size = PixelSize();
    const float aspect = size.x / size.y;
    if (!orthographic)
        return glm::perspectiveLH_NO(fieldOfView * DegToRad, aspect, nearClipPlane, farClipPlane);
    const float half = orthographicSize;
    return glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearClipPlane, farClipPlane);
}

}  // namespace Engine
