/*
 * Declares a purely static reporting interface, so callers need no object and share one pair of
 * services and one `Inited` flag. A port first puts its services in, then `Init` starts them, and
 * after that any part of the game reports through the functions below. Callers pass in the level
 * and the scene themselves; nothing here looks them up, which keeps the reports independent of the
 * loaded core. `GameHost` forwards the reports of the rules to these same functions.
 */
#pragma once

#include "core/Host.h"
#include "rules/tutorial/TutorialState.h"
#include "shell/Shell.h"

namespace Core {

// Declaring the two interfaces is enough for the shared pointers below. Code that creates a
// service or calls one directly must include AnalyticsService.h.
class IAnalyticsService;
class IAttributionService;

/// The one place where the game reports what the player does. As shipped, its services only write to the log.
class AnalManager {
public:
    // One resource of a building site as `BuildSiteUpdate` prints it: "wood", 3 and 10 become
    // "wood (3/10)".
    struct BuildSiteLine {
        std::string itemId;
        // How much has been put in, printed before the slash.
        int added = 0;
        // The full requirement, printed after the slash, and not what is still missing.
        int needed = 0;
    };

    /// A port puts its services here before `Init`.
    static Global<std::shared_ptr<IAnalyticsService>> Analytics;
    // Must not be null when `Init` runs, which calls it unchecked.
    static Global<std::shared_ptr<IAttributionService>> Attribution;
    // True once both services have been initialized without an exception. The reporting functions
    // do not consult it.
    static inline Global<bool> Inited;

    // May be called repeatedly; calls after the first complete one do nothing.
    static void Init();

    // `level` is handed to the service's own level-up call, with the money as a resource named
    // "coin".
    static void PushLvlUp(int level, int64_t money);
    // Expects one call per step: repeated calls are not filtered out, so a step reported twice is
    // counted twice.
    static void TutorialSteps(TutorialStep step);
    /// Coins that were spent.
    static void InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                              int purchasePrice, const std::string& purchaseCurrency);
    /// The token is a secret, so nothing is reported.
    static void TokenInfo(const std::string& /*token*/) {}

    // Trade
    static void TradeStarted(const std::string& tradeId, int currLvl, const ReportedItems& reward);
    // The list is sent as numbered slots, so its order shows in the event.
    static void TradeEnded(const std::string& tradeId, int currLvl, const ReportedItems& reward);
    // Takes the state of the whole site, one line per resource, and not just what was added last.
    static void BuildSiteUpdate(const std::string& buildSite, const std::vector<BuildSiteLine>& items, int lvl,
                                const std::string& sceneName);
    static void BuildSiteComplete(const std::string& buildSite, int lvl, const std::string& sceneName);

    // Shop, mail and adverts
    static void AdShowForEnergy(int lvl);
    static void AdShowFroShop(int lvl, const std::string& id);
    static void AdDeathFinished(int lvl, const std::string& sceneName);
    static void AdDeathSkipped(int lvl, const std::string& sceneName);
    static void OnOfferShow(const std::string& offerId, int lvl);
    // `lootboxInMail` is sent as the total in the mail, next to the counter of this lootbox.
    static void LootboxGet(const std::string& source, const std::string& id, int lootboxCounter, int lootboxInMail);
    static void LootboxOpen(const std::string& lootboxId, int openCounter, int openCost, const ReportedItems& itemGet);
    static void MailboxLootboxReward(const std::string& lootboxId, const std::string& resourceId, int resourceCount);
    // `left` is sent beside `itemsAdded`, so both numbers should describe the same moment.
    static void MailObjectGet(const std::string& itemId, int itemsAdded, int left, int lvl);
    static void MailObjectAdded(const std::string& itemId, int itemsAdded, const std::string& source, int lvl);
    static void BlackMarkGet(const std::string& sourceId, const std::string& inapId, int count, int total, int lvl,
                             const std::string& sceneName);
    static void BlackMarkSpend(int amount, int lvl, const std::string& sceneName);
    static void DayilyRewardGet(int rewardDay, const ReportedItems& rewards, int lvl);
    // Takes the coins and not the number of skill points.
    static void SkillPointsReset(int64_t getMoneyAmount);

    // Travel
    static void OnEnterIsland(const std::string& sceneToLoad, int lvl);
    static void FirstIslandExited(int lvl);
    // The energy arguments are both plain ints: first what the trip needs, then what the player
    // has.
    static void OnFastTravel(const std::string& from, const std::string& to, int needEnergyToTravelFast,
                             int getCurrentEnergy);
    static void OnFastTravelForMoney(int needEnergyToTravelFast, int getCurrentEnergy);
    static void OnFastTravelForAds(int needEnergyToTravelFast, int getCurrentEnergy);

    // On an island
    static void OnInteracted(const std::string& source, const std::string& productID, int productCount, int level,
                             const std::string& levelName);
    static void OnCraft(const std::string& productID, int productCount, int level, const std::string& levelName);
    static void MobDie(int level, const std::string& levelName, const std::string& mobName);
    static void PlayerDied(int level, const std::string& reason, const std::string& levelName);
    static void PushRespawn(const std::string& currentScene, int lvl);
    // `state` is the setting after the switch: true is reported as "TurnOn".
    static void OnAutoHarvest(bool state, int level, const std::string& levelName);
    // True is reported as "Show", false as "Hide".
    static void OnBuildShow(bool isBuildShow, int level, const std::string& levelName);
    static void OnBuild(const std::string& buildID, int level, const std::string& levelName);
    static void OnUpgrade(const std::string& buildID, int level, const std::string& levelName);
    static void OnRemove(const std::string& buildID, int level, const std::string& levelName);
    static void OnQuestDone(const std::string& questID, int level, const std::string& levelName);
    static void OnQuestTaken(const std::string& questID, int level, const std::string& levelName);

    // Screens
    static void OnQuestOpen(int questCount, int level, const std::string& levelName);
    static void OnCraftOpen(int level, const std::string& levelName);
    static void OnInventoryOpen(int level, const std::string& levelName);
    static void OnSettingsOpen(int level, const std::string& levelName);
    static void OnLanguageChange(int languageId);
    static void OnGraphChange(int graphLevel);
    static void OnSensChange(int senseLevel);
    static void OnGPClick();
    static void OnGPSuccess();
    static void OnFBClick();
};

}  // namespace Core
