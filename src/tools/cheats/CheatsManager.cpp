/*
 * Drives a panel of buttons and dropdowns that call the rule modules directly. OnCreate first
 * fills the lists from the definitions and then ties the buttons to their actions through Wire,
 * which catches the exceptions an action throws. An action that needs a choice reads the
 * dropdown's index and looks it up in the matching list through Selected, so a list must keep the
 * order of the options offered. An action whose choice is missing does nothing. Only the clock
 * label is refreshed each frame; the lists are filled once.
 */
#include "tools/cheats/CheatsManager.h"

#include <charconv>

#include "core/SharedTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "rules/definitions/Configs.h"
#include "rules/definitions/Definitions.h"
#include "rules/definitions/NamedDefinitions.h"
#include "rules/economy/BlackMarkModule.h"
#include "rules/economy/MoneyModule.h"
#include "rules/islands/RandomIslandsGeneratorModule.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/mail/MailStorageModule.h"
#include "rules/player/ExperienceModule.h"
#include "rules/player/PlayerStatsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/shop/SpecialOfferModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/travel/EnergyModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shop/SpecialOffers.h"

namespace Core {

namespace {

// ClockLine indexes this with the day number modulo 7, so Monday must stay first.
constexpr std::array<std::string_view, 7> WeekDays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                      "Friday", "Saturday", "Sunday"};
constexpr std::array<std::string_view, 12> Months = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// An unset dropdown counts as index 0 and so picks the first entry; an empty list or an index
// outside it gives null. The pointer leads into the list and lasts only until that list changes.
const std::string* Selected(const Ref<Dropdown>& dropdown, const std::vector<std::string>& entries) {
    const int index = dropdown ? dropdown->Value() : 0;
    return index >= 0 && index < std::ssize(entries) ? &entries[index] : nullptr;
}

std::vector<std::string> Sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// The options must come from the list that Selected will later index, in the same order.
void Offer(const Ref<Dropdown>& dropdown, const std::vector<std::string>& options) {
    if (!dropdown)
        return;
    dropdown->SetOptions({});
    dropdown->SetOptions(options);
}

// from_chars stops at the first character that does not fit, so the end is compared too: "12a"
// throws instead of giving 12. Spaces before or after, a leading plus sign and values beyond int
// throw as well.
int ParseInt(const std::string& text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument(Format("\"{0}\" is not a whole number", text));
    return value;
}

}  // namespace

void CheatsManager::OnCreate() {
    FillLists();
    Object().Root().KeepAcrossScenes();

    Wire(_doDamageButton, [this] { DoDamage(10); });
    Wire(_healButton, [this] { DoDamage(-10); });
    Wire(_addThirstButton, [this] { Thirst(10); });
    Wire(_removeThirstButton, [this] { Thirst(-10); });
    Wire(_hungerAddButton, [this] { Hunger(10); });
    Wire(_hungerRemoveButton, [this] { Hunger(-10); });
    Wire(_addEnergyButton, [this] { Energy(10); });
    Wire(_removeEnergyButton, [this] { Energy(-10); });
    Wire(_loadSceneButton, [this] { LoadScene(); });
    Wire(_addExpButton, [this] { AddExp(100); });
    Wire(_addLevelButton, [this] { AddLevel(); });
    Wire(_add10, [this] { AddItems(1); });
    Wire(_add20, [this] { AddItems(10); });
    Wire(_add100, [this] { AddItems(20); });
    Wire(_addItemsToMailbox, [this] { AddItemsToMailbox(); });
    Wire(_deleteSaveButton, [] { EngineSharedLogic::Instance()->DeleteSave(); });
    Wire(_skipTutorButton, [this] { SkipTutorial(); });
    Wire(_addCoinsButton, [] { GetModule<MoneyModule>().AddMoney(1); });
    Wire(_removeCoinsButton, [] { GetModule<MoneyModule>().SpendMoney(1); });
    Wire(_addBlackCoinsButton, [] { GetModule<BlackMarkModule>().AddMark(1); });
    Wire(_removeBlackCoinsButton, [] { GetModule<BlackMarkModule>().SpendMarks(1); });
    Wire(_clearCoins, [this] { ClearCoins(); });
    Wire(_takeQuest, [this] { TakeQuest(); });
    Wire(_completeTrackedQuest, [this] { CompleteQuest(); });
    Wire(_startOfferBtn, [this] { StartOffer(); });
    Wire(_stopeOfferBtn, [this] { StopeOffer(); });
    Wire(_activateEventIslandBtn, [this] { ActivateEventIsland(); });
    Wire(_deactivateEventIslandBtn, [this] { DeactivateEventIsland(); });
    Wire(_closeButton, [this] { Object().SetActive(false); });
}

