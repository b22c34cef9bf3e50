#pragma once

#include "core/SharedTime.h"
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

/// The encoded save of a late game grown by `grow(core, count)` to just under the largest that the game reads.
inline SharedLogic::Bytes LargestSave(void (*grow)(SharedLogic::SharedLogicCore&, int count) = AddMail) {
    const auto core = ConcreteSharedLogic::ConcreteSLCreater::CreateNewSharedLogic();
    MakeLateGame(*core);
    const auto size = [&] {
        core->UpdateSerializedState();
        return core->SerializedState().size();
    };
    const size_t late = size();
    constexpr int sample = 1000;
    grow(*core, sample);
    const size_t sampled = size();
    const double perEntry = static_cast<double>(sampled - late) / sample;
    constexpr size_t target = ConcreteSharedLogic::SharedLogicOwner::LargestSave / 100 * 99;
    grow(*core, static_cast<int>(static_cast<double>(target - sampled) / perEntry));
    if (size() > ConcreteSharedLogic::SharedLogicOwner::LargestSave)
        throw std::logic_error("the largest save is larger than the game reads");
    return core->SerializedState();
}

}  // namespace Testing
