#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Math.h"

namespace Engine {

/// What the game asks of the machine it runs on. The program answers through SDL; tests bring their own.
class Machine {
public:
    virtual ~Machine() = default;

    /// Since 1970-01-01 UTC.
    virtual int64_t UtcMilliseconds() const = 0;
    /// Since the machine was switched on, sleep included.
    virtual int64_t BootMilliseconds() const = 0;
    /// Two lower-case letters, such as "pt".
    virtual std::string Language() const = 0;
    /// Of the whole display, in pixels.
    virtual glm::ivec2 DisplaySize() const = 0;
    /// False when there is no GPU to draw with.
    virtual bool DrawsInHardware() const = 0;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void KeepAwake() = 0;
    /// Brings up the on-screen keyboard, where there is one.
    virtual void SetTextInput(bool wanted) = 0;
};

}  // namespace Engine
