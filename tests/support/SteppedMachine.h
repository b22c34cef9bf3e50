/*
 * Answers platform queries from plain fields that a test can set, and derives both clocks from the
 * one elapsed time that Advance adds to, so wall time and boot time stay in step.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/Machine.h"

namespace Testing {

/// A machine whose clocks move only when they are told to.
class SteppedMachine : public Engine::Machine {
public:
    // Advance(1.5) adds 1500 ms. The sum is a double, so fractions of a millisecond add up over
    // small steps and are cut off only on reading.
    void Advance(double seconds) { _elapsed += seconds * 1000; }

    int64_t UtcMilliseconds() const override { return start + static_cast<int64_t>(_elapsed); }
    int64_t BootMilliseconds() const override { return 3'600'000 + static_cast<int64_t>(_elapsed); }
    std::string Language() const override { return language; }
    glm::ivec2 DisplaySize() const override { return displaySize; }
    bool DrawsInHardware() const override { return drawsInHardware; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void KeepAwake() override {}
    void SetTextInput(bool) override {}

    int64_t start = 1'781'524'800'000;  ///< noon on 15 June 2026
    std::string language = "en";
    glm::ivec2 displaySize{1920, 1080};
    bool drawsInHardware = true;
    std::vector<std::string> openedUrls;

private:
    double _elapsed = 0;
};

}  // namespace Testing
