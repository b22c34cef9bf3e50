#include <dlfcn.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <set>
#include <vector>

#include "base/Global.h"
#include "base/Log.h"
#include "support/TestSupport.h"

namespace Testing {

namespace {

using Toolkit::LogLevel;

struct Expectation {
    std::string fragment;
    bool met = false;
};

std::vector<Expectation> expectations;
std::vector<std::string> lines;
std::set<std::string> reported;

/// Keeps the log of each test, shows it when WRACKHOLT_TEST_LOG is set, and fails the test on a surprising error.
class LogWatcher : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        expectations.clear();
        lines.clear();
        reported.clear();
        Toolkit::GlobalBase::ResetAll();
        Toolkit::Log::Redirect(Record);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        for (const Expectation& expectation : expectations)
            if (!expectation.met)
                ADD_FAILURE() << "No error was logged that contains: " << expectation.fragment;
        Toolkit::Log::Redirect({});
    }

    static void Record(LogLevel level, std::string_view message) {
        static const bool verbose = std::getenv("WRACKHOLT_TEST_LOG") != nullptr;
        if (verbose)
            std::cerr << message << '\n';
        lines.emplace_back(message);
        if (level != LogLevel::Error)
            return;
        bool expected = false;
        for (Expectation& expectation : expectations)
            if (message.find(expectation.fragment) != message.npos)
                expected = expectation.met = true;
        if (!expected && reported.emplace(message).second)
            ADD_FAILURE() << "Logged error: " << message;
    }
};

}  // namespace

void ExpectError(std::string fragment) {
    expectations.push_back({std::move(fragment)});
}

int CountLogged(std::string_view fragment) {
    return static_cast<int>(
        std::ranges::count_if(lines, [&](const std::string& line) { return line.find(fragment) != line.npos; }));
}

}  // namespace Testing

// Under the sanitizers: the leak check keeps its own record of each thread's blocks of dynamic thread-local storage,
// and the one that it makes for the software driver's compiler library can hold nonsense, which crashes the check as it
// reads it at exit. Those blocks come from the checked allocator and stay reachable through the thread's own pointers
// to them, so they are still looked through without the record.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
    // The graphics drivers are unloaded at exit before the leak check, which then counts what they still held as lost.
    // Kept loaded, their memory stays reachable.
    for (const char* driver : {"libEGL_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so",
                               "/usr/lib/x86_64-linux-gnu/dri/kms_swrast_dri.so"})
        dlopen(driver, RTLD_LAZY | RTLD_NODELETE);
    testing::InitGoogleTest(&argc, argv);
    // The list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Testing::LogWatcher>().release());
    const int result = RUN_ALL_TESTS();
    Toolkit::GlobalBase::ResetAll();
    return result;
}
