#pragma once

#include "rules/ConcreteSLCreater.h"
#include "rules/building/BuildModule.h"
#include "rules/items/StoragesModule.h"

namespace Testing {

/// Creates every module of the core.
inline void CreateEveryModule(SharedLogic::SharedLogicCore& core) {
    for (const SharedLogic::ModuleType* type : core.AvailableTypes())
        core.GetByHash(type->Hash());
}

/// Grows a game to the size of a long-played one: 50 full storages of 30 slots, and 300 building pieces.
inline void MakeLateGame(SharedLogic::SharedLogicCore& core) {
    using namespace ConcreteSharedLogic;
    CreateEveryModule(core);

    auto& storages = core.Get<StoragesModule>();
    for (int i = 0; i < 50; ++i)
        storages.Add(storages.RegisterStorage(30), "res_wood", 30 * GameItemsStack::MaxCount);

    BuildContainerList pieces = core.Get<BuildModule>().GetContainers();
    for (size_t i = 0; pieces.size() < 300; ++i) {
        pieces.push_back(std::make_shared<BuildContainer>(*pieces[i]));
        pieces.back()->BuildID = static_cast<int32_t>(pieces.size());
    }
    core.Get<BuildModule>().SetContainers(std::move(pieces));
}

}  // namespace Testing
