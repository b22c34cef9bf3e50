// Run from the repository's root.

#include <benchmark/benchmark.h>

#include "support/LargeSave.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"

namespace {

using namespace ConcreteSharedLogic;

/// Must stay under a millisecond: the game saves between two frames.
void EncodeLateGame(benchmark::State& state) {
    const Testing::ShippedDataHost host(".");
    const auto core = ConcreteSLCreater::CreateNewSharedLogic();
    Testing::MakeLateGame(*core);
    while (state.KeepRunning())
        core->UpdateSerializedState();
    state.counters["bytes"] = static_cast<double>(core->SerializedState().size());
}
BENCHMARK(EncodeLateGame)->Unit(benchmark::kMillisecond);

/// The rules' share of a start from the largest save that the game reads, in its steps.
void LoadLargestSave(benchmark::State& state) {
    const Testing::ShippedDataHost host(".");
    const Bytes save = Testing::LargestSave();
    const auto step = [&state](const char* name, auto&& work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        state.counters[name] +=
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    for (auto _ : state) {
        std::unique_ptr<SharedLogicCore> core;
        step("create", [&] { core = ConcreteSLCreater::CreateNewSharedLogic(save); });
        step("check", [&] { core->CheckSavedStates(); });
        step("mail", [&] { core->Get<MailStorageModule>().CheckAllItems(); });
        step("rest", [&] { Testing::CreateEveryModule(*core); });
        step("drop", [&] { core.reset(); });
    }
    for (auto& [name, counter] : state.counters)
        counter = benchmark::Counter(counter, benchmark::Counter::kAvgIterations);
    state.counters["bytes"] = static_cast<double>(save.size());
}
BENCHMARK(LoadLargestSave)->Unit(benchmark::kMillisecond);

}  // namespace
