/*
 * Mails the contents of the starter pack offer and keeps one flag so that the gift is not sent
 * again.
 */
#include "rules/rewards/ProVersionModule.h"

#include "rules/definitions/Definitions.h"
#include "rules/drops/DropModule.h"
#include "rules/mail/MailStorageModule.h"

namespace ConcreteSharedLogic {

bool ProVersionModule::GetStartGift() {
    if (State.StartGiftSended)
        return false;
    const auto* pack = Definitions::Get<SpecialOfferConfig>(
        [](const SpecialOfferConfig& row) { return row.Id == "SpecialOfferStarterPack"; });
    // A missing offer throws with the flag still unset, so a later call can try again.
    if (!pack)
        throw std::out_of_range("the game data has no offer SpecialOfferStarterPack");

    for (const std::string& dropId : pack->DropId)
        for (const auto& item : SharedLogic.Get<DropModule>().GetAllPossibleDrop(dropId))
            SharedLogic.Get<MailStorageModule>().AddItem(item.Id, item.Count, "ProVersionGift", false,
                                                         MailStorageModule::NeverExpires);
    // The flag is set after the last item, so a pack without drops also counts as sent.
    State.StartGiftSended = true;
    return true;
}

}  // namespace ConcreteSharedLogic
