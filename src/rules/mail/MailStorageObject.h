#pragma once

#include "core/SafeValue.h"
#include "rules/Rules.h"

namespace ConcreteSharedLogic {

/// One entry of the mailbox.
struct MailObject {
    StoredText ItemId;
    Nilable<SafeInt> Count;
    int64_t StartTime = 0;
    int64_t lifeTime = 0;     ///< seconds; -1 never expires
    bool IsFromShop = false;  ///< made with a lifeTime of -1
    bool IsLootBox = false;

    static auto Members(auto& r) {
        return std::tie(r.ItemId, r.Count, r.StartTime, r.lifeTime, r.IsFromShop, r.IsLootBox);
    }
};

struct MailStorageObject {
    RecordList<MailObject> MailObjects;  ///< in order of arrival

    static auto Members(auto& r) { return std::tie(r.MailObjects); }
};

}  // namespace ConcreteSharedLogic
