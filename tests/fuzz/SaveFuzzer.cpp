// Loads any bytes as a save the way the game does. They may be refused while they are decoded, migrated and checked.
// Once they have passed, every module must load and save without an error, and the new save must pass again.

#include "base/Log.h"
#include "support/LateGame.h"
#include "support/ShippedDataHost.h"

using namespace ConcreteSharedLogic;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Testing::ShippedDataHost host(".");
    host.analytics.clear();
    Log::Redirect([](LogLevel /*level*/, std::string_view /*message*/) {});

    std::unique_ptr<SharedLogicCore> core;
    try {
        core = ConcreteSLCreater::CreateNewSharedLogic(ByteView(data, size));
        core->CheckSavedStates();
    } catch (const std::exception&) {
        return 0;
    }
    Testing::CreateEveryModule(*core);
    core->UpdateSerializedState();
    ConcreteSLCreater::CreateNewSharedLogic(core->SerializedState())->CheckSavedStates();
    return 0;
}
