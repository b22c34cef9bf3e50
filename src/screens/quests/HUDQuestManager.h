#pragma once

#include "rules/quests/Quest.h"
#include "shell/screens/PopUp.h"

namespace ConcreteSharedLogic {
class QuestModule;
struct ParameterQuestUpdatedEvent;
}  // namespace ConcreteSharedLogic

namespace Core {

/// A band of light that crosses a copy of the image's material once, as "_slider" runs from 0 to 1.5.
struct Shine {
    static constexpr float Length = 1.5f;  ///< seconds
    /// Gives the image a fresh copy of `material`, or of its own, at the start of the band.
    static void Reset(Image& image, const std::shared_ptr<Material>& material = {});
    static void Set(Image& image, float slider);
};

/// One task of the tracked quest on the HUD: its text and progress, or a done mark once it is met.
class QuestConditionHUD : public Component {
public:
    void SetCondition(int counterHave, int counterTo, const QuestConditionObj& condition, bool startEffect);
    bool AlreadyCompleted() const { return _alreadyCompleted; }

    int ConditionId = 0;
    Ref<Label> _condText, _dotText, _counterText;
    Ref<Image> _crossImage, _uiEffectImage;
    std::shared_ptr<Material> _uiEffectMaterial;
    Color _completeColor;

private:
    Routine ShowEffect();

    bool _alreadyCompleted = false;
};

/// The HUD panel's view of a quest whose tasks are all done, waiting for its reward to be taken.
class QuestCompletedUI : public Component {
public:
    void ResetEffect();
    void ShowEffect();

    Ref<Image> _effectImage;

private:
    void OnStart() override { ResetEffect(); }
    void OnUpdate() override;

    bool _showEffect = false;
    float _effectFiller = 0;
};

/// The quest panel's action button; it has no behaviour of its own.
class QuestActionButtonUI : public Component {};

/// The tracked quest on the island HUD. Besides drawing it, the panel tracks a quest when none is, which makes the
/// quest module take those that are due; it turns the quests' dialogue lines into mentor bubbles shown one after
/// another; and it hides an open bubble while danger is near or the player is dead. It must stay enabled for all that,
/// so only its child `QuestPanel` comes and goes.
class HUDQuestManager : public PopUp {
public:
    static constexpr float TrackPeriod = 2;        ///< seconds between attempts to track a quest
    static constexpr float CompletionPeriod = 10;  ///< seconds between completion checks

    void ShowQuest();
    void HideQuest();
    void StartCheckTrackedQuest();
    void SetQuestInfo();
    void SetQuestCondition(const Quest& quest);
    bool CheckIsCompleted();
    void UpdateQuestConditions();
    void UpdateQuestConditions(ActionType type, const std::string& itemId, int count);
    void TakeNewQuest();
    static void HideDialog();
    static void PlayGUISound() { PlayClickSound(); }
    const std::vector<std::string>& MessageQueue() const { return _messageQueue; }

    Ref<Button> _openCloseButton;
    Ref<SceneObject> QuestPanel;
    Ref<SceneObject> _openCloseImage;
    Ref<Label> _questName, _takeRewardQuestName;
    Ref<SceneObject> _conditionPanel;
    Template<QuestConditionHUD> _conditionObject;
    Ref<SceneObject> _questConditionParent;
    Ref<QuestCompletedUI> _questCompletedUI;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void TrackedQuestUpdatedHandler(const ParameterQuestUpdatedEvent& event);
    void UpdateTrackedQuest(QuestParameterType type, const std::string& questId, bool value);
    void ShowNextLine();
    void KeepDialogSafe() const;
    int ProgressOf(const Quest& quest, int index, const QuestConditionObj& condition) const;
    void Rewire(void (HUDQuestManager::*action)());

    std::vector<Ref<QuestConditionHUD>> _hudConditions;
    std::vector<std::string> _messageQueue;
    ConcreteSharedLogic::QuestModule* _questModule = nullptr;
    float _timer = TrackPeriod;
    float _showEffectTimer = 0;
    bool _canShowEffect = false;
};

}  // namespace Core
