#include "screens/hud/WayNotifier.h"

#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "screens/hud/WayOffTheHouse.h"
#include "shell/Layers.h"

namespace Core {

namespace {

constexpr std::string_view AlphaFade = "alphaFade";
constexpr float FadedOut = 0.05f;

/// Whether the feet stand on what the graph leaves out on purpose, so that creatures walk round it: a piece of the
/// house or of its furniture.
bool OnTheHouse(Vec3 feet) {
    // The rounded foot of his body may rest on an edge beside the point under him, as on a stair.
    const auto under = Physics::SphereCastAll({feet + Vec3(0, 0.6f, 0), Axis::Down}, 0.39f, 0.5f,
                                              AllLayers & ~MaskOf(Layers::Player), Triggers::Ignore, 1);
    return !under.empty() && (MaskOf(under.front().object->Layer()) & OfTheHouse) != 0;
}

/// Points about `step` apart along the corners, each put on the ground: a straight leg would cut through a hill. Along
/// a `lead` off the graph the line runs straight from corner to corner, and then to the graph.
std::vector<Vec3> Resample(const std::vector<Vec3>& corners, float step, const std::vector<Vec3>& lead) {
    std::vector<Vec3> points;
    for (size_t i = 0; i < lead.size(); ++i) {
        const Vec3 to = i + 1 < lead.size() ? lead[i + 1] : corners.front();
        const int pieces = std::max(1, static_cast<int>(std::ceil(glm::length(to - lead[i]) / step)));
        for (int piece = 0; piece < pieces; ++piece)
            points.push_back(Lerp(lead[i], to, static_cast<float>(piece) / static_cast<float>(pieces)));
    }
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const float length = glm::length(corners[i + 1] - corners[i]);
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / step)));
        for (int piece = 0; piece < pieces; ++piece)
            points.push_back(Navigation::Nearest(Lerp(corners[i], corners[i + 1], static_cast<float>(piece) / pieces),
                                                 Footing::Wading));
    }
    if (!corners.empty())
        points.push_back(corners.back());
    return points;
}

}  // namespace

void WayNotifier::OnCreate() {
    _routeMaterial = _trailRenderer->OwnMaterial();
    // The player wades where creatures do not.
    _seeker->footing = Footing::Wading;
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
    // The line starts at the player's feet on the house's floor too, and leads off it as he walks; from a room walled
    // all round, straight to the ground.
    _lead.clear();
    if (OnTheHouse(positionStart)) {
        const SceneObject* player = SceneObject::FindWithTag("Player");
        const CharacterController* body = player ? player->Get<CharacterController>() : nullptr;
        if (body)
            _lead = WayOffTheHouse(positionStart, positionEnd, WalkerFigures::Of(*body));
        if (_lead.empty())
            _lead.push_back(positionStart);
    }
    _seeker->StartPath(Navigation::Nearest(_lead.empty() ? positionStart : _lead.back(), Footing::Wading),
                       Navigation::Nearest(positionEnd, Footing::Wading),
                       [self = Ref(this)](const std::vector<Vec3>& corners) {
                           if (self)
                               self->OnPathComplete(corners);
                       });
}

void WayNotifier::ShowRoute() {
    ShowWay({10, 0, 10}, {-10, 0, -10}, 3, 1, true);
}

void WayNotifier::OnPathComplete(const std::vector<Vec3>& corners) {
    _path.clear();
    if (corners.empty())
        return;
    for (const Vec3& point : Resample(corners, _sampleStep, _lead))
        _path.emplace_back(point.x, std::max(point.y + _yOffset, _waterLevel + _yOffsetOnWater), point.z);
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
