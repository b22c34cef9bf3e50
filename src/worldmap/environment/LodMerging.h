#pragma once

#include "shell/Shell.h"

namespace Core {

/// When created, merges the parts of each level of its object's `LodGroup` into one mesh, and destroys the parts. The
/// merged mesh has no vertex colours, and a level's parts must share one material name.
class LodOptimizer : public Component {
public:
    void Optimize();

    bool _optimized = false;

protected:
    void OnCreate() override { Optimize(); }
};

/// For setting up scenes: merges all the `LodGroup`s under its object into one on the object, and switches their parts
/// off.
class LodCombiner : public Component {
public:
    void Optimize();
    /// Raises: it is not implemented.
    void CombineWithoutLods();

    bool _optimized = false;
};

}  // namespace Core
