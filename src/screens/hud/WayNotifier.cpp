#include "screens/hud/WayNotifier.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"

namespace Core {

namespace {

constexpr std::string_view AlphaFade = "alphaFade";
constexpr float FadedOut = 0.05f;
/// Metres from its end at which a path counts as arriving.
constexpr float Reached = 1;

/// How far a path ends from where it was to go.
float Gap(const std::vector<Vec3>& path, Vec3 goal) {
    return glm::distance(path.back(), goal);
}

/// Points about `step` apart along the corners, each put on the ground: a straight leg would cut through a hill.
std::vector<Vec3> Resample(const std::vector<Vec3>& corners, float step) {
    std::vector<Vec3> points;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const float length = glm::length(corners[i + 1] - corners[i]);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int piece = 0; piece < pieces; ++piece)
            points.push_back(Navigation::Nearest(Lerp(corners[i], corners[i + 1], static_cast<float>(piece) / pieces)));
    }
    if (!corners.empty())
        points.push_back(corners.back());
    return points;
}

}  // namespace

void WayNotifier::OnCreate() {
    _routeMaterial = _trailRenderer->OwnMaterial();
}

void WayNotifier::ShowWay(Vec3 positionStart, Vec3 positionEnd, float timer, float /*samplePositionMaxDistance*/,
                          bool loop) {
    StopAllRoutines();
    _path.clear();
    _routeMaterial = _trailRenderer->OwnMaterial();
    _routeMaterial->SetFloat(AlphaFade, 1);
    _fadeTimer = timer;
    _currentTimer = 0;
    if (!Navigation::HasGraph())
        return;
    _isLooping = loop;
    const Vec3 from = Navigation::Nearest(positionStart), to = Navigation::Nearest(positionEnd);
    _seeker->StartPath(from, to, [self = Ref(this), from, to](const std::vector<Vec3>& corners) {
        if (!self)
            return;
        if (corners.empty() || Gap(corners, to) <= Reached) {
            self->OnPathComplete(corners);
            return;
        }
        // The piece of ground under the walker does not lead there, such as a ledge that the graph leaves apart. The
        // goal's own piece may come closer to him; then the way starts where it does.
        self->_seeker->StartPath(to, from, [self, from, to, forward = corners](std::vector<Vec3> back) {
            if (!self)
                return;
            if (back.empty() || Gap(back, from) >= Gap(forward, to)) {
                self->OnPathComplete(forward);
                return;
            }
            std::ranges::reverse(back);
            self->OnPathComplete(back);
        });
    });
}

void WayNotifier::ShowRoute() {
    ShowWay({10, 0, 10}, {-10, 0, -10}, 3, 1, true);
}

void WayNotifier::OnPathComplete(const std::vector<Vec3>& corners) {
    _path.clear();
    if (corners.empty())
        return;
    for (const Vec3& point : Resample(corners, _sampleStep))
        _path.push_back(point + Vec3(0, _yOffset, 0));
    StartRoutine(Draw());
}

Routine WayNotifier::Draw() {
    std::vector<Vec3>& line = _trailRenderer->points;
    line.assign(1, _path.front());
    while (line.size() < _path.size()) {
        co_await NextFrame{};
        line.push_back(_path[line.size()]);
    }
}

void WayNotifier::OnUpdate() {
    if (_trailRenderer->points.empty())
        return;
    _currentTimer += Time::DeltaTime();
    Vec2 offset = _routeMaterial->MainTextureOffset() - Vec2(Time::DeltaTime(), 0);
    _routeMaterial->SetMainTextureOffset(offset.x <= -1 ? Vec2(0) : offset);
    if (_currentTimer <= _fadeTimer)
        return;
    const float alpha = _routeMaterial->GetFloat(AlphaFade) - Time::DeltaTime();
    _routeMaterial->SetFloat(AlphaFade, alpha);
    if (alpha > FadedOut)
        return;
    if (!_isLooping) {
        Object().Destroy();
        return;
    }
    _routeMaterial->SetFloat(AlphaFade, 1);
    _currentTimer = 0;
    if (!_path.empty())
        StartRoutine(Draw());
}

}  // namespace Core
