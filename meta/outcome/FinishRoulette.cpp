/*
 * Swings a pin over a bar of sections, keeps track of the section under it and turns that
 * section's multiplier into gold. The pin's Tick moves it and the roulette's Tick reads its
 * position into m_section. Stop freezes the pin and requests the video; the callback funcReward
 * pays, disables the roulette and queues funcNext, which picks the way out. The static functions
 * reach the roulette through This and cope with there being none.
 */
#include "meta/outcome/FinishRoulette.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/tagAsset.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/tweens/objChubby.h"
#include "framework/ui/Platform.h"
#include "framework/ui/ViewNotOnline.h"
#include "meta/economy/Gold.h"
#include "meta/economy/MetaCoin.h"
#include "meta/outcome/RewardPreview.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "meta/outcome/ViewRewardPickup.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiOperations.h"
#include "stage/level/RVName.h"
#include "stage/level/StageBehaviour.h"

#include <cmath>
#include <numbers>

namespace {

constexpr float kDimmed = 0.5f;
constexpr Vector3 kSelectedScale{1.25f, 1.25f, 1.0f};

// This is static and would otherwise carry over from one run to the next.
const bool resetThis [[maybe_unused]] = RunReset::Register([] { FinishRoulette::This.Reset(); });

void SetAlpha(Image* image, float alpha) {
    if (image) image->color.a = alpha;
}


}  // namespace

// --- sections ----------------------------------------------------------------------

void FinishRouletteSection::OnCreated() {
    RectTransformBehaviour::OnCreated();
    created = true;
    m_image = GetComponentInChildren<::Image>(true);
    m_chubby = GetComponentInChildren<objChubby>(true);
}

Image* FinishRouletteSection::Image() {
    // The roulette's OnCreated asks for this image and may get here before the section's own
    // set-up has run.
    if (!created) OnCreated();
    return m_image.Get();
}

void FinishRouletteSection::Select(bool option) {
    // Image() comes first because it also makes sure that m_chubby has been looked up before the
    // next line reads it.
    SetAlpha(Image(), option ? 1.0f : kDimmed);
    if (objChubby* chubby = m_chubby.Get()) chubby->transform().localScale = option ? kSelectedScale : Vector3(1.0f);
}

// --- pin ---------------------------------------------------------------------------

void FinishRoulettePin::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void FinishRoulettePin::Stop() {
    if (enabled()) SetEnabled(false);
}

float FinishRoulettePin::PositionAt(float lerp) const {
    // One full swing is a phase of 2: 0 is the centre, 0.5 gives +fWidth, 1 the centre again and
    // 1.5 gives -fWidth. The fmod keeps the sine's argument small however long fLerp has been
    // growing.
    return fWidth * std::sin(std::fmod(lerp, 2.0f) * std::numbers::pi_v<float>);
}

void FinishRoulettePin::OnBegin() {
    // The bar is expected two levels above the pin. A bar 800 wide gives a swing of 400 to each
    // side; without a RectTransform there, fWidth keeps its set value.
    const ::Transform* parent = transform().parent();
    const ::Transform* bar = parent ? parent->parent() : nullptr;
    if (const auto* rect = dynamic_cast<const RectTransform*>(bar)) fWidth = rect->rect().width * 0.5f;
}

void FinishRoulettePin::Tick() {
    RectTransform* rect = Transform();
    if (!rect) return;
    // At the default speed of 0.5 per second, a full swing of phase 2 takes 4 seconds.
    fLerp += ::Time::deltaTime * fSpeed;
    const Vector2 position = rect->anchoredPosition();
    rect->SetAnchoredPosition(Vector2(PositionAt(fLerp), position.y));
}

// --- roulette ----------------------------------------------------------------------

void FinishRoulette::OnCreated() {
    Behaviour::OnCreated();
    This = this;
    m_pin = GetComponentInChildren<FinishRoulettePin>(true);
    Sections.clear();
    for (FinishRouletteSection* section : GetComponentsInChildren<FinishRouletteSection>()) {
        SetAlpha(section->Image(), kDimmed);
        Sections.emplace_back(section);
    }
    StageBehaviour* stage = StageBehaviour::Get();
    // A minigame brings its own score and is tested before the challenge. The boss bonus comes on
    // top of whichever base was chosen, so a boss in a challenge gives 200.
    if (stage && stage->IsMinigame()) nScore = stage->nScore;
    else if (stage && stage->IsChallenge()) nScore = 100;
    else nScore = 50;
    if (stage && stage->isBoss) nScore += 100;
}

void FinishRoulette::Tick() {
    FinishRoulettePin* pin = m_pin.Get();
    const RectTransform* pinRect = pin ? pin->Transform() : nullptr;
    if (!pinRect) return;
    // The anchored x of pin and sections are compared directly, so both must be measured from the
    // same origin. When no section matches, the last one stays selected.
    const float p = pinRect->anchoredPosition().x;
    for (const Ref<FinishRouletteSection>& ref : Sections) {
        FinishRouletteSection* section = ref.Get();
        const RectTransform* rect = section ? section->Transform() : nullptr;
        if (!rect) continue;
        const float c = rect->anchoredPosition().x;
        const float w = rect->rect().width;
        // Half-open, so a pin exactly on a border belongs to the section on its left.
        if (!(c - w * 0.5f < p && p <= c + w * 0.5f)) continue;
        SetAlpha(section->Image(), 1.0f);
        // Select runs only when the section changes, while the text below is renewed on each
        // matching tick because the gold can change without the section changing.
        if (m_section.Get() != section) {
            if (FinishRouletteSection* previous = m_section.Get()) previous->Select(false);
            section->Select(true);
            m_section = section;
        }
        if (Text* reward = m_reward.Get()) reward->text = LibraryBase::NumberFormat(GetGold(true));
    }
}

