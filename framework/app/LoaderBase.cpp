#include "framework/app/LoaderBase.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/app/PlayBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/services/Config.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/CanvasBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/BuildList.h"
#include "platform/scene/SceneManager.h"
#include "stage/level/Stage.h"
#include "studio/services/DeviceManager.h"
#include "studio/ui/LogoScreen.h"

#include <limits>
#include <string>
#include <vector>

namespace {

// The largest stored level index the level flow takes. The flow adds to the index
// (the next level, the level number, the number reported with hard levels put in,
// about a tenth more), and half the range of an int leaves room for all of it.
constexpr int maximumStoredIndex = std::numeric_limits<int>::max() / 2;

// A stored level index. A negative value (a damaged or edited store) counts as 0. A
// value of another type, or one beyond what the flow can count, also plays from 0,
// and its row is kept as it is, so that what was stored is not lost.
int StoredIndex(const char* key) {
    if (!PlayerPrefs::HasKey(key)) return 0;
    if (PlayerPrefs::GetInt(key, 0) != PlayerPrefs::GetInt(key, 1)) {
        const std::string text = PlayerPrefs::GetString(key, "\x01");
        const std::string shown = text != "\x01" ? "the text \"" + text + "\""
                                                 : Format("the number %g", static_cast<double>(PlayerPrefs::GetFloat(key)));
        Log::Warning("Loader: stored [%s] is %s, not a whole number; starting from 0 and keeping the stored value as "
                     "it is",
                     key, shown.c_str());
        PlayerPrefs::KeepStoredRow(key);
        return 0;
    }
    const int stored = PlayerPrefs::GetInt(key, 0);
    if (stored > maximumStoredIndex) {
        Log::Warning("Loader: stored [%s] is %d, more than the %d the level flow can count; starting from 0 and keeping "
                     "the stored value as it is",
                     key, stored, maximumStoredIndex);
        PlayerPrefs::KeepStoredRow(key);
        return 0;
    }
    if (stored >= 0) return stored;
    Log::Warning("Loader: stored [%s] is %d, below 0; starting from 0", key, stored);
    return 0;
}

// The game starts from build scene 0 and finds its scenes by build index, so its
// build list starts with "Startup" and names it once. Checked when a run starts, for
// a build list that names it at all (small test contents do not).
void CheckBuildList() {
    const BuildList& build = Engine::Current().Build();
    std::vector<int> places;
    for (int i = 0; i < build.sceneCount(); ++i)
        if (build.SceneName(i) == "Startup") places.push_back(i);
    if (places.empty()) return;
    if (places.front() != 0)
        Log::Error("Loader: the build list starts with [%s], not [Startup] (at %d); the game starts from [%s] and "
                   "finds its scenes at the wrong numbers",
                   build.SceneName(0).c_str(), places.front(), build.SceneName(0).c_str());
    for (size_t i = 1; i < places.size(); ++i)
        Log::Warning("Loader: the build list names [Startup] again at %d; scene names load the first", places[i]);
}

const bool buildCheck = RunReset::Register([] {
    if (Engine::Exists()) CheckBuildList();
});

}  // namespace

void LoaderBase::RestoreIndices() {
    Stage::Initialize();
    if (GameBehaviour::stageIndex < 0 || GameBehaviour::challengeIndex < 0) {
        if (GameBehaviour::stageIndex < 0) GameBehaviour::stageIndex = StoredIndex("StageIndex");
        if (GameBehaviour::challengeIndex < 0) GameBehaviour::challengeIndex = StoredIndex("ChallengeIndex");
        PlayerPrefs::SetInt("EndStage", StageBase::GetStageCount());
        PlayerPrefs::SetInt("EndChallenge", 12);
    }
    if (GameBehaviour::nMode != MODE::TORNAMENT) GameBehaviour::tournamentIndex = PlayerPrefs::GetInt("Tournament.Save", -1);
    if (GameBehaviour::nMode != MODE::HARD_LEVEL) GameBehaviour::hardLevelIndex = PlayerPrefs::GetInt("HardLevel.Save", -1);
}

void LoaderBase::OnCreated() {
    RestoreIndices();
    if (ApplicationBehaviourBase::IsStartup()) {
        LibraryBase::Destroy(&gameObject());
        SetEnabled(false);
        return;
    }
    const Scene active = SceneManager::GetActiveScene();
    if (active.buildIndex() != 0 && active.buildIndex() != -1 && active.name() != "Startup") {
        SceneManager::LoadScene(0, LoadSceneMode::Single);
        SetEnabled(false);
        return;
    }
    Screen::sleepTimeout = SleepTimeout::NeverSleep;
    // Found by type, so the cover is held up whichever of the two the scene makes first.
    if (LogoScreen* cover = GameObject::FindObjectOfType<LogoScreen>(); cover && cover->enabled())
        cover->showTime = 9999.0f;
}

void LoaderBase::LateTick() {
    Load();
    LibraryBase::Destroy(&gameObject());
    SetEnabled(false);
}

void LoaderBase::Load() {
    Transform* application = Instantiate(nullptr, "Application");
    Transform* layer = Instantiate(application, "Scene");
    if (PlayBehaviourBase::This) PlayBehaviourBase::This->layerScene = layer;
    // The completion arrives after this loader's object is gone; it needs none of it.
    LibraryBase::LoadScene(SceneLevel::MainUI, Callback::Outliving(this, &LoaderBase::funcMainUI));
}

void LoaderBase::funcMainUI(Var wParam, Var) {
    if (!wParam.Is<Scene>()) return;
    const Scene scene = wParam.As<Scene>();
    if (scene.isLoaded() && PlayBehaviourBase::This) {
        for (GameObject* root : scene.GetRootGameObjects()) {
            if (CanvasBehaviour* canvas = root->GetComponentInChildren<CanvasBehaviour>()) {
                PlayBehaviourBase::This->uiCanvas = canvas;
                break;
            }
        }
    }
    LibraryBase::LoadScene(SceneLevel::Main);
    DeviceManager::UseVibrate(Config::IsVibrate());
    // With the publisher SDK's listener the game starts at the SDK's readiness; a
    // readiness that came before the main UI was ready left the start to this step.
    if ((!TessellonEventListener::Is() || TessellonEventListener::IsConnect()) && ApplicationBehaviourBase::IsStartup())
        ApplicationBehaviourBase::This->funcStartup({}, {});
    Startup();
}

Transform* LoaderBase::Instantiate(Transform* parent, const std::string& source) {
    if (source.empty()) return nullptr;
    return Instantiate(parent, Resources::Load<GameObject>(source));
}

Transform* LoaderBase::Instantiate(Transform* parent, const GameObject* sample) {
    if (!sample) return nullptr;
    GameObject* copy = GameObject::Instantiate(*sample, parent, false);
    if (!copy) return nullptr;
    copy->transform().localPosition = sample->transform().localPosition;
    copy->transform().localRotation = sample->transform().localRotation;
    copy->transform().localScale = sample->transform().localScale;
    return &copy->transform();
}

REGISTER_COMPONENT(LoaderBase, Behaviour);
REGISTER_COMPONENT(Loader, LoaderBase);
