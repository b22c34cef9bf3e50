/*
 * Runs the loading scene and everything that must happen between two playable scenes. Load and
 * FullReload leave the wanted scene's name in a static and change to the loading scene, whose new
 * component picks the name up. One routine waits for the core and chooses a scene if none is
 * named; a second builds that scene in the background, prepares the screens and the rules, and
 * then lets it activate. A listener finally spawns what belongs in it. The name must be static,
 * since the component does not outlive its scene.
 */
#include "shell/boot/SceneLoader.h"

#include "core/network/TokenManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "rules/islands/IslandObjectsModule.h"
#include "rules/owner/SharedLogicOwner.h"
#include "rules/rewards/ProVersionModule.h"
#include "rules/statistics/StatisticModule.h"
#include "rules/tutorial/TutorialModule.h"
#include "shell/ShellHooks.h"
#include "shell/analytics/AnalManager.h"
#include "shell/boot/Constants.h"
#include "shell/boot/EngineSharedLogic.h"
#include "shell/boot/GameHost.h"
#include "shell/boot/LogManager.h"
#include "shell/boot/SceneNames.h"
#include "shell/feed/NotificationsManager.h"
#include "shell/localization/GameLocalization.h"
#include "shell/push/NotifyController.h"
#include "shell/screens/FadeView.h"
#include "shell/screens/ScreenNames.h"
#include "shell/screens/SimpleUI.h"
#include "shell/screens/YesNoDialog.h"
#include "shell/settings/SettingsController.h"

