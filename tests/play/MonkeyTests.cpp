#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>

#include "base/Rng.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"
#include "play/driver/PlayDriver.h"
#include "rules/definitions/Definitions.h"
#include "rules/tutorial/TutorialModule.h"
#include "screens/hud/HUDView.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/NotificationsManager.h"
#include "shell/localization/GameLocalization.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "worldmap/panels/GlobalMapUI.h"

namespace Testing {
namespace {

/// The scene is in play and not fading.
bool IsSettled() {
    if (NotificationsManager::IsOnIntermediateScene() || !SimpleUI::HasInstance())
        return false;
    const Ref<FadeView> fade = SimpleUI::Instance()->Get<FadeView>();
    return !fade || !fade->Object().IsActive();
}

/// The player is back in play: on an island the HUD's inventory button, on the map its backpack button, takes a touch.
bool IsFree() {
    if (!IsSettled())
        return false;
    if (SceneNames::CurrentScene() == SceneNames::WorldMap) {
        const Ref<GlobalMapUI> map = *GlobalMapUI::Instance;
        return map && map->_backpackButton && PlayDriver::CanTouch(map->_backpackButton->Object());
    }
    const Ref<HUDView> hud = SimpleUI::Instance()->Get<HUDView>();
    return hud && hud->_inventoryButton && PlayDriver::CanTouch(hud->_inventoryButton->Object());
}

/// What a player tries first to get out of a screen: a close, back, cancel, answer or backdrop, by its name or by
/// what it says.
bool IsWayOut(const SceneObject& control) {
    const std::string_view name = control.Name();
    for (const std::string_view word :
         {"Close", "Ok", "Backdrop", "NoButton", "YesButton", "Exit", "Back", "Revive", "Skip"})
        if (name.find(word) != name.npos && name != "BackpackButton")
            return true;
    if (const Label* label = control.GetInChildren<Label>())
        for (const std::string_view key : {"cancel_key", "ok_key", "no_button_key", "skip"})
            if (label->Text() == Localize(key))
                return true;
    return false;
}

/// A touch on its middle would reach it, and its middle is on the screen.
bool IsWithinReach(const Control& control) {
    if (!control.IsEnabled() || !PlayDriver::CanTouch(control.Object()))
        return false;
    const Vec2 middle = PlayDriver::CenterOf(control.Object());
    const Vec2 screen = Application::ScreenSize();
    return middle.x >= 0 && middle.y >= 0 && middle.x < screen.x && middle.y < screen.y;
}

bool IsTutorialDone() {
    return GetModule<TutorialModule>().IsTutorialCompleted();
}

std::string Describe(const SceneObject& object) {
    std::string path(object.Name());
    for (const SceneObject* above = object.Parent(); above; above = above->Parent())
        path = std::string(above->Name()) + "/" + path;
    return path;
}

/// Plays the shipped game by random touches, keys and events of a seed, and after each step checks that nothing went
/// wrong. Now and then it checks that the player can get back to play from wherever the touches led.
class Monkey {
public:
    /// Seconds of the game's clock in which a player must be able to return to play.
    static constexpr float WayOutSeconds = 12;

    explicit Monkey(uint64_t seed) : _rng(seed), _seed(seed), _game(Settings(seed)) {}

    /// Plays until `frames` frames have run, and answers an empty text, or what went wrong.
    std::string Play(int64_t frames) {
        try {
            _game.Start();
            _islands.clear();
            for (const Island* island : Definitions::GetAll<Island>())
                if (Scenes::Has(island->SceneName))
                    _islands.push_back(island->SceneName);
            while (Frames() < frames) {
                Act();
                if (testing::Test::HasFailure())
                    return Failure("an error was logged");
                if (Application::IsQuitting())
                    Do("restart after quitting", [&] { Restart(0); });
                // The tutorial, which a reset of progress brings back, leads the player by its own ways.
                if (_rng.Value() < 0.12f && IsTutorialDone() && !EscapeToPlay())
                    return Failure(Format("the player cannot get back to play from {0}", Screens()));
            }
            _frames = Frames();
            return {};
        } catch (const std::exception& error) {
            return Failure(error.what());
        }
    }

