// Loads any bytes as a save the way the game does. They may be refused while they are decoded, migrated and checked.
// Once they have passed nothing may fail to decode, and what is saved again must pass again.

#include "base/Log.h"
#include "formats/MessagePack.h"
#include "rules/ConcreteSLCreater.h"
#include "support/ShippedDataHost.h"

using namespace ConcreteSharedLogic;

namespace {

/// States that each decode can still contradict one another or the game data, which the rules answer with an error.
void AllowingRuleErrors(const std::function<void()>& step) {
    try {
        step();
    } catch (const FormatError&) {
        throw;
    } catch (const std::exception& error) {
        Log::Warning(error.what());
    }
}

}  // namespace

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
    for (const ModuleType* type : core->AvailableTypes())
        AllowingRuleErrors([&] { core->GetByHash(type->Hash()); });
    AllowingRuleErrors([&] { core->UpdateSerializedState(); });
    ConcreteSLCreater::CreateNewSharedLogic(core->SerializedState())->CheckSavedStates();
    return 0;
}
