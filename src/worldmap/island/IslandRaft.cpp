/*
 * Leads the player off an island, by a trigger and by a guide line to the raft. Entering the
 * trigger opens a dialog, and "yes" records the exit and loads the world map. A routine begun at
 * the start waits for the first quest, then sets an arrow over the raft and redraws the line at a
 * fixed period. The "Raft" button redraws that same line, which is held in `_wayNotifObj`.
 */
#include "worldmap/island/IslandRaft.h"

#include "engine/physics/Collider.h"
#include "player/controls/CustomInput.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/statistics/StatisticModule.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/SceneLoader.h"
#include "shell/boot/SceneNames.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/YesNoDialog.h"

namespace Core {

namespace {

constexpr float ArrowHeight = 12;

bool StartQuest(QuestParameterType state) {
    return GetModule<QuestModule>().GetQuestState(state, "start_quest");
}

}  // namespace

void IslandRaft::OnCreate() {
    // The tag is read from the root, so a collider deep inside the player's object counts too.
    Object().Require<ContactSensor>().OnEnter.Add(*this, [this](ContactKind kind, Collider& other) {
        if (kind == ContactKind::Trigger && other.Object().Root().Tag() == "Player")
            AskToLeave();
    });
}

Routine IslandRaft::Arrive() {
    const auto found = Object().GetAllInChildren<Collider>(Search::IncludeInactive);
    for (const Ref<Collider>& collider : std::vector<Ref<Collider>>(found.begin(), found.end())) {
        // Each collider is off for one frame in turn, so three of them take three frames.
        collider->SetEnabled(false);
        co_await NextFrame{};
        collider->SetEnabled(true);
    }
    co_await Seconds{1};

    if (SceneNames::CurrentScene() != SceneNames::HomeScene ||
        GetModule<IslandObjectsModule>().IsFirstIslandExitted() || StartQuest(QuestParameterType::IsCompleted))
        co_return;
    // The quest may be taken long after arrival, so its state is asked for once a second.
    while (!StartQuest(QuestParameterType::IsTaken))
        co_await Seconds{1};
    InstantiateTarget();
    InitWay();
}

void IslandRaft::OnUpdate() {
    // The button is known only once the HUD has shown it.
    const auto button = CustomButton::AllButtons1->find("Raft");
    if (button != CustomButton::AllButtons1->end() && button->second && button->second->GetButtonUp())
        DrawWayOnce();
}

Routine IslandRaft::DrawWay(float period) {
    while (true) {
        DrawWayOnce();
        co_await Seconds{period};
    }
}

void IslandRaft::DrawWayOnce() {
    // The old line goes first, so two never show together. Without a player no new one follows.
    if (_wayNotifObj)
        _wayNotifObj->Destroy();
    if (const SceneObject* player = SceneObject::FindWithTag("Player"))
        _wayNotifObj = _showWay(player->Position(), Object().Position());
}

void IslandRaft::InstantiateTarget() {
    SceneObject& arrow = Arrow.Instantiate(Object().Position() + Axis::Up * ArrowHeight, NoRotation);
    arrow.SetLocalScale(arrow.LocalScale() * 2.0f);
}

void IslandRaft::AskToLeave() {
    // The dialog may outlast the raft, so the callback holds a reference and checks it.
    const auto leave = [self = Ref(this)] {
        if (self)
            self->GoToWorldMap();
    };
    YesNoDialog::ShowWithFade(Localize("back_to_worldmap_title"), Localize("back_to_worldmap_description"),
                              Localize("yes_button_key"), leave, Localize("no_button_key"), [] {});
}

void IslandRaft::GoToWorldMap() {
    const std::string island = SceneNames::CurrentScene();
    GetModule<IslandObjectsModule>().ExitIsland(island);
    GetModule<StatisticModule>().StoreTempStats(TemporaryStats::LastIsland, island);
    SceneLoader::Load(SceneNames::WorldMap);
}

}  // namespace Core