    int64_t FramesRun() const { return _frames; }

private:
    static PlaySettings Settings(uint64_t seed) {
        PlaySettings settings{.seed = seed};
        settings.build.cheats = false;
        return settings;
    }

    int64_t Frames() const { return _framesBefore + Time::FrameCount(); }

    void Restart(double secondsAway) {
        // The tutorial has tests of its own: a reset of progress does not keep the monkey in it.
        if (!IsTutorialDone())
            GetModule<TutorialModule>().SetStep(TutorialStep::Completed);
        _framesBefore = Frames();
        _game.Restart(secondsAway);
    }

    void Do(std::string what, const std::function<void()>& action) {
        _history.push_back(Format("{0} [{1}] {2}", Frames(), SceneNames::CurrentScene(), what));
        if (_history.size() > 40)
            _history.pop_front();
        action();
    }

    Vec2 AnyPoint() {
        const Vec2 size = Application::ScreenSize();
        return {_rng.Range(0.0f, size.x), _rng.Range(0.0f, size.y)};
    }

    /// A control that a touch would reach now; most touches of a player land on one.
    SceneObject* AnyControl() {
        std::vector<SceneObject*> touchable;
        for (Control* control : SceneObject::FindAll<Control>())
            if (IsWithinReach(*control))
                touchable.push_back(&control->Object());
        return touchable.empty() ? nullptr : touchable[static_cast<size_t>(_rng.Range(0, int(touchable.size())))];
    }

    void Act() {
        const float roll = _rng.Value();
        if (roll < 0.35f) {
            if (SceneObject* control = AnyControl())
                return Do("tap " + Describe(*control), [&] { _game.Tap(*control); });
        }
        if (roll < 0.5f) {
            const Vec2 point = AnyPoint();
            return Do(Format("tap {0} {1}", point.x, point.y), [&] { _game.Tap(point); });
        }
        if (roll < 0.6f) {
            const Vec2 from = AnyPoint(), to = AnyPoint();
            const int frames = _rng.Range(2, 30);
            return Do(Format("drag {0} {1} to {2} {3}", from.x, from.y, to.x, to.y),
                      [&] { _game.Drag(from, to, frames); });
        }
        if (roll < 0.66f) {
            const Vec2 point = AnyPoint();
            const float seconds = _rng.Range(0.2f, 2.5f);
            return Do(Format("hold {0} {1} for {2} s", point.x, point.y, seconds), [&] {
                _game.Press(point);
                _game.Wait(seconds);
                _game.Release();
            });
        }
        if (roll < 0.78f) {
            const auto key = static_cast<Key>(_rng.Range(0, static_cast<int>(Key::Count)));
            const int frames = _rng.Range(1, 40);
            return Do(Format("key {0} for {1} frames", static_cast<int>(key), frames), [&] {
                Input::PressKey(key);
                _game.Step(frames);
                Input::ReleaseKey(key);
                _game.Step();
            });
        }
        if (roll < 0.81f) {
            const float aspect = _rng.Range(4.0f / 3, 21.0f / 9);
            const int height = _rng.Range(480, 1440);
            const glm::ivec2 size{RoundToInt(static_cast<float>(height) * aspect), height};
            return Do(Format("resize to {0} x {1}", size.x, size.y), [&] {
                _game.Resize(size);
                _game.Step();
            });
        }
        if (roll < 0.83f) {
            const int frames = _rng.Range(1, 60);
            return Do(Format("pause for {0} frames", frames), [&] {
                _game.SetPaused(true);
                _game.Step(frames);
                _game.SetPaused(false);
                _game.Step();
            });
        }
        if (roll < 0.85f && IsSettled()) {
            const float choice = _rng.Value();
            const std::string scene = choice < 0.3f ? SceneNames::HomeScene
                                      : choice < 0.6f
                                          ? SceneNames::WorldMap
                                          : _islands[static_cast<size_t>(_rng.Range(0, int(_islands.size())))];
            return Do("go to " + scene, [&] {
                // A player reaches another island only by the map.
                if (const std::string& here = SceneNames::CurrentScene();
                    here != SceneNames::WorldMap && scene != SceneNames::WorldMap && here != scene)
                    _game.GoTo(SceneNames::WorldMap);
                _game.GoTo(scene);
            });
        }
        if (roll < 0.86f) {
            const double away = _rng.Range(0, 3) == 0 ? _rng.Range(0.0f, 90000.0f) : 0;
            return Do(Format("restart {0} s later", away), [&] { Restart(away); });
        }
        const int frames = _rng.Range(1, 90);
        Do(Format("wait {0} frames", frames), [&] { _game.Step(frames); });
    }

