#pragma once

#include <future>

#include "engine/render/Renderer.h"
#include "engine/render/frame/ShoreMap.h"

namespace Engine {

/// The sun. It shines along its object's forward axis, which it puts into "_lightMain" when it starts; its colours are
/// shader globals. A scene has shadows only while it has one.
class Light : public Listed<Light> {
public:
    /// Metres ahead of the camera at which shadows begin to matter: 0 on foot, more for a view from far above.
    float shadowStart = 0;
    /// Multiplies the quality level's shadow radius.
    float shadowReach = 1;

protected:
    void OnEnable() override;
};

/// What cameras that clear to the sky show behind everything.
class Sky {
public:
    /// Stays until it is set again; null for a plain background.
    static void SetMaterial(MaterialPtr material);
    static MaterialPtr GetMaterial();
};

/// Water out to the horizon, at its object's height. It finds its own shallows and shore foam from the renderers whose
/// material is land (`Shader::Ground` or `Terrain`), again whenever those change.
class Sea : public Renderer {
public:
    Sea();

    Bounds WorldBounds() const override;
    void Collect(Collector& collector) override;

    /// Below 1 for a miniature world: shallows and foam are that much narrower.
    float shoreScale = 1;

protected:
    void OnStart() override;

private:
    /// Answers a mark of where the land stands, which changes when any of it moves or is remade.
    static size_t PrintOf(std::span<const Mesh::Placed> land);
    void RefreshShore();

    std::optional<size_t> _landPrint;
    double _nextLook = 0;
    /// Begun as the sea starts, from a copy of the land, so that the island's first frame finds it done.
    std::future<ShoreMap> _baking;
    size_t _bakingPrint = 0;
};

}  // namespace Engine
