#pragma once

namespace Core {

/// Marks the hole of the modal blocker, which passes touches on to what lies under itself and the blocker's overlay.
class ITouchHole {
protected:
    virtual ~ITouchHole() = default;
};

}  // namespace Core