// The scene list is not sorted: the world map comes first, then each island's scene once in
// definition order, and the generated island last. Several islands may share a scene, hence the
// search before adding. The other lists are sorted by name.
void CheatsManager::FillLists() {
    _sceneNames = {SceneNames::WorldMap};
    for (const Island* island : Definitions::GetAll<Island>())
        if (std::find(_sceneNames.begin(), _sceneNames.end(), island->SceneName) == _sceneNames.end())
            _sceneNames.push_back(island->SceneName);
    _sceneNames.emplace_back(SceneNames::GeneratedIsland);
    _dropOptionDatas = _sceneNames;
    Offer(_dropdown, _dropOptionDatas);

    _itemIds = Sorted(Definitions::GetAllGameitemsNames());
    Offer(_itemsDropdown, _itemIds);

    std::vector<std::string> ids;
    for (const QuestConfig* quest : Definitions::GetAll<QuestConfig>())
        ids.push_back(quest->Id);
    _questsIDs = Sorted(std::move(ids));
    Offer(_questsDropdown, _questsIDs);

    // After the move ids is valid but its content is unspecified; clear makes it surely empty
    // before it is filled again.
    ids.clear();
    for (const SpecialOfferConfig* offer : Definitions::GetAll<SpecialOfferConfig>())
        ids.push_back(offer->Id);
    _specialOffersIDs = Sorted(std::move(ids));
    Offer(_specialOffersDropdown, _specialOffersIDs);

    ids.clear();
    for (const RandomIslandConfig* island : Definitions::GetAll<RandomIslandConfig>())
        ids.push_back(island->IslandName);
    _eventIslandsIDs = Sorted(std::move(ids));
    Offer(_eventIslandsDropdown, _eventIslandsIDs);
}

void CheatsManager::Wire(const Ref<Button>& button, std::function<void()> action) {
    if (!button)
        return;
    // Earlier handlers go first, so one press runs one action however often the button is wired.
    button->OnClick.Clear();
    button->OnClick.Add(*this, [action = std::move(action)] {
        // A cheat that fails ends here, so that the button still sounds.
        try {
            action();
        } catch (const std::exception& error) {
            Log::Error("The cheat failed: {0}", error.what());
        }
        PlayClickSound();
    });
}

void CheatsManager::OnUpdate() {
    if (_timeDataText)
        _timeDataText->SetText(ClockLine());
}

void CheatsManager::DoDamage(int damage) {
    GetModule<PlayerStatsModule>().ProceedCrystalDamage(static_cast<float>(damage));
}

void CheatsManager::Thirst(int thirst) {
    GetModule<PlayerStatsModule>().AddThirst(static_cast<float>(thirst));
}

void CheatsManager::Hunger(int hunger) {
    GetModule<PlayerStatsModule>().AddHunger(static_cast<float>(hunger));
}

void CheatsManager::Energy(int energy) {
    GetModule<EnergyModule>().BuyEnergy(energy);
}

void CheatsManager::AddExp(int counter) {
    GetModule<ExperienceModule>().AddExp(counter);
}

// With 500 needed for the next level and 420 owned, 80 is added. Both figures must count from the
// same start for the difference to be right.
void CheatsManager::AddLevel() {
    auto& experience = GetModule<ExperienceModule>();
    AddExp(experience.ExpToNextLvl() - static_cast<int>(experience.GetXP()));
}

