#pragma once

#include "engine/render/Display.h"
#include "engine/render/frame/ViewPlan.h"

namespace Testing {

/// What drawing the plan would cost, as the quality's budgets count it.
inline Engine::FrameStatistics CostOf(const Engine::ViewPlan& plan) {
    Engine::FrameStatistics cost;
    for (const auto* batches : {&plan.casters, &plan.sky, &plan.world, &plan.foreground})
        for (const Engine::Batch& batch : *batches) {
            ++cost.drawCalls;
            cost.triangles += static_cast<int>(batch.TriangleCount());
        }
    return cost;
}

/// Whether any of the batches draws a mesh whose origin is there.
inline bool Places(const std::vector<Engine::Batch>& batches, Engine::Vec3 at) {
    return std::ranges::any_of(batches, [at](const Engine::Batch& batch) {
        return std::ranges::any_of(batch.matrices, [at](const Engine::Mat4& matrix) {
            return Engine::Distance(Engine::Vec3(matrix[3]), at) < 1e-3f;
        });
    });
}

}  // namespace Testing
