/*
 * Simulates particles on the CPU and draws them as quads that face the eye. `Play` only raises
 * flags; `OnLateUpdate` moves the living particles, drops the expired ones and emits new ones, and
 * `Collect` rebuilds one mesh from them for the screen.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/render/frame/Collector.h"

namespace Engine {
namespace {

using Shape = ParticleSettings::Shape;

// `place` runs from -1 to 1 on both axes, with (0, 0) in the middle. The shape lies in the alpha,
// and larger factors give harder edges.
Vec4 Paint(Shape shape, Vec2 place) {
    switch (shape) {
    case Shape::Chip: {
        const float edge = 0.9f - std::abs(place.x + place.y * 0.3f) - std::abs(place.y) * 1.4f;
        return {Vec3(place.y > 0 ? 1 : 0.75f), edge * 12};
    }
    case Shape::Puff: return {1, 1, 1, glm::smoothstep(0.0f, 0.7f, 1 - glm::length(place))};
    case Shape::Spark: break;
    }
    return {1, 1, 1,
            (1 - std::sqrt(std::abs(place.x)) - std::sqrt(std::abs(place.y))) * 4 + 0.3f * (1 - glm::length(place))};
}

TexturePtr PictureOf(Shape shape) {
    static const std::vector<TexturePtr> pictures = [] {
        constexpr int Size = 48;
        std::vector<TexturePtr> all;
        // `PictureOf` indexes the list by the enum's value, so this order must match the enum's.
        for (const Shape painted : {Shape::Chip, Shape::Puff, Shape::Spark}) {
            Texture& picture = *all.emplace_back(std::make_shared<Texture>(Size, Size));
            // Pixel 0 maps to -1 and pixel 47 to 47 * 2 / 47 - 1 = 1.
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x)
                    picture.SetPixel(x, y, ToPixel(Paint(painted, Vec2(x, y) * (2.0f / (Size - 1)) - 1.0f)));
        }
        return all;
    }();
    return pictures[static_cast<size_t>(shape)];
}

}  // namespace

void ParticleSystem::Play() {
    _burstDue = settings.burst > 0;
    _emitting = settings.rate > 0;
}

Bounds ParticleSystem::WorldBounds() const {
    Bounds bounds;
    for (const Particle& particle : _particles)
        bounds.Include(particle.position);
    return bounds;
}

void ParticleSystem::Collect(Collector& collector) {
    if (_particles.empty() || !collector.IsForScreen())
        return;
    // Made at the first draw if none was set; later changes to `glows` or `shape` do not reach it.
    if (!SharedMaterial()) {
        SetSharedMaterial(Material::Create(settings.glows ? Shader::Additive : Shader::Transparent));
        SharedMaterial()->SetTexture("_MainTex", PictureOf(settings.shape));
    }
    _quads->Clear();
    for (const Particle& particle : _particles) {
        const float progress = particle.age / particle.lifetime;
        // Chips and bursts start at full strength; others fade in over the first sixth of their
        // life.
        const float fadeIn = settings.shape == Shape::Chip || settings.burst > 0 ? 1 : Clamp01(progress * 6);
        // Fades out over the last 40 percent: at progress 0.8 the factor is 0.2 * 2.5 = 0.5.
        const float alpha = particle.color.a * fadeIn * Clamp01((1 - progress) * 2.5f);
        const float half = particle.size * Lerp(1, settings.growth, progress) / 2;
        // Turns the quad to the eye first, then spins it within that plane.
        const Quat facing = collector.EyeRotation() * AngleAxis(particle.angle, Axis::Forward);
        const auto first = static_cast<uint32_t>(_quads->vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            _quads->vertices.push_back(particle.position + facing * Vec3((uv * 2.0f - 1.0f) * half, 0));
            _quads->uvs.push_back(uv);
            _quads->colors.push_back(ToPixel(particle.color.WithAlpha(alpha).ToVec4()));
        }
        _quads->triangles.insert(_quads->triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    // The vertices are already in world space, hence the identity matrix.
    collector.Add(_quads, SharedMaterials(), Mat4(1));
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (settings.playOnEnable)
        Play();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    _particles.clear();
    _emitting = _burstDue = false;
}

void ParticleSystem::OnLateUpdate() {
    const float seconds = Time::DeltaTime();
    for (Particle& particle : _particles) {
        particle.velocity.y -= settings.gravity * seconds;
        // The floor of 0 keeps a long frame from reversing the motion: drag 5 over 0.3 seconds
        // would give -0.5.
        particle.velocity *= std::max(0.0f, 1 - settings.drag * seconds);
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
        particle.age += seconds;
    }
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    // Reading the flag also clears it, so each `Play` bursts once.
    if (std::exchange(_burstDue, false))
        _owed += static_cast<float>(settings.burst);
    if (_emitting)
        _owed += settings.rate * seconds;
    // The fraction carries over. At 0.32 particles a frame, the fourth frame reaches 1.28, emits
    // one and keeps 0.28.
    for (; _owed >= 1; _owed -= 1)
        Emit();
}

// Offset and direction share one heading, so a particle leans towards the side it starts on. The
// square root spreads the starts evenly over the disc instead of crowding its centre.
void ParticleSystem::Emit() {
    const auto between = [this](Vec2 range) { return _rng.Range(range.x, range.y); };
    const Quat heading = Object().Rotation() * Euler(0, between({0, 360}), 0);
    const Vec3 offset = heading * Vec3(0, 0, settings.radius * std::sqrt(_rng.Value()));
    const Vec3 direction = heading * Euler(settings.spread * std::sqrt(_rng.Value()), 0, 0) * Axis::Up;
    _particles.push_back({Object().Position() + offset, direction * between(settings.speed),
                          Lerp(settings.color, settings.otherColor.value_or(settings.color), _rng.Value()),
                          between(settings.size), between({0, 360}), between({-settings.spin, settings.spin}),
                          between(settings.lifetime)});
}

}  // namespace Engine