void CheatsManager::AddItems(int counter) {
    if (const std::string* id = Selected(_itemsDropdown, _itemIds))
        GetModule<PlayerInventoryModule>().Add(*id, counter, 0, 1.0f);
}

void CheatsManager::AddItemsToMailbox() {
    const std::string* id = Selected(_itemsDropdown, _itemIds);
    const std::optional<int> count = ParseMailboxCount(_addItemsInputField ? _addItemsInputField->Text() : "");
    if (!id)
        return;
    if (!count) {
        Log::Warning("Nothing is mailed: the count must be a whole number of at least 1");
        return;
    }
    auto& mail = GetModule<MailStorageModule>();
    // The id alone decides the kind: "lootbox" anywhere in it, in lower case, takes the lootbox
    // path with -1 in place of a lifetime.
    if (id->find("lootbox") != id->npos)
        mail.AddLootbox(*id, *count, "Cheat", true, -1);
    else
        mail.AddItem(*id, *count, "Cheat", false, MailLifeTime);
}

// Trimmed text must be a number to its end: "25" gives 25, while "25x", "+25", "0", "-3", an empty
// text and a number beyond int give none. Unlike ParseInt it reports bad input without throwing.
std::optional<int> CheatsManager::ParseMailboxCount(std::string_view text) {
    text = Trim(text);
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || count < 1)
        return std::nullopt;
    return count;
}

void CheatsManager::LoadScene() {
    if (const std::string* scene = Selected(_dropdown, _sceneNames))
        SceneLoader::Load(*scene);
}

void CheatsManager::TakeQuest() {
    if (const std::string* quest = Selected(_questsDropdown, _questsIDs))
        TakeQuestLogic(*quest);
}

void CheatsManager::TakeQuestLogic(const std::string& questId) {
    for (const QuestRequiresConfig* row : Definitions::GetAll<QuestRequiresConfig>())
        if (row->QuestId == questId)
            SetRequiresStats(ParseEnum<ActionType>(row->QuestRequiresType),
                             ParseEnum<ConfigUtils::CompareType>(row->CompareType), row->Requirement);
}

// Pushes the state towards one requirement. The comparison matters for energy only; a finished
// quest is marked as rewarded, and a level gets a flat amount of experience whatever number was
// asked.
void CheatsManager::SetRequiresStats(ActionType type, ConfigUtils::CompareType compareType,
                                     const std::string& requirement) {
    switch (type) {
    case ActionType::QuestComplete:
        GetModule<QuestModule>().SetQuestState(QuestParameterType::IsRewardTaken, requirement, true);
        return;
    case ActionType::PlayerLevel: GetModule<ExperienceModule>().AddExp(1'000'000); return;
    case ActionType::PlayerEnergy: {
        // Parsed before any energy is spent, so a requirement that is no number throws with the
        // stock untouched.
        const int value = ParseInt(requirement);
        auto& energy = GetModule<EnergyModule>();
        energy.SpendEnergy(100);
        using enum ConfigUtils::CompareType;
        // The amount added follows the comparison. For a requirement of 30, Equal, LessEqual and
        // GreaterEqual add 30, Less and NotEqual add 29, and Greater adds 31; None leaves only the
        // spending above.
        switch (compareType) {
        case LessEqual:
        case Equal:
        case GreaterEqual: energy.AddEnergyReward(value); break;
        case Less:
        case NotEqual: energy.AddEnergyReward(value - 1); break;
        case Greater: energy.AddEnergyReward(value + 1); break;
        case None: break;
        }
        return;
    }
    default: throw std::invalid_argument("Condition Type is not valid!");
    }
}

void CheatsManager::CompleteQuest() {
    const QuestPtr quest = GetModule<QuestModule>().GetTrackedQuest();
    if (!quest) {
        Log::Info("No quest is tracked, so none is completed");
        return;
    }
    Complete(quest->QuestId);
}

