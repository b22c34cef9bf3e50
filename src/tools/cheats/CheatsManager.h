#pragma once

#include "rules/statistics/ActionType.h"
#include "rules/statistics/ConfigUtils.h"
#include "shell/Shell.h"

namespace Engine {
class InputField;
}

namespace Core {

/// The developer's panel, which changes the game state straight through the rule modules: stats, energy, experience,
/// items and mail, money, quests, offers, event islands, the tutorial, the save and the scene. Only builds with the
/// developer tools place it, and once made it lasts across scenes. It keeps nothing but the lists behind its
/// dropdowns, each in the order of its options.
class CheatsManager : public Component {
public:
    static constexpr std::string_view TypeName = "CheatsManager";
    static constexpr int64_t MailLifeTime = 2'592'000;  ///< seconds

    /// The scene's tutorial manager and offer manager follow these: the first is raised before the tutorial is
    /// marked done, the second after an offer was started.
    static inline Global<Signal<>> OnSkipTutorial;
    static inline Global<Signal<>> OnOfferStarted;

    void DoDamage(int damage);
    void Thirst(int thirst);
    void Hunger(int hunger);
    void Energy(int energy);
    void AddExp(int counter);
    /// Exactly the experience that the next level lacks.
    void AddLevel();
    /// Of the chosen item, new and whole; what does not fit is not added.
    void AddItems(int counter);
    /// The typed count of the chosen item into the mail: a lootbox that never expires, or an item for 30 days.
    void AddItemsToMailbox();
    void LoadScene();
    void TakeQuest();
    /// Nothing while no quest is tracked.
    void CompleteQuest();
    void StartOffer();
    void StopeOffer();
    void ActivateEventIsland();
    void DeactivateEventIsland();
    void SkipTutorial();
    void ClearCoins();

    /// Makes the quest's requirements true, so that the quest module takes it when it next looks. A requirement of a
    /// kind other than a finished quest, a level or energy raises, leaving the rows before it applied.
    static void TakeQuestLogic(const std::string& questId);
    static void SetRequiresStats(ActionType type, ConfigUtils::CompareType compareType, const std::string& requirement);
    /// Gives every item of every task of the quest the task's full count in the statistics.
    static void Complete(const std::string& questId);
    /// A whole number of at least 1, else none.
    static std::optional<int> ParseMailboxCount(std::string_view text);
    /// The shared clock's date and time, and under it the offset to the server in seconds.
    static std::string ClockLine();

    const std::vector<std::string>& SceneList() const { return _sceneNames; }
    const std::vector<std::string>& ItemList() const { return _itemIds; }

    Ref<Button> _doDamageButton;
    Ref<Button> _healButton;
    Ref<Button> _addThirstButton;
    Ref<Button> _removeThirstButton;
    Ref<Button> _hungerAddButton;
    Ref<Button> _hungerRemoveButton;
    Ref<Button> _addEnergyButton;
    Ref<Button> _removeEnergyButton;
    Ref<Button> _loadSceneButton;
    Ref<Button> _addExpButton;
    Ref<Button> _addLevelButton;
    Ref<Button> _deleteSaveButton;
    Ref<Button> _skipTutorButton;
    Ref<Button> _addCoinsButton;
    Ref<Button> _removeCoinsButton;
    Ref<Button> _addBlackCoinsButton;
    Ref<Button> _removeBlackCoinsButton;
    Ref<Button> _clearCoins;
    Ref<Button> _add10;
    Ref<Button> _add20;
    Ref<Button> _add100;
    Ref<Button> _addItemsToMailbox;
    Ref<Button> _completeTrackedQuest;
    Ref<Button> _takeQuest;
    Ref<Button> _startOfferBtn;
    Ref<Button> _stopeOfferBtn;
    Ref<Button> _activateEventIslandBtn;
    Ref<Button> _deactivateEventIslandBtn;
    Ref<Dropdown> _dropdown;
    Ref<Dropdown> _itemsDropdown;
    Ref<Dropdown> _questsDropdown;
    Ref<Dropdown> _specialOffersDropdown;
    Ref<Dropdown> _eventIslandsDropdown;
    Ref<InputField> _addItemsInputField;
    Ref<Label> _timeDataText;
    Ref<Button> _closeButton;  ///< puts the panel away

private:
    void OnCreate() override;
    void OnUpdate() override;

    void FillLists();
    void Wire(const Ref<Button>& button, std::function<void()> action);

    std::vector<std::string> _sceneNames;
    std::vector<std::string> _dropOptionDatas;
    std::vector<std::string> _itemIds;
    std::vector<std::string> _questsIDs;
    std::vector<std::string> _specialOffersIDs;
    std::vector<std::string> _eventIslandsIDs;
};

}  // namespace Core
