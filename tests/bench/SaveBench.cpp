// Run from the repository's root.

#include <benchmark/benchmark.h>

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

}  // namespace
