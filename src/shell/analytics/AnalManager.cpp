/*
 * Turns happenings in the game into named events with parameters and hands them to the service
 * held in `AnalManager::Analytics`. Level-ups, tutorial progress and purchases use the service's
 * own calls; the other reports build a parameter list that reaches `CustomEvent` through `Send`,
 * either directly or by way of `SendAt` or `SendOrder`. The two service pointers are shared state:
 * `Init` starts both behind one flag, and later reports use whatever the pointers hold. Event and
 * parameter names reach the service exactly as written here, so renaming one changes what is
 * counted.
 */
#include "shell/analytics/AnalManager.h"

#include "engine/platform/Application.h"
#include "shell/analytics/AnalyticsService.h"

namespace Core {

namespace {

// Neither the pointer nor `Inited` is checked here. `Analytics` must therefore never hold null,
// and a service that needs its `Initialize` must have had it from `Init` before the first event.
void Send(const std::string& name, const AnalyticsParameters& parameters = {}) {
    (*AnalManager::Analytics)->CustomEvent(name, parameters);
}

/// For the events that end on the player's level and scene.
void SendAt(const std::string& name, int level, const std::string& scene, AnalyticsParameters parameters = {}) {
    // The list came in by value, so appending to it leaves the caller's list alone. These two go
    // last: `OnBuild` with "wall", 5 and "Home" sends BuildID, CharacterLevel and LevelName, in
    // that order.
    parameters.push_back({"CharacterLevel", level});
    parameters.push_back({"LevelName", scene});
    Send(name, parameters);
}

// In `format`, {0} stands for the item's id and {1} for its count, so "{0}:{1}" turns 3 of "wood"
// into "wood:3". The entries keep the order in which `items` is walked, and no items give an empty
// vector.
std::vector<std::string> Entries(std::string_view format, const ReportedItems& items) {
    std::vector<std::string> entries;
    for (const auto& [id, count] : items)
        entries.push_back(Format(format, id, count));
    return entries;
}

// Gives each item a parameter of its own instead of one joined text. With 3 "wood" and 2 "stone"
// the event carries tradeId, lvl, Slot0 as "wood:3" and Slot1 as "stone:2". The slot number is
// merely the position in the list, so it does not identify an item. Without items, just the trade
// and the level are sent.
void SendOrder(const std::string& name, const std::string& tradeId, int level, const ReportedItems& items) {
    AnalyticsParameters parameters{{"tradeId", tradeId}, {"lvl", level}};
    int slot = 0;
    for (const std::string& entry : Entries("{0}:{1}", items))
        parameters.push_back({Format("Slot{0}", slot++), entry});
    Send(name, parameters);
}

}  // namespace

// The factory supplies a logging service as the default, so reports have somewhere to go when no
// port has put in its own.
Global<std::shared_ptr<IAnalyticsService>> AnalManager::Analytics{
    []() -> std::shared_ptr<IAnalyticsService> { return std::make_shared<LoggedAnalytics>(); }};
Global<std::shared_ptr<IAttributionService>> AnalManager::Attribution{
    []() -> std::shared_ptr<IAttributionService> { return std::make_shared<LoggedAttribution>(); }};

// Both services must be in place by now: after the first full run the guard returns early, and a
// service put in later would not be initialized from here.
void AnalManager::Init() {
    if (*Inited)
        return;
    const BuildSettings& build = Application::Build();
    (*Analytics)->Initialize(build.analyticsAppId, build.analyticsSecret);
    Log::Info("Analytics inited");
    (*Attribution)->Initialize(build.attributionKey, build.freeAppId);
    Log::Info("Attribution inited");
    Log::Info("AnalManager inited");
    // Set last, so that when either `Initialize` throws, the next call does not stop at the guard
    // but starts both services again.
    Inited = true;
}

void AnalManager::PushLvlUp(int level, int64_t money) {
    (*Analytics)->LevelUp(level, {{"coin", static_cast<int32_t>(money)}});
}

// Reports a step twice over: by name as a custom event, and by number through the service's
// tutorial call. The two ends of the tutorial get an extra negative number first. Step 1 sends -1
// and then 1, `Completed` sends -2 and then its own number, and a step in between sends just its
// number.
void AnalManager::TutorialSteps(TutorialStep step) {
    constexpr int Begun = -1, Finished = -2;
    const int number = static_cast<int>(step);
    // The name goes out for each step, the first and the last included, before any of the numbers.
    Send("TutorialStepCompleted", {{"Name", NameOf(step)}});
    if (step == TutorialStep::Completed || number == 1)
        (*Analytics)->Tutorial(number == 1 ? Begun : Finished);
    (*Analytics)->Tutorial(number);
}

// Passes the five values on unchanged and in the same order. The id, the type and the currency are
// all strings, so swapping two of them would still compile.
void AnalManager::InAppPurchase(const std::string& purchaseId, const std::string& purchaseType, int purchaseAmount,
                                int purchasePrice, const std::string& purchaseCurrency) {
    (*Analytics)->InAppPurchase(purchaseId, purchaseType, purchaseAmount, purchasePrice, purchaseCurrency);
}

// `GameHost` passes the items that the trade needs as this list, so the slots of this event show
// what is asked for, while those of `TradeEnded` show what is given.
void AnalManager::TradeStarted(const std::string& tradeId, int currLvl, const ReportedItems& reward) {
    SendOrder("TraderOrderNew", tradeId, currLvl, reward);
}

void AnalManager::TradeEnded(const std::string& tradeId, int currLvl, const ReportedItems& reward) {
    SendOrder("TraderOrderComplete", tradeId, currLvl, reward);
}

// Packs all the lines into one "Resources" text. Wood at 3 of 10 and stone at 0 of 5 become "{wood
// (3/10),stone (0/5)}", and a site without lines gives "{}".
void AnalManager::BuildSiteUpdate(const std::string& buildSite, const std::vector<BuildSiteLine>& items, int lvl,
                                  const std::string& sceneName) {
    std::vector<std::string> entries;
    for (const BuildSiteLine& line : items)
        entries.push_back(Format("{0} ({1}/{2})", line.itemId, line.added, line.needed));
    // The outer braces are joined on after formatting, so `Format` does not get to see them as
    // part of a placeholder.
    SendAt("BuildsiteUpdate", lvl, sceneName,
           {{"BuildsiteId", buildSite}, {"Resources", "{" + Join(entries, ",") + "}"}});
}

void AnalManager::BuildSiteComplete(const std::string& buildSite, int lvl, const std::string& sceneName) {
    SendAt("BuildsiteComplete", lvl, sceneName, {{"BuildsiteId", buildSite}});
}

void AnalManager::AdShowForEnergy(int lvl) {
    Send("AdEnergy", {{"lvl", lvl}});
}

void AnalManager::AdShowFroShop(int lvl, const std::string& id) {
    Send("AdShop", {{"lvl", lvl}, {"id", id}});
}

void AnalManager::AdDeathFinished(int lvl, const std::string& sceneName) {
    SendAt("AdDeathFinished", lvl, sceneName);
}

void AnalManager::AdDeathSkipped(int lvl, const std::string& sceneName) {
    SendAt("AdDeathSkipped", lvl, sceneName);
}

void AnalManager::OnOfferShow(const std::string& offerId, int lvl) {
    Send("SpecialOfferShow", {{"lvl", lvl}, {"source", offerId}});
}

// The parameter names of the lootbox events contain spaces. They are keys like the others and have
// to stay letter for letter.
void AnalManager::LootboxGet(const std::string& source, const std::string& id, int lootboxCounter, int lootboxInMail) {
    Send("Lootbox Get", {{"Source", source},
                         {"Lootbox ID", id},
                         {"Lootbox Count", lootboxCounter},
                         {"Total lootboxes in mail", lootboxInMail}});
}

// Each entry brings its own line break, so the entries are joined with nothing between them: 3
// "wood" and 1 "rope" become two lines, each ended by a break. `LoggedAnalytics` escapes the
// breaks, which keeps the event on one line of the log.
void AnalManager::LootboxOpen(const std::string& lootboxId, int openCounter, int openCost,
                              const ReportedItems& itemGet) {
    Send("Lootbox Roll Result", {{"Lootbox ID", lootboxId},
                                 {"Open Counter", openCounter},
                                 {"Open Cost", openCost},
                                 {"Getted items", Join(Entries("{0} : {1}\n", itemGet), "")}});
}

void AnalManager::MailboxLootboxReward(const std::string& lootboxId, const std::string& resourceId, int resourceCount) {
    Send("MailboxLootboxReward",
         {{"Lootbox ID", lootboxId}, {"resource ID", resourceId}, {"Resource Count", resourceCount}});
}

void AnalManager::MailObjectGet(const std::string& itemId, int itemsAdded, int left, int lvl) {
    Send("MailBoxGet", {{"id", itemId}, {"added", itemsAdded}, {"left", left}, {"CharacterLevel", lvl}});
}

void AnalManager::MailObjectAdded(const std::string& itemId, int itemsAdded, const std::string& source, int lvl) {
    Send("MailBoxAdded", {{"id", itemId}, {"added", itemsAdded}, {"source", source}, {"CharacterLevel", lvl}});
}

void AnalManager::BlackMarkGet(const std::string& sourceId, const std::string& inapId, int count, int total, int lvl,
                               const std::string& sceneName) {
    SendAt("BlackMarkGet", lvl, sceneName,
           {{"sourceId", sourceId}, {"inapId", inapId}, {"count", count}, {"total", total}});
}

void AnalManager::BlackMarkSpend(int amount, int lvl, const std::string& sceneName) {
    SendAt("BlackMarkSpend", lvl, sceneName, {{"blackMarkAmount", amount}});
}

// The rewards are one text here, such as "wood:3,rope:1", unlike the numbered slots of a trade. No
// rewards give an empty text, and the parameter is still sent.
void AnalManager::DayilyRewardGet(int rewardDay, const ReportedItems& rewards, int lvl) {
    Send("DailyRewardGet",
         {{"RewardDay", rewardDay}, {"CharacterLevel", lvl}, {"Rewards", Join(Entries("{0}:{1}", rewards), ",")}});
}

// Reported as a general currency change whose source is fixed to "SkillReset". The amount stays 64
// bits wide, which is what the `int64_t` alternative of the parameter's value allows.
void AnalManager::SkillPointsReset(int64_t getMoneyAmount) {
    Send("CurrencyChange", {{"currentcurrency", getMoneyAmount}, {"source", "SkillReset"}});
}

void AnalManager::OnEnterIsland(const std::string& sceneToLoad, int lvl) {
    Send("IslandEnter", {{"lvl", lvl}, {"source", sceneToLoad}});
}

void AnalManager::FirstIslandExited(int lvl) {
    Send("IslandHomeExit", {{"lvl", lvl}});
}

// "change" is the energy that the trip needs, sent as it was passed in with no sign added, and
// "currentenergy" is the amount the caller read. The two replenish events below use the same pair
// of names.
void AnalManager::OnFastTravel(const std::string& from, const std::string& to, int needEnergyToTravelFast,
                               int getCurrentEnergy) {
    Send("SpeedUpTravel", {{"source", from},
                           {"destination", to},
                           {"change", needEnergyToTravelFast},
                           {"currentenergy", getCurrentEnergy}});
}

void AnalManager::OnFastTravelForMoney(int needEnergyToTravelFast, int getCurrentEnergy) {
    Send("EnergyMoneyReplenish", {{"change", needEnergyToTravelFast}, {"currentenergy", getCurrentEnergy}});
}

void AnalManager::OnFastTravelForAds(int needEnergyToTravelFast, int getCurrentEnergy) {
    Send("EnergyAdReplenish", {{"change", needEnergyToTravelFast}, {"currentenergy", getCurrentEnergy}});
}

void AnalManager::OnInteracted(const std::string& source, const std::string& productID, int productCount, int level,
                               const std::string& levelName) {
    SendAt("ResourceGet", level, levelName,
           {{"Source", source}, {"ProductID", productID}, {"ProductCount", productCount}});
}

void AnalManager::OnCraft(const std::string& productID, int productCount, int level, const std::string& levelName) {
    SendAt("ResourceCraft", level, levelName, {{"ProductID", productID}, {"ProductCount", productCount}});
}

// Goes through `Send` because the level and the scene come before the mob's name here; `SendAt`
// would put them at the end.
void AnalManager::MobDie(int level, const std::string& levelName, const std::string& mobName) {
    Send("MobKill", {{"CharacterLevel", level}, {"LevelName", levelName}, {"MobName", mobName}});
}

// Keeps the reason between the level and the scene, an order that `SendAt` cannot produce.
void AnalManager::PlayerDied(int level, const std::string& reason, const std::string& levelName) {
    Send("Death", {{"CharacterLevel", level}, {"Reason", reason}, {"LevelName", levelName}});
}

void AnalManager::PushRespawn(const std::string& currentScene, int lvl) {
    Send("respawn", {{"source", currentScene}, {"lvl", lvl}});
}

// The flag is sent as a word, since a parameter's value holds a string or an integer and has no
// alternative for a bool.
void AnalManager::OnAutoHarvest(bool state, int level, const std::string& levelName) {
    SendAt("AutoHarvest", level, levelName, {{"AutoHarvestState", state ? "TurnOn" : "TurnOff"}});
}

void AnalManager::OnBuildShow(bool isBuildShow, int level, const std::string& levelName) {
    SendAt("BuildingShow", level, levelName, {{"BuildShow", isBuildShow ? "Show" : "Hide"}});
}

void AnalManager::OnBuild(const std::string& buildID, int level, const std::string& levelName) {
    SendAt("Build", level, levelName, {{"BuildID", buildID}});
}

void AnalManager::OnUpgrade(const std::string& buildID, int level, const std::string& levelName) {
    SendAt("Upgrade", level, levelName, {{"BuildID", buildID}});
}

void AnalManager::OnRemove(const std::string& buildID, int level, const std::string& levelName) {
    SendAt("Remove", level, levelName, {{"BuildID", buildID}});
}

void AnalManager::OnQuestDone(const std::string& questID, int level, const std::string& levelName) {
    SendAt("QuestDone", level, levelName, {{"QuestID", questID}});
}

void AnalManager::OnQuestTaken(const std::string& questID, int level, const std::string& levelName) {
    SendAt("QuestTaken", level, levelName, {{"QuestID", questID}});
}

// `questCount` is passed on as the caller counted it; nothing is counted here.
void AnalManager::OnQuestOpen(int questCount, int level, const std::string& levelName) {
    SendAt("QuestOpen", level, levelName, {{"QuestCount", questCount}});
}

void AnalManager::OnCraftOpen(int level, const std::string& levelName) {
    SendAt("CraftOpen", level, levelName);
}

void AnalManager::OnInventoryOpen(int level, const std::string& levelName) {
    SendAt("InventoryOpen", level, levelName);
}

void AnalManager::OnSettingsOpen(int level, const std::string& levelName) {
    SendAt("SettingsOpen", level, levelName);
}

// Carries neither level nor scene, like the other two settings events below, so it can be sent
// without a loaded player.
void AnalManager::OnLanguageChange(int languageId) {
    Send("LanguageChange", {{"LanguageId", languageId}});
}

void AnalManager::OnGraphChange(int graphLevel) {
    // The service knows this event with a Cyrillic letter in it.
    Send("Graphics\u0421hange", {{"GraphLevel", graphLevel}});
}

void AnalManager::OnSensChange(int senseLevel) {
    Send("SensitivityChange", {{"SenseLevel", senseLevel}});
}

void AnalManager::OnGPClick() {
    Send("GPConnectTap");
}

void AnalManager::OnGPSuccess() {
    Send("GPConnectSuccess");
}

void AnalManager::OnFBClick() {
    Send("FBBlog");
}

}  // namespace Core
