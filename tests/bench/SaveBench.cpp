// Run from the repository's root.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/Files.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"

namespace {

/// Must stay under a millisecond: the game saves between two frames.
void EncodeLateGame(benchmark::State& state) {
    const Testing::ShippedDataHost host(".");
    const auto core = ConcreteSharedLogic::ConcreteSLCreater::CreateNewSharedLogic();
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

}  // namespace