namespace Core {

namespace {

constexpr std::string_view InfoDotsVariants[] = {".", "..", "...", "....", ".....", ""};

Global<std::unique_ptr<LogManager>> logManager;
Global<ListenerId> awaitedActivation;

/// Tells the player once that the preferences could not be read, and that every setting, the agreement among them,
/// began again from its default. It comes when the scene is there, in front of the notice about the save shown while it
/// loaded, if there is one, which follows it.
void TellWhenPreferencesWereReset() {
    // The reset counts as told only if ShowInFront returns true; otherwise the call is skipped,
    // and the next activated scene gets another try.
    if (Preferences::WereReset() &&
        YesNoDialog::ShowInFront(Localize("preferences_reset_title"), Localize("preferences_reset_description"),
                                 Localize("ok_key"), {}, {}, {}))
        Preferences::ResetTold();
}

SceneObject& Tagged(std::string_view tag) {
    SceneObject* object = SceneObject::FindWithTag(tag);
    if (!object)
        throw std::runtime_error(
            Format("The scene \"{0}\" has no object tagged \"{1}\"", SceneNames::CurrentScene(), tag));
    return *object;
}

void SpawnOnIsland() {
    SimpleUI::Instance()->Show(ScreenNames.HUDView);

    Ref<SceneObject> spawn = Tagged("PlayerSpawn");
    // The hook gets the spawn point before its position is read, so that a choice made there can
    // still decide where the player stands.
    shellHooks->ChooseSpawnPoint(GetModule<TutorialModule>().GetStep(), spawn);
    Templates::Load("Player/Char_arms_RIG").Instantiate(spawn->Position(), spawn->Rotation()).SetActive(true);
    Templates::Load("Raft/island_raft").Instantiate(&Tagged("RaftSpawn")).SetActive(true);
    shellHooks->IslandSpawned();
}

void SpawnCorpse(const PlayerDieInfo& death) {
    const Vec3 place = death.DieCoords.ToVector3();
    // The new player may stand on the very spot, and a corpse must lie on neither a head nor a trigger.
    const auto hits = Physics::RaycastAll({place, Axis::Down}, Infinity, AllLayers, Triggers::Ignore);
    // Takes the first hit that is not part of a player. If the hits are a player at height 4.8 and
    // then ground at 3, the corpse lies at 3; with no other hit it lies where the death happened.
    const auto ground =
        std::ranges::find_if(hits, [](const RaycastHit& hit) { return hit.object->Root().Tag() != "Player"; });
    SceneObject& corpse =
        Templates::Load("Player/DeadCharacter").Instantiate(ground == hits.end() ? place : ground->point, NoRotation);
    shellHooks->SetupCorpse(corpse, death.InventoryId);
}

}  // namespace

void SceneLoader::Load(const std::string& sceneName) {
    // Outlives this scene: the loader component created next reads it in InitializeSharedLogic.
    _sceneToLoad = sceneName;
    const Ref<EngineSharedLogic> logic = EngineSharedLogic::Instance();
    logic->Save();
    Scenes::Load(SceneNames::LoadingScene);
    // Before the core is initialized there is no statistic to store, yet the change of scene still
    // goes ahead.
    if (logic->IsInitialized())
        GetModule<StatisticModule>().StoreStatitic(ActionType::Travel, sceneName, 1);
}

void SceneLoader::FullReload() {
    // HasInstance is asked first, so that a reload without a core does not reach for one.
    if (EngineSharedLogic::HasInstance())
        EngineSharedLogic::Instance()->StopNetwork();
    // The scene goes first, while the core that it knows is still there: nothing of it may reach the next one.
    Scenes::Unload();
    SingletonBehaviours::DestroyAll();
    Networking::TokenManager(GameHost::Get()).Reset();
    Scenes::Load(SceneNames::LoadingScene);
    // With no name left, the next InitializeSharedLogic chooses between the world map and the home
    // scene from the reloaded state, and not from where the player was.
    _sceneToLoad->clear();
    shellHooks->LockMove(false);
}

void SceneLoader::OnCreate() {
    _versionText->SetText(Format("v.{0} {1} ", Application::Build().version, Constants::IsProVersion() ? "PRO" : ""));
    _informationText->SetText("");
    _loadingText->SetText("");
    // This scene comes back on every journey, so the services below are set up once and found
    // ready afterwards.
    if (!*logManager) {
        Log::Info("initing log manager");
        logManager = std::make_unique<LogManager>(Application::DataFolder());
    }
    if (!*AnalManager::Inited) {
        Log::Info("initing analytics manager");
        AnalManager::Init();
    }
    if (!GameLocalization::IsInitialized())
        GameLocalization::Initialize(GameLocalization::AppliedLanguage());
}

void SceneLoader::OnStart() {
    Application::Device().KeepAwake();
    Time::SetTargetFrameRate(SettingsController::GetSettingsByTypeAsBool(SettingsType::FpsLock) ? 60 : 30);
    _loadingindicator->SetFillAmount(0);
    StartRoutine(InitializeSharedLogic());
    SettingsController::UpdateVolumeLevel();
    SettingsController::UpdateQualityLevel();
}

void SceneLoader::OnUpdate() {
    // Read before the timer moves on, so a new variant shows one frame later. The index runs from
    // 0 to 5 and wraps, at a little over 0.3 seconds a step.
    const std::string_view dots = InfoDotsVariants[_infodotNumber];
    _timer += Time::DeltaTime();
    if (_timer > 0.3f) {
        _infodotNumber = (_infodotNumber + 1) % std::size(InfoDotsVariants);
        _timer = 0;
    }
    _titleText->SetText(Localize("loading_islands_key").append(dots));
    const Ref<EngineSharedLogic> logic = EngineSharedLogic::Instance();
    _informationText->SetText(logic->IsInitialized() ? Localize("generate_island_objects_key") : logic->InfoStatus());
}

Routine SceneLoader::InitializeSharedLogic() {
    // Polls once a frame; the code after the loop uses modules and may run only when the core is
    // ready.
    while (!EngineSharedLogic::Instance()->IsInitialized())
        co_await NextFrame{};

    if (!NotificationsManager::HasInstance())
        NotificationsManager::Instance()->Setup();
    NotifyController::Instance();
    shellHooks->CoreReady();
    SettingsController::SetDeafultOptions();

    // A name set by Load is kept. The choice here is for the first scene of a run or after a full
    // reload.
    if (_sceneToLoad->empty())
        _sceneToLoad =
            GetModule<IslandObjectsModule>().IsFirstIslandExitted() ? SceneNames::WorldMap : SceneNames::HomeScene;
    StartRoutine(LoadScseneAsync());
}

Routine SceneLoader::LoadScseneAsync() {
    // Copied, because the static may be given another name while this routine is suspended.
    const std::string scene = *_sceneToLoad;
    _loadingText->SetText("");
    _loadingindicator->SetFillAmount(0);

    const std::shared_ptr<SceneLoad> load = Scenes::LoadAsync(scene);
    // Holds the finished scene back until the screens are ready and the rules have entered the
    // island. Without it the scene could become active first.
    load->allowActivation = false;
    while (load->progress < SceneLoad::Built) {
        _loadingindicator->SetFillAmount(load->progress);
        co_await NextFrame{};
    }
    _loadingindicator->SetFillAmount(0.98f);

    PrepareScreens();
    if (scene != SceneNames::WorldMap) {
        // The island's first frame shows the HUD.
        Image::DecodeAhead(SimpleUI::Instance()->Preload(ScreenNames.HUDView));
        // The rules and the analytics are told of the island while activation is still held.
        GetModule<IslandObjectsModule>().EnterIsland(scene);
        AnalManager::OnEnterIsland(scene, PlayerLevel());
    }
    load->allowActivation = true;
    // Serves a single activation and then removes itself. It captures the load and calls a static
    // method, so it needs nothing of this component, which goes away with the loading scene. If
    // another scene became active instead, isDone is false and nothing is spawned into the wrong
    // one.
    awaitedActivation = Scenes::ActiveSceneChanged().Add([load](const std::string&, const std::string& next) {
        Scenes::ActiveSceneChanged().Remove(*awaitedActivation);
        // Another scene may have been asked for in the meantime.
        if (load->isDone)
            LoadResources(next);
    });

    EngineSharedLogic::Instance()->CoreOwner().ReportSetAsideSave();
    // GetStartGift stands last, so it is asked only in the pro version and after the tutorial.
    if (Constants::IsProVersion() && GetModule<TutorialModule>().IsTutorialCompleted() &&
        GetModule<ProVersionModule>().GetStartGift())
        YesNoDialog::Show(Localize("start_gift_title"), Localize("start_gift_description"), Localize("ok_key"));
}

void SceneLoader::PrepareScreens() {
    SimpleUI& screens = *SimpleUI::Instance();
    // Screens of the scene being left are closed before those for the next one are preloaded.
    screens.CloseAll();
    for (const std::string_view screen : {ScreenNames.InventoryView, ScreenNames.CraftView, ScreenNames.ShopManagerUI,
                                          ScreenNames.CoinsShopUI, ScreenNames.ShowDamageUI})
        screens.Preload(screen);

    const Ref<FadeView> fade = screens.GetOrCreate<FadeView>();
    // The callback holds its own copy of the reference, as it runs after this method has returned.
    fade->Show(
        2, [fade] { fade->Object().SetActive(false); }, FadeView::FadeType::FadeOut);
}

void SceneLoader::LoadResources(const std::string& next) {
    shellHooks->SceneActivated();
    TellWhenPreferencesWereReset();
    if (next != SceneNames::WorldMap)
        SpawnOnIsland();
    // The corpse comes after the player, which is why SpawnCorpse has to look past player objects.
    // A death on another island leaves nothing here.
    if (const auto death = GetModule<IslandObjectsModule>().GetDieInfo(); death && death->IslandName == next)
        SpawnCorpse(*death);
}

}  // namespace Core
