#pragma once

#include "base/Rng.h"
#include "engine/render/Renderer.h"

namespace Engine {

struct ParticleSettings {
    enum class Shape { Chip, Puff, Spark };

    Shape shape = Shape::Chip;  ///< a hard-edged splinter, a soft ball, or a twinkle
    bool glows = false;         ///< adds light instead of covering
    int burst = 0;              ///< particles at each `Play`
    float rate = 0;             ///< particles a second, until `Stop`
    bool playOnEnable = true;

    // Each particle draws its value from between the two.
    Vec2 lifetime{0.5f, 0.9f};  ///< seconds
    Vec2 speed{1.5f, 3.5f};     ///< metres a second
    Vec2 size{0.06f, 0.14f};    ///< metres across
    Color color;
    std::optional<Color> otherColor;

    float spread = 50;  ///< degrees off the object's up axis
    float radius = 0;   ///< metres round the object, level, in which they start
    float gravity = 9;  ///< metres a second squared; negative rises
    float drag = 0;     ///< share of its speed lost each second
    float growth = 1;   ///< last size over first size
    float spin = 360;   ///< at most, degrees a second
};

/// Throws small camera-facing pictures into the world. They fade at the end of their lives, and vanish when it is
/// disabled. Its random numbers are its own, so effects never change the course of a game.
class ParticleSystem : public Renderer {
public:
    explicit ParticleSystem(ParticleSettings initial = {}) : settings(initial) { castsShadows = false; }

    void Play();
    /// Those in the air live on.
    void Stop() { _emitting = false; }
    bool IsPlaying() const { return _emitting || _burstDue || !_particles.empty(); }
    size_t ParticleCount() const { return _particles.size(); }

    Bounds WorldBounds() const override;
    void Collect(Collector& collector) override;

    ParticleSettings settings;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color color;
        float size;
        float angle;
        float spin;
        float lifetime;
        float age = 0;
    };

    void OnLateUpdate() override;
    void Emit();

    std::vector<Particle> _particles;
    MeshPtr _quads = std::make_shared<Mesh>();
    Rng _rng{Id().generation};
    bool _emitting = false;
    bool _burstDue = false;  ///< waits for the frame's end, as effects are often placed after being switched on
    float _owed = 0;
};

}  // namespace Engine