int FinishRoulette::GetGold(bool multiple) const {
    // In a hard level 300 replaces nScore, so the boss bonus in nScore does not count there. With
    // nScore 50, 5 from head shots and a multiplier of 1.5, 55 becomes 82.5 and is cut to 82.
    const int base = CGame::IsHardLevel() ? 300 : nScore;
    const int gold = base + ViewRewardLegacy::GetHeadShotscore();
    const FinishRouletteSection* section = m_section.Get();
    if (multiple && section) return static_cast<int>(static_cast<float>(gold) * section->value);
    return gold;
}

void FinishRoulette::Stop() {
    CGame* game = ApplicationBehaviourBase::GetGame();
    // A queued pickup view or next stage means the reward view is already being left, so a late
    // stop must not request a video. A disabled roulette has been paid or closed.
    if (MessageQueue::Is(Callback(&ViewRewardPickup::funcON)) || !StageBehaviour::Get() || !enabled()) return;
    if (game && MessageQueue::Is(Callback(game, &GameBehaviour::funcNextStage))) return;
    // Tested before anything is stored or stopped, so an offline press leaves the pin swinging and
    // can be repeated.
    if (!Platform::IsInternet()) {
        ViewNotOnline::ON();
        return;
    }
    // The level's progress is stored now, whatever the video's outcome.
    if (ViewRewardLegacy* view = GetComponentInParent<ViewRewardLegacy>(true);
        view && !CGame::IsChellange() && !CGame::IsHardLevel())
        if (const std::shared_ptr<tagAsset>& asset = view->GetAsset()) asset->FillYield(0.2f);
    // With the pin at rest, m_section stays the same until funcReward reads it after the video.
    if (FinishRoulettePin* pin = m_pin.Get()) pin->Stop();
    TessellonEventListener::Ad(RVName::End_Level_Winning, Callback(this, &FinishRoulette::funcReward));
}

void FinishRoulette::funcStop(Var, Var) { Stop(); }

void FinishRoulette::funcReward(Var, Var) {
    // Worked out before nScore is cleared below, since GetGold reads it.
    const int gold = GetMultipleGold();
    const Vector3 from = m_gold_regen ? m_gold_regen->position() : transform().position();
    Gold::Take(from, gold);
    ViewRewardLegacy::PayMetaCoin(gold);
    // Disabling makes any later Stop return early, so the same level cannot ask for another video
    // during the 2 seconds before funcNext.
    Enable(false);
    nScore = 0;
    MessageQueue::ON(Callback(this, &FinishRoulette::funcNext), 2.0f);
}

void FinishRoulette::funcNext(Var, Var) {
    CGame* game = ApplicationBehaviourBase::GetGame();
    if (!game) return;
    // The first match wins, so a challenge, tournament or hard level never gets to the pickup
    // view. That view needs both a complete picture and a next asset to aim for; otherwise the
    // next stage is queued.
    if (GameBehaviour::nPreMode == MODE::CHALLENGE) {
        MessageQueue::ON(Callback(game, &GameBehaviour::funcChallengeNextStage));
    } else if (CGame::IsTournament() || CGame::IsHardLevel()) {
        game->StageLoad();
    } else if (RewardPreview::IsComplete() && ViewRewardLegacy::FindNextAsset()) {
        // The rifle the view showed, asked again after this level's progress was stored.
        const ViewRewardLegacy* view = ViewRewardLegacy::ThisLegacy.Get();
        MessageQueue::ON(Callback(&ViewRewardPickup::funcON), Var::Box(view ? view->GetAsset() : nullptr), {});
    } else {
        MessageQueue::ON(Callback(game, &GameBehaviour::funcNextStage), Var::Box(true), {});
    }
}

// Without a roulette the score reads as 0, and the setter below drops its value.
int FinishRoulette::Score() { return This ? This->nScore : 0; }

void FinishRoulette::Score(int value) {
    if (This) This->nScore = value;
}

bool FinishRoulette::IsEnable() { return This && This->enabled(); }

void FinishRoulette::Close() {
    FinishRoulette* roulette = This.Get();
    if (!roulette) return;
    roulette->Enable(false);
    roulette->nScore = 0;
}

void FinishRoulette::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

REGISTER_COMPONENT(FinishRouletteSection, RectTransformBehaviour, FIELD(FinishRouletteSection, value));
REGISTER_COMPONENT(FinishRoulettePin, RectTransformBehaviour, FIELD(FinishRoulettePin, fWidth),
                   FIELD(FinishRoulettePin, fLerp), FIELD(FinishRoulettePin, fSpeed));
REGISTER_COMPONENT(FinishRoulette, Behaviour, FIELD(FinishRoulette, nScore), FIELD(FinishRoulette, m_reward),
                   FIELD(FinishRoulette, m_gold_regen));
REGISTER_UI_OPERATION(FinishRoulette, Stop);
