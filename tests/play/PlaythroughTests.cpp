#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "play/driver/TutorialPlayer.h"
#include "rules/items/PlayerInventoryModule.h"
#include "rules/quests/QuestModule.h"
#include "rules/travel/RaftTravelModule.h"
#include "shell/boot/SceneNames.h"
#include "shell/screens/YesNoDialog.h"
#include "worldmap/island/IslandRaft.h"
#include "worldmap/regions/AreaIsland.h"
#include "worldmap/travel/TravelManager.h"

namespace Testing {
namespace {

/// A new player, who has neither agreed to the terms nor seen the tutorial, plays by the controls alone. Nothing but
/// the clock is moved for him.
class Playthrough {
public:
    Playthrough() : _game({.consented = false, .tutorialDone = false}), _player(_game) {}

    void AcceptTheTerms() {
        _game.Launch();
        _game.Wait(1);
        _game.Tap(_game.Find("AcceptButton"));
        _game.Wait(1);
        ASSERT_EQ(SceneNames::CurrentScene(), SceneNames::PrivacyPolicyScene);
        _game.Tap(_game.Find("AgreeToggle"));
        _game.Tap(_game.Find("AcceptButton"));
        _game.AwaitScene(SceneNames::HomeScene);
    }

    void PlayTheTutorial() {
        _player.PlayThrough(TutorialStep::Completed);
        ASSERT_EQ(TutorialPlayer::Step(), TutorialStep::Completed);
        _player.AnswerMentor();
        const auto quests = GetModule<QuestModule>().GetActiveQuests();
        EXPECT_TRUE(std::ranges::any_of(
            quests, [](const QuestPtr& quest) { return quest->QuestId == "home_island_start_quest"; }));
        auto& pockets = GetModule<PlayerInventoryModule>();
        EXPECT_EQ(pockets.Count("tool_axe_stone"), 1) << "crafted at the craft screen";
        for (const char* control : {"Stick", "Touchpad", "InventoryButton", "CraftScreenButton", "AttackButton"})
            EXPECT_TRUE(_game.CanTouch(_game.Find(control))) << control;
    }

    /// Walks onto the raft by the stick and agrees to put to sea.
    void BoardTheRaft() {
        const Vec3 raft = Nearest<IslandRaft>().Object().Position();
        _player.WalkTo(raft, 0.6f, [] { return static_cast<bool>(*YesNoDialog::instance); });
        _game.Await(
            "the question", [] { return static_cast<bool>(*YesNoDialog::instance); }, 5);
        _game.Wait(0.6f);
        _game.Tap(_game.Find("YesButton"));
        _game.AwaitScene(SceneNames::WorldMap);
        _game.Wait(1);
    }

    /// Picks an island on the map, sets sail, lets the trip's time pass and goes ashore.
    void SailTo(std::string_view island, const std::string& scene) {
        auto& trip = GetModule<RaftTravelModule>();
        const AreaIsland& node = TravelManager::Get().GetIslandByName(island);
        _game.Tap(Vec2(Ref(Camera::Main())->WorldToScreenPoint(node.Object().Position())));
        _game.Await(
            "the trip panel", [] { return SceneObject::FindByName("SailButton") != nullptr; }, 3);
        _game.Tap(_game.Find("SailButton"));
        ASSERT_TRUE(trip.GetIsTravel());
        _game.SkipTime(static_cast<double>(trip.GetTotalTime()) + 1);
        _game.Await(
            "the arrival", [&] { return !trip.GetIsTravel(); }, 10);
        _game.Step(2);
        _game.Tap(_game.Find("IslandButton"));
        _game.AwaitScene(scene);
    }

private:
    template <typename T>
    static T& Nearest() {
        const Vec3 from = TutorialPlayer::Player().Position();
        T* nearest = nullptr;
        for (T* candidate : SceneObject::FindAll<T>())
            if (!nearest ||
                Distance(candidate->Object().Position(), from) < Distance(nearest->Object().Position(), from))
                nearest = candidate;
        if (!nearest)
            throw std::runtime_error("Nothing of the kind is on the island");
        return *nearest;
    }

    PlayDriver _game;
    TutorialPlayer _player;
};

TEST(Playthrough, ANewGameIsPlayedByTheControlsAlone) {
    Playthrough play;
    play.AcceptTheTerms();
    play.PlayTheTutorial();
    play.BoardTheRaft();
    play.SailTo("region1_palm_cove", "PalmCove");
}

}  // namespace
}  // namespace Testing