    /// Tries, as a player would, to return to play: Escape, a way out on the screen or a touch outside, in no fixed
    /// order, or a moment's wait.
    bool EscapeToPlay() {
        Input::ReleaseAll();
        _game.Step();
        const int64_t until = Frames() + RoundToInt(WayOutSeconds / PlayDriver::FrameTime);
        while (Frames() < until) {
            if (IsFree())
                return true;
            // A fade may stay over a screen that still takes touches, as the one after a death does.
            if (NotificationsManager::IsOnIntermediateScene() || (!IsSettled() && !WayOut())) {
                _game.Step(5);
                continue;
            }
            // In turns of a fixed order, Escape could open the settings over the only way out each time.
            switch (_rng.Range(0, 3)) {
            case 0:
                Do("escape", [&] {
                    Input::PressKey(Key::Escape);
                    _game.Step(2);
                    Input::ReleaseKey(Key::Escape);
                    _game.Step(8);
                });
                break;
            case 1:
                if (SceneObject* way = WayOut()) {
                    Do("way out " + Describe(*way), [&] { _game.Tap(*way); });
                    _game.Step(8);
                    break;
                }
                [[fallthrough]];
            default: Do("tap outside", [&] { _game.Tap({4, 4}); }); _game.Step(8);
            }
        }
        return IsFree();
    }

    /// Any of them: a player tries one after another.
    SceneObject* WayOut() {
        std::vector<SceneObject*> ways;
        for (Control* control : SceneObject::FindAll<Control>())
            if (IsWayOut(control->Object()) && IsWithinReach(*control))
                ways.push_back(&control->Object());
        return ways.empty() ? nullptr : ways[static_cast<size_t>(_rng.Range(0, static_cast<int>(ways.size())))];
    }

    std::string Screens() const {
        std::string shown;
        for (Control* control : SceneObject::FindAll<Control>())
            if (IsWithinReach(*control))
                shown += "\n  touchable " + Describe(control->Object());
        return Format("\"{0}\", with{1}", SceneNames::CurrentScene(), shown.empty() ? " nothing touchable" : shown);
    }

    std::string Failure(const std::string& what) const {
        std::string text =
            Format("The monkey of seed {0} failed after {1} frames: {2}\nIts last steps:", _seed, Frames(), what);
        for (const std::string& step : _history)
            text += "\n  " + step;
        return text;
    }

    Rng _rng;
    uint64_t _seed;
    PlayDriver _game;
    std::vector<std::string> _islands;
    std::deque<std::string> _history;
    int64_t _framesBefore = 0;
    int64_t _frames = 0;
};

int64_t FromEnvironment(const char* name, int64_t otherwise) {
    const char* value = std::getenv(name);
    return value && *value ? std::strtoll(value, nullptr, 10) : otherwise;
}

/// A short play for every test run. WRACKHOLT_MONKEY_FRAMES and WRACKHOLT_MONKEY_SEED select a longer one.
TEST(Monkey, PlaysWithoutAnErrorOrAScreenThatTrapsThePlayer) {
    const auto seed = static_cast<uint64_t>(FromEnvironment("WRACKHOLT_MONKEY_SEED", 1));
    const int64_t frames = FromEnvironment("WRACKHOLT_MONKEY_FRAMES", 3000);
    Monkey monkey(seed);
    const std::string failure = monkey.Play(frames);
    if (!failure.empty())
        ADD_FAILURE() << failure;
    EXPECT_EQ(CountLogged("there are no sounds in"), 0) << "every sound that was played has its takes";
    std::cout << "The monkey of seed " << seed << " ran " << monkey.FramesRun() << " frames\n";
}

}  // namespace
}  // namespace Testing