// Goes by the quest's condition rows: one with two item ids and a counter of 5 stores 5 for each
// id, not 5 shared between them. A row without ids stores nothing.
void CheatsManager::Complete(const std::string& questId) {
    auto& statistics = GetModule<StatisticModule>();
    for (const QuestConditionsConfig* row : Definitions::GetAll<QuestConditionsConfig>()) {
        if (row->QuestId != questId)
            continue;
        const ActionType type = ParseEnum<ActionType>(row->ActionType);
        for (const std::string& id : row->ItemIds)
            statistics.StoreStatitic(type, id, row->Counter);
    }
}

// The offer starts even where the scene has no SpecialOfferManager; only the refresh is skipped
// then.
void CheatsManager::StartOffer() {
    if (const std::string* offer = Selected(_specialOffersDropdown, _specialOffersIDs)) {
        GetModule<SpecialOfferModule>().StartOffer(*offer);
        // The map's icons and window follow.
        if (auto* manager = SceneObject::FindFirst<SpecialOfferManager>())
            manager->SetSpecialOffers();
    }
}

void CheatsManager::StopeOffer() {
    if (const std::string* offer = Selected(_specialOffersDropdown, _specialOffersIDs))
        GetModule<SpecialOfferModule>().StopOffer(*offer);
}

void CheatsManager::ActivateEventIsland() {
    const std::string* id = Selected(_eventIslandsDropdown, _eventIslandsIDs);
    if (!id)
        return;
    // The row supplies the lifetime, so an island without one is not started.
    const auto* config =
        Definitions::Get<RandomIslandConfig>([id](const RandomIslandConfig& row) { return row.IslandName == *id; });
    if (!config)
        return;
    auto& islands = GetModule<RandomIslandsGeneratorModule>();
    islands.StartRandomIsland(*id, config->LifeTime, 0);
    islands.CheckAllIslands();
}

void CheatsManager::DeactivateEventIsland() {
    if (const std::string* id = Selected(_eventIslandsDropdown, _eventIslandsIDs))
        GetModule<RandomIslandsGeneratorModule>().DeactivateRandomIsland(*id);
}

void CheatsManager::SkipTutorial() {
    (*OnSkipTutorial)();
    GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
}

void CheatsManager::ClearCoins() {
    auto& marks = GetModule<BlackMarkModule>();
    marks.SpendMarks(marks.GetMarksAmount());
    // The balance is 64-bit and a payment 32-bit.
    auto& money = GetModule<MoneyModule>();
    // Each payment is capped at UINT32_MAX, since the cast would otherwise drop the high bits. A
    // balance of 5,000,000,000 takes two: 4,294,967,295 and then 705,032,705. The loop relies on
    // SpendMoney lowering the balance at each pass.
    while (money.GetMoneyAmount() > 0)
        money.SpendMoney(static_cast<uint32_t>(std::min<int64_t>(money.GetMoneyAmount(), UINT32_MAX)));
}

std::string CheatsManager::ClockLine() {
    const int64_t now = SharedLogic::SharedTime::GetTimestamp();
    const SharedLogic::DateTime date = SharedLogic::SharedTime::DateTimeFromMs(now);
    // The timestamp counts milliseconds from 0001-01-01, so dividing by the 86,400,000 in a day
    // gives whole days, and a remainder of 0 modulo 7 is a Monday.
    const int64_t day = now / 86'400'000;
    // Whole seconds of the day: 49,505,678 ms give 49,505, which the format below splits into 13
    // hours, 45 minutes and 5 seconds.
    const int seconds = date.MillisecondOfDay / 1000;
    // The full date and long time of the invariant culture; 0001-01-01 was a Monday.
    return Format("{0}, {1:00} {2} {3:0000} {4:00}:{5:00}:{6:00}\n{7}", WeekDays[day % 7], date.Day,
                  Months[date.Month - 1], date.Year, seconds / 3600, seconds / 60 % 60, seconds % 60,
                  SharedLogic::SharedTime::GetDiffWithServer() / 1000);
}

}  // namespace Core
