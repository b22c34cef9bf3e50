#pragma once

#include "core/SharedTime.h"
#include "rules/building/FurnitureModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "support/LateGame.h"

namespace Testing {

/// Mails `count` more entries, as years of shop gifts, daily rewards and full chests would: shop gifts that never
/// expire, lootboxes, rewards that have a month to go and, every fourth, a reward that has expired since.
inline void AddMail(SharedLogic::SharedLogicCore& core, int count) {
    using namespace ConcreteSharedLogic;
    static constexpr const char* items[] = {"res_wood", "res_stone", "res_plank", "res_ingot_copper", "res_pearl"};
    static constexpr const char* lootboxes[] = {"lootbox_common", "lootbox_rare", "lootbox_mythical"};
    auto& mail = core.Get<MailStorageModule>();
    const int64_t now = SharedLogic::SharedTime::GetTimestamp();
    for (int i = 0; i < count; ++i) {
        auto entry = std::make_shared<MailObject>();
        entry->IsLootBox = i % 10 == 9;
        entry->ItemId = entry->IsLootBox ? lootboxes[i % 3] : items[i % 5];
        entry->Count.SetValue(1 + i % 30);
        entry->IsFromShop = entry->IsLootBox || i % 3 == 0;
        entry->lifeTime = entry->IsFromShop ? MailStorageModule::NeverExpires : MailStorageModule::ThirtyDays;
        mail.AddItem(entry);
        if (!entry->IsFromShop && i % 4 == 1)
            entry->StartTime = now - MailStorageModule::ThirtyDays * 1000 - 1;
    }
}

/// Builds the house up to the most pieces and furniture that a save may hold: copies of its own pieces, each on what
/// its original stands on, and barrels round it.
inline void FillTheHouse(SharedLogic::SharedLogicCore& core) {
    using namespace ConcreteSharedLogic;
    auto& build = core.Get<BuildModule>();
    BuildContainerList pieces = build.GetContainers();
    for (size_t i = 0; pieces.size() < BuildContainers::MostPieces; ++i) {
        pieces.push_back(std::make_shared<BuildContainer>(*pieces[i]));
        pieces.back()->BuildID = static_cast<int32_t>(pieces.size());
    }
    build.SetContainers(std::move(pieces));

    auto& furniture = core.Get<FurnitureModule>();
    FurnitureContainerList placed = furniture.GetContainers();
    const SharedVector3 corner = placed.front()->LocalPosition;
    for (int i = 0; placed.size() < FurnitureContainers::MostPieces; ++i)
        placed.push_back(std::make_shared<FurnitureContainer>(FurnitureContainer{
            SharedVector3{corner.X + static_cast<float>(i % 40), corner.Y, corner.Z - 4 - static_cast<float>(i / 40)},
            static_cast<uint8_t>(FurnIDEnum::decor_barrel), SharedVector3{}, 0}));
    furniture.SetContainers(std::move(placed));
}

/// The encoded save of a late game with the fullest house that a save may hold, whose mail fills it to just under the
/// largest that the game reads.
inline SharedLogic::Bytes LargestSave() {
    const auto core = ConcreteSharedLogic::ConcreteSLCreater::CreateNewSharedLogic();
    MakeLateGame(*core);
    FillTheHouse(*core);
    const auto size = [&] {
        core->UpdateSerializedState();
        return static_cast<double>(core->SerializedState().size());
    };
    constexpr auto limit = static_cast<double>(ConcreteSharedLogic::SharedLogicOwner::LargestSave);
    const double late = size();
    AddMail(*core, 1000);
    double added = 1000;
    // In steps, each measured: an entry's size grows with the numbers in it.
    for (double now = size(); now < limit * 0.985; now = size()) {
        const double step = (limit * 0.99 - now) / ((now - late) / added);
        AddMail(*core, static_cast<int>(step * 0.9) + 1);
        added += static_cast<int>(step * 0.9) + 1;
    }
    if (size() > limit)
        throw std::logic_error("the largest save is larger than the game reads");
    return core->SerializedState();
}

}  // namespace Testing
