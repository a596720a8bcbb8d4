/*
 * Runs the level-end reward from the stage's start to the move onward. Preload picks the next
 * rifle and loads its model, and funcPreload later renders it into the shared preload sprite.
 * ONLegacy opens the template that suits the mode; OnBegin clears the HUD, takes over the sprite
 * and writes the scores. If the view opens before the rendering is done, funcPreload hands it the
 * sprite instead. Next and NextStage then choose between the next stage, a reload and the rifle
 * pickup.
 */
#include "meta/outcome/ViewRewardLegacy.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/components/MaterialProperty.h"
#include "framework/components/SoundComponent.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/messages/CSound.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/ABTest.h"
#include "framework/services/Analytics.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/MetaCoin.h"
#include "meta/missions/DailyMission.h"
#include "meta/outcome/FinishRoulette.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/ViewFailed.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "modes/tournament/TournamentBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/RunReset.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/WildTargetBehaviour.h"
#include "stage/hud/PreviewBehaviour.h"
#include "stage/level/LAYER.h"
#include "stage/level/StageBehaviour.h"
#include "stage/weapons/Rotation.h"

#include <charconv>

namespace {

// Assets and preload are static and outlive a view, so a new run has to start with both empty.
const bool resetStatics [[maybe_unused]] = RunReset::Register([] {
    ViewRewardLegacy::Assets.clear();
    ViewRewardLegacy::preload.Reset();
});


void Write(Text* text, const std::string& value) {
    if (text) text->text = value;
}

// The shortest text that reads back as the same float ("30", "7.5").
std::string FloatText(float value) {
    char buffer[32];
    // to_chars adds no terminating zero, so the string is built from the range it wrote. 32
    // characters are ample for the shortest form of a float.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

void PlayAfter(const Ref<SoundComponent>& sound, float delay) {
    // Clip and volume come from the component, and a missing one simply stays silent.
    if (const SoundComponent* component = sound.Get()) Sound::ON(component->clip.Get(), component->volume, delay);
}

}  // namespace

// --- opening and closing -----------------------------------------------------------

void ViewRewardLegacy::funcON(Var, Var) { ONLegacy(); }

// The mode is settled before the test groups, and their order differs by mode. With both Scavenger
// and TwoStepFinish on, a challenge opens "Reward-Challenge-3.6" but a normal level opens
// "Reward".
std::string ViewRewardLegacy::TemplateName() {
    StageBehaviour* stage = StageBehaviour::Get();
    if (stage && stage->IsChallenge()) {
        if (ABTest::Scavenger) return "Reward-Challenge-3.6";
        if (ABTest::TwoStepFinish) return "RewardChallenge";
        return "RewardChallenge-Legacy";
    }
    if (CGame::IsHardLevel()) return ABTest::Scavenger ? "Reward-HardLevel-3.6" : "RewardHardLevel";
    if (ABTest::TwoStepFinish) return "Reward";
    if (ABTest::Scavenger) return "Reward-Legacy-3.6";
    return "Reward-Legacy";
}

void ViewRewardLegacy::ONLegacy() {
    // An open view makes a second request do nothing, so the set-up and its reports do not run
    // twice.
    if (Is()) return;
    MainUI::Create(TemplateName());
    InterfaceEventListener::CombatBullets(false);
    InterfaceEventListener::PlayerLife(false);
}

void ViewRewardLegacy::CloseLegacy() {
    if (ViewRewardLegacy* view = ThisLegacy.Get()) view->Release();
}

void ViewRewardLegacy::OFFLegacy() {
    // Destroys the object directly, whereas CloseLegacy goes through the view's own Release.
    if (ViewRewardLegacy* view = ThisLegacy.Get()) LibraryBase::Destroy(&view->gameObject());
}

void ViewRewardLegacy::OnCreated() {
    // The first view keeps the published place; a further one created meanwhile does not replace
    // it.
    if (!ThisLegacy) Publish(this);
    ViewBehaviour::OnCreated();
    // Tells Preview that the references are in place and creation need not be forced.
    created = true;
}

void ViewRewardLegacy::OnDestroyed() {
    Withdraw(this);
    ViewBehaviour::OnDestroyed();
}

// --- set-up ------------------------------------------------------------------------

void ViewRewardLegacy::OnBegin() {
    ViewBehaviour::OnBegin();
    const bool challenge = CGame::IsChellange();
    const bool hardLevel = CGame::IsHardLevel();
    // May be null, so every later use of the roulette checks it and falls back to the score or to
    // 0.
    FinishRoulette* roulette = FinishRoulette::Get();

    // 1-2. Only the result and the gold counter stay on the HUD.
    ViewFailed::OFF();
    InterfaceEventListener::PlayView(false);
    InterfaceEventListener::Main(false);
    InterfaceEventListener::Scope(false);
    InterfaceEventListener::Home(false);
    InterfaceEventListener::Timer(false);
    InterfaceEventListener::Bullets(false);
    if (WildTargetBehaviour* wild = InterfaceEventListener::WildTarget()) LibraryBase::Inactive(&wild->gameObject());
    InterfaceEventListener::Gold(true);   // also brings the counter to the canvas root, drawn last
    if (PreviewBehaviour* preview = InterfaceEventListener::Preview()) LibraryBase::Inactive(&preview->gameObject());

    // 3-4. The next rifle's picture shows 0.7 s later when its rendering is ready.
    m_asset = FindNextAsset();
    RewardPreview* picture = Preview();
    if (picture) LibraryBase::Inactive(&picture->gameObject());
    // A sprite that is ready is used up here. If there is none yet, funcPreload passes it to this
    // view once the rendering is done.
    if (!challenge && !hardLevel && preload) {
        SetupPreload(preload.Get(), m_asset);
        // Cleared only after the picture has been given the sprite, which would otherwise lose
        // this reference first.
        preload.Reset();
        if (picture)
            MessageQueue::ON(Callback(&LibraryBase::funcActive), Var::Box(Ref<GameObject>(&picture->gameObject())), {},
                             0.7f);
    }

    // 5-9. The texts.
    const int score = FinishRoulette::Score();
    const int headShot = GetHeadShotscore();
    // A hard level shows the roulette's gold as its main figure; other levels, or a missing
    // roulette, show the plain score.
    const int plain = hardLevel && roulette ? roulette->GetGold(false) : score;
    Write(m_score.Get(), LibraryBase::NumberFormat(plain));
    InterfaceEventListener::Success(false);
    if (!m_asset && picture) LibraryBase::Inactive(&picture->gameObject());
    if (hardLevel) {
        Write(m_score_default.Get(), "+" + LibraryBase::NumberFormat(roulette ? roulette->GetGold(true) : 0));
        // A hard level's head shots read three times their gold.
        Write(m_score_headshot.Get(), "+" + FloatText(static_cast<float>(headShot) * 3.0f));
    } else {
        // The default line includes the head shots: a score of 50 with 2 head shots reads "+60",
        // and the line beside it "+10".
        Write(m_score_default.Get(), "+" + std::to_string(score + headShot));
        Write(m_score_headshot.Get(), "+" + std::to_string(headShot));
    }
    const int gold = roulette ? roulette->GetGold(true) : 0;
    // Coins are a tenth of the gold, cut to a whole number: 125 gold shows "+12".
    Write(m_metaCoin.Get(), "+" + std::to_string(static_cast<int>(static_cast<float>(gold) * 0.1f)));

    // 10-12. Sounds, the completion report and the daily missions.
    PlayAfter(SoundController::RewardShoot, 0.5f);
    if (CGame::IsNormal() || CGame::IsMinigame()) {
        // Queues about ten coin sounds, 0.1 s apart, between 2.3 s and 3.3 s. The step is a summed
        // float, so the exact count should not be relied on.
        for (float delay = 2.3f; delay < 3.3f; delay += 0.1f) PlayAfter(SoundController::Coin, delay);
        Analytics::Event(ANALYTICS_EVENT::COMPLETE);
    }
    // A won challenge counts for both missions, since the level mission below is reported in every
    // mode.
    if (challenge) DailyMission::Complete(DAILY_MISSION::CHALLENGE_CLEAR);
    DailyMission::Complete(DAILY_MISSION::LEVEL_CLEAR);

    // 13.
    InterfaceEventListener::Items(false, false);
}

// --- leaving -----------------------------------------------------------------------

void ViewRewardLegacy::Next(float delay) {
    const Callback next(this, &ViewRewardLegacy::funcNext);
    // Only one move on can wait at a time, and the first keeps its delay: Next(2) followed by
    // Next(0.5) still fires after 2 s.
    if (!MessageQueue::Is(next)) MessageQueue::ON(next, delay);
}

// Calls the virtual Next, so a two-step view turns to its second step here instead of leaving.
void ViewRewardLegacy::funcNext(Var, Var) { Next(); }

bool ViewRewardLegacy::Next() {
    // The base view has one page, so moving on means leaving, which the true result reports.
    NextStage();
    return true;
}

void ViewRewardLegacy::NextStage() {
    CGame* game = ApplicationBehaviourBase::GetGame();
    if (!game) return;
    // The order sets the priority: a challenge or tournament goes its own way even with a full
    // picture, and only then does a full picture lead to the pickup. Without a stage the cast
    // yields null and the later branches decide.
    if (GameBehaviour::nPreMode == MODE::CHALLENGE) game->ChallengeNextStage();
    else if (dynamic_cast<TournamentBehaviour*>(StageBehaviour::Get())) game->StageLoad();
    else if (RewardPreview::IsComplete()) ViewRewardPickup::ON(m_asset);
    else game->NextStage(true);
}

// --- scores ------------------------------------------------------------------------

int ViewRewardLegacy::GetHeadShotscore() {
    const StageBehaviour* stage = StageBehaviour::Get();
    // Each head shot is worth 5, so 3 of them give 15; without a stage there are none to count.
    return stage ? stage->nHeadShot * 5 : 0;
}

int ViewRewardLegacy::GetTotalScore() { return FinishRoulette::Score() + GetHeadShotscore(); }

RewardPreview* ViewRewardLegacy::Preview() {
    // OnCreated is virtual, so forcing it here also lets a derived view find its picture among its
    // children before the field is read.
    if (!created) OnCreated();
    return m_preview.Get();
}

void ViewRewardLegacy::WeaponFillYield() {
    if (m_asset) m_asset->FillYield(0.2f);
}

void ViewRewardLegacy::PayMetaCoin(int gold) {
    // The fraction is dropped, so 37 gold pays 3 coins. From combined level 3 on the amount is put
    // into the reserve, replacing what stood there; levels 1 and 2 pay it in directly.
    const int coins = static_cast<int>(static_cast<float>(gold) * 0.1f);
    if (GameBehaviour::GetCombineLevelNumber(true) > 2) MetaCoin::nReserve = coins;
    else MetaCoin::In(coins);
}

// --- the next rifle and its picture --------------------------------------------------

std::shared_ptr<tagAsset> ViewRewardLegacy::FindNextAsset() {
    // Made on the first call that finds the catalogue read (it is empty before its first frame).
    if (Assets.empty() && ApplicationBehaviourBase::This)
        if (const CAssets* catalogue = ApplicationBehaviourBase::This->Assets.Get()) {
            Assets = catalogue->GetRifles();
            // The search below returns the first match, so the list must be in unlock order for
            // that match to be the next rifle.
            Sort(&Assets);
        }
    // Takes the earliest rifle not yet filled. With unlock levels 3, 6 and 9 and yields 1.0, 0.4
    // and 0, the one at 6 is chosen. Scopes and entries without a positive unlock level are passed
    // over, and null means nothing is left to earn.
    for (const std::shared_ptr<tagAsset>& asset : Assets)
        if (asset && asset->type != ASSET_TYPE::SCOPE && asset->yield < 1.0f && asset->unlock_level > 0) return asset;
    return nullptr;
}

void ViewRewardLegacy::Sort(AssetList* list) {
    if (!list) return;
    AssetList& entries = *list;
    // Sorts in place by ascending unlock level: 9, 3, 6 becomes 3, 9, 6 and then 3, 6, 9. Null
    // entries are never compared or moved.
    for (size_t i = 0; i < entries.size(); ++i)
        for (size_t j = i + 1; j < entries.size(); ++j)
            if (entries[i] && entries[j] && entries[j]->unlock_level < entries[i]->unlock_level)
                std::swap(entries[i], entries[j]);
}

void ViewRewardLegacy::Preload() {
    // Made anew for every stage, so an old rifle's picture never shows.
    preload.Reset();
    const std::shared_ptr<tagAsset> asset = FindNextAsset();
    // From here on each early return leaves preload empty, and the view then opens without a
    // picture.
    if (!asset) return;
    ::Transform* model = Load(asset);
    if (!model) return;
    // The model lives with the stage that asked for it: the scene active at a stage's
    // start may be one on its way out (the camp's), which would take the model along.
    if (const StageBehaviour* stage = StageBehaviour::Get())
        SceneManager::MoveGameObjectToScene(model->gameObject(), stage->gameObject().scene());
    // Rendering is left to the message queue. The model travels as a Ref, so funcPreload can tell
    // when it has gone in the meantime.
    MessageQueue::Skip(Callback(&ViewRewardLegacy::funcPreload), Var::Box(Ref<::Transform>(model)), {});
}

void ViewRewardLegacy::funcPreload(Var wParam, Var) {
    ::Transform* model = wParam.As<Ref<::Transform>>().Get();
    if (!model) return;
    // The model is wanted for one still picture only, so the component that turns it is dropped
    // first.
    if (weapons::Rotation* spin = model->GetComponentInChildren<weapons::Rotation>(true)) LibraryBase::Destroy(spin);
    Camera* camera = model->GetComponentInChildren<Camera>(true);
    if (camera && camera->targetTexture) {
        // The target texture has to be drawn before it is copied, so the camera is rendered by
        // hand here.
        camera->Render();
        if (Texture2D* texture = LibraryBase::ToTexture2D(camera->targetTexture.Get())) {
            const Rect area{0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
            preload = Sprite::Create(Ref<Texture>(texture), area, Vector2(0.0f));
        }
        // A challenge's or hard level's view shows no progress, as when it opens.
        ViewRewardLegacy* view = ThisLegacy.Get();
        // This covers a view that opened before the picture was ready; a view opened later takes
        // preload in its own OnBegin.
        if (view && !CGame::IsChellange() && !CGame::IsHardLevel()) {
            if (preload) view->SetupPreload(preload.Get(), view->m_asset);
            else if (RewardPreview* picture = view->Preview()) LibraryBase::Inactive(&picture->gameObject());
        }
    }
    // The model has served its purpose once the picture is taken, and it is also removed when no
    // camera or texture was found.
    LibraryBase::Destroy(&model->gameObject());
}

::Transform* ViewRewardLegacy::Load(const std::shared_ptr<tagAsset>& asset) {
    if (!asset) return nullptr;
    ::Transform* model = LibraryBase::Create(CAssets::GetPath(asset));
    if (!model) return nullptr;
    LibraryBase::SetLayer(model, LAYER::PREVIEW, true);
    // Resets the turn of the collider's object, so the model is pictured without the rotation
    // stored in its template.
    if (Collider* collider = model->GetComponentInChildren<Collider>(true))
        collider->transform().localRotation = Rotation::Identity();
    // Every part is drawn in the one silhouette look; each renderer keeps copies of its
    // own materials beside it.
    const Material* silhouette = Resources::Load<Material>("Materials/WeaponSilhouette");
    for (Renderer* renderer : model->GetComponentsInChildren<Renderer>(true)) {
        MaterialProperty& kept = renderer->gameObject().AddComponent<MaterialProperty>();
        for (Material* material : renderer->materials()) {
            if (!material) continue;
            // The copy must be made before the material is overwritten below, or the original look
            // would be lost. It is kept even when the silhouette material fails to load.
            kept.Materials.emplace_back(Material::Create(*material, material->name));
            if (!silhouette) continue;
            material->CopyPropertiesFromMaterial(*silhouette);
            material->shader = silhouette->shader;
        }
    }
    return model;
}

void ViewRewardLegacy::SetupPreload(Sprite* sprite, const std::shared_ptr<tagAsset>& asset) {
    // Both are needed: the sprite for the look and the asset for the progress.
    if (!sprite || !asset) return;
    if (RewardPreview* picture = Preview()) {
        if (Image* image = picture->Image()) {
            image->sprite = sprite;
            image->SetNativeSize();
        }
        if (Image* fill = picture->m_fillAmount.Get()) {
            fill->sprite = sprite;
            // Image and fill take the same sprite at its native size, so the filled part lies
            // exactly over the picture.
            fill->SetNativeSize();
        }
        // This level's 0.2 shows before it is stored.
        picture->Set(asset->yield + 0.2f);
    }
}

REGISTER_COMPONENT(ViewRewardLegacy, ViewBehaviour, FIELD(ViewRewardLegacy, m_preview),
                   FIELD(ViewRewardLegacy, m_score), FIELD(ViewRewardLegacy, m_score_default),
                   FIELD(ViewRewardLegacy, m_score_headshot), FIELD(ViewRewardLegacy, m_metaCoin));
