// Run from the repository's root.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/Files.h"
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

/// The file's part of a save: written durably in the place of the last one, which becomes the previous.
void WriteLateGameKeepingPrevious(benchmark::State& state) {
    const Testing::ShippedDataHost host(".");
    const auto core = ConcreteSharedLogic::ConcreteSLCreater::CreateNewSharedLogic();
    Testing::MakeLateGame(*core);
    core->UpdateSerializedState();
    const std::filesystem::path folder = "build/save_bench";
    Toolkit::Files::WriteDurably(folder / "save.bin", core->SerializedState());
    while (state.KeepRunning())
        Toolkit::Files::WriteDurablyKeepingPrevious(folder / "save.bin", folder / "save.bin.previous",
                                                    core->SerializedState());
    std::filesystem::remove_all(folder);
}
BENCHMARK(WriteLateGameKeepingPrevious)->Unit(benchmark::kMillisecond);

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
