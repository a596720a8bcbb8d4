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
#include "platform/loop/Screen.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "stage/level/Stage.h"
#include "studio/services/DeviceManager.h"
#include "studio/ui/LogoScreen.h"

namespace {

// A stored level index; a negative value (a damaged or edited store) counts as 0.
int StoredIndex(const char* key) {
    const int stored = PlayerPrefs::GetInt(key, 0);
    if (stored >= 0) return stored;
    Log::Warning("Loader: stored [%s] is %d, below 0; starting from 0", key, stored);
    return 0;
}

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
