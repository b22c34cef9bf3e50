#pragma once

namespace Core {

/// What a screen says of itself to the screen manager, through its component on the template's root. A screen that
/// does not say covers whatever lies beneath it.
class IScreenCover {
public:
    virtual ~IScreenCover() = default;
    /// False for one that lies over the others and leaves them in sight, as a dimmed layer does.
    virtual bool CoversScreensBeneath() const = 0;
};

}  // namespace Core
