/*
 * Runs the prize wheel from opening to payout. Roll sets a random start angle and enables the
 * component, Tick turns the wheel while fLerp runs from 1 to 0, and Stop looks up the slice under
 * the pointer, pays it or queues the challenge, and disables the component again. The enabled flag
 * therefore doubles as the spinning state that the buttons ask for. The free spin depends on one
 * stored date, while the video button reaches the same Roll through the message queue with
 * `compulsion` set.
 */
#include "meta/rewards/RouletteReward.h"

#include "framework/app/ApplicationBehaviour.h"
#include "framework/app/GameBehaviour.h"
#include "framework/components/SoundComponent.h"
#include "framework/components/UserInterface.h"
#include "framework/data/DateStamp.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/CSound.h"
#include "framework/messages/MessageQueue.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/CanvasBehaviour.h"
#include "framework/ui/MainUI.h"
#include "framework/ui/Platform.h"
#include "meta/economy/Gold.h"
#include "meta/missions/DailyMission.h"
#include "meta/rewards/ButtonRoulette.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/loop/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiOperations.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/level/RVName.h"

#include <cmath>
#include <numbers>

namespace {
constexpr const char* kKey = "Roulette.Time";
constexpr float kChallengeDelay = 1.0f;
constexpr float kCloseDelay = 0.5f;

// Tolerates an empty reference, so a template without one of the two buttons still works.
void Show(ButtonBehaviour* button, bool option) {
    if (button) button->gameObject().SetActive(option);
}
}  // namespace

// --- a slice --------------------------------------------------------------------

void RouletteRewardSection::Take() { Gold::Take(transform().position(), nGold); }

void RouletteRewardSection::Effect() {
    if (ParticleSystem* particle = m_particle.Get()) {
        particle->gameObject().SetActive(true);
        particle->Play();
    }
}

// --- the wheel ------------------------------------------------------------------

void RouletteReward::ON() {
    if (!This) MainUI::Create("RouletteReward");
}

// The key is tested first, so DateStamp::Stored reads just a stamp that exists. In the editor the
// stamp is rewritten on each call, which makes a free spin due again.
void RouletteReward::StampFirstStart() {
    // A stamp that cannot be read is taken as none (and logged once here).
    if (!PlayerPrefs::HasKey(kKey) || Platform::IsEditor() || !DateStamp::Stored(kKey, "the first spin is free"))
        PlayerPrefs::SetString(kKey, DateStamp::Write(Clock::Now() - needsTime));
}

// With no readable stamp the result is exactly 300, the smallest value IsAllowRoulette accepts. A
// clock set back behind the stamp gives a negative number, so no spin is due until the time has
// caught up.
long long RouletteReward::SecondsSinceFree() {
    const std::optional<std::time_t> stamp = DateStamp::Stored(kKey, "the free spin is due");
    if (!stamp) return needsTime;
    return static_cast<long long>(std::floor(std::difftime(Clock::Now(), *stamp)));
}

bool RouletteReward::IsAllowRoulette() { return SecondsSinceFree() >= needsTime; }

void RouletteReward::OnCreated() {
    Published::OnCreated();
    const bool free = IsAllowRoulette();
    // Exactly one of the two buttons shows, chosen once at opening; Tick does not look at the time
    // again.
    Show(m_roll.Get(), free);
    Show(m_ad.Get(), !free);
    Gold::ONAndFore();
    InterfaceEventListener::TapToPlay(false);
    InterfaceEventListener::CrossPromo(false);
    ViewCombatUpgrade::OFF();
    // The view must open at rest: fLerp starts at 1, so an enabled component would begin turning
    // and pay a prize without a press.
    Enable(false);
}

void RouletteReward::OnDestroyed() {
    InterfaceEventListener::TapToPlay(true);
    Published::OnDestroyed();
    InterfaceEventListener::CrossPromo(true);
    if (CGame::IsWild()) ViewCombatUpgrade::ON();
}

void RouletteReward::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void RouletteReward::Roll(bool compulsion) {
    // The video's spin skips these checks because its caller, funcReward, has already tested
    // IsSpinning.
    if (!compulsion && (!UserInterface::Is() || IsSpinning() || isComplete)) return;
    if (IsAllowRoulette()) {
        // A video spin also passes here when a free one has come due, and then restarts the 300 s
        // as well.
        DateStamp::Stamp(kKey);
        if (ButtonRoulette* button = GameObject::FindObjectOfType<ButtonRoulette>()) button->Rearm();
        Show(m_roll.Get(), false);
        Show(m_ad.Get(), true);
    } else if (!compulsion) {
        return;   // no free spin due: only the video spins
    }
    // The start angle decides the prize, since the turn that follows is nearly the same for each
    // spin: with the default fPow and vRotation about 631 degrees, or one and three quarter turns.
    if (::Transform* wheel = roulette.Get()) {
        Vector3 angles = wheel->localEulerAngles();
        angles.z = Random::Range(0.0f, 360.0f);
        wheel->SetLocalEulerAngles(angles);
    }
    Trace::Line("roulette-spin %s", compulsion ? "video" : "free");
    // A delay of 0 makes the first Tick play a coin sound at once.
    fLerp = 1.0f;
    soundDelay = 0.0f;
    DailyMission::Complete(DAILY_MISSION::ROULETTE);
    Enable(true);
}

void RouletteReward::Tick() {
    if (fLerp > 0.0f) {
        const float dt = Time::deltaTime;
        if (::Transform* wheel = roulette.Get()) {
            // Full speed at fLerp 1, where the sine is 1. At 0.5 with fPow 2 it is sin(0.25 x
            // pi/2), about 0.38, or some 276 of the 720 degrees per second; at 0 the wheel stands.
            const float speed = std::sin(std::pow(fLerp, fPow) * std::numbers::pi_v<float> * 0.5f);
            wheel->SetLocalEulerAngles(wheel->localEulerAngles() + vRotation * (dt * speed));
        }
        // Half a unit per second gives the spin its 2 s, even when the wheel reference is empty.
        fLerp -= dt * 0.5f;
        if (soundDelay <= 0.0f) {
            // The gap between sounds grows as the wheel slows: 0.075 s at fLerp 0.5, close to 0.15
            // s at the end.
            soundDelay = (1.0f - fLerp) * 0.15f;
            Sound::Coin();
        } else {
            soundDelay -= dt;
        }
        // The frame that uses up fLerp falls through to Stop, so the prize is settled in that same
        // frame.
        if (fLerp > 0.0f) return;
    }
    Stop();
}

void RouletteReward::Stop() {
    const RectTransform* pin = m_pin.Get();
    GameObject* under = nullptr;
    // The slice is found by what lies on screen at the pointer, not by the angle, so the slices
    // may differ in size. The object hit may be a child of the slice, hence the search through its
    // parents.
    if (pin) under = CanvasBehaviour::Pick(LibraryBase::CanvasToScreenPoint(MainUI::Canvas(), pin->position()));
    if (RouletteRewardSection* section = under ? under->GetComponentInParent<RouletteRewardSection>() : nullptr) {
        Trace::Line("roulette-stop gold=%d", section->nGold);
        if (section->nGold <= 0) MessageQueue::ON(Callback(this, &RouletteReward::funcChellange), kChallengeDelay);
        else section->Take();
        section->Effect();
    }
    // Reached without a slice too, so a miss pays nothing but still ends the spin. The flag blocks
    // the free Roll until Uncomplete or a video clears it.
    isComplete = true;
    Enable(false);
}

void RouletteReward::funcChellange(Var, Var) {
    ApplicationBehaviour* application = ApplicationBehaviour::This.Get();
    if (CGame* game = application ? application->Game.Get() : nullptr) game->ChallengeLoad(-1);
    // Queued whether or not a game was found, so the view closes in either case.
    MessageQueue::ON(Callback(this, &RouletteReward::funcOFF), kCloseDelay);
}

void RouletteReward::funcOFF(Var, Var) { Release(); }

// --- the extra spin ---------------------------------------------------------------

bool ButtonRouletteRewardAd::ONCLICK() {
    if (!enabled()) return true;
    // Disabled before the request, so a second press cannot ask for another video; a refused
    // request enables the button again below.
    SetEnabled(false);
    // The reward and the close each come back to this button through the queue.
    Ref<ButtonRouletteRewardAd> self(this);
    // The reference is resolved when the reward arrives, so a button that is gone by then gets no
    // message.
    const auto reward = [self](const SdkPlacement&) {
        if (ButtonRouletteRewardAd* button = self.Get())
            MessageQueue::ON(Callback(button, &ButtonRouletteRewardAd::funcReward));
    };
    auto complete = std::make_shared<tagCallback>(Callback(this, &ButtonRouletteRewardAd::funcComplete));
    if (!TessellonEventListener::Ad(RVName::Extra_Spin, reward, complete)) SetEnabled(true);
    return true;
}

// Does not restart a wheel that is already turning. The button is enabled here and in
// funcComplete, so it comes back whichever message arrives.
void ButtonRouletteRewardAd::funcReward(Var, Var) {
    RouletteReward* view = GetComponentInParent<RouletteReward>(true);
    if (view && !view->IsSpinning()) {
        view->isComplete = false;
        view->Roll(true);
    }
    SetEnabled(true);
}

void ButtonRouletteRewardAd::funcComplete(Var, Var) { SetEnabled(true); }

// Stop pays the prize at the end of the spin, so closing earlier would lose it.
bool ButtonRouletteClose::ONCLICK() {
    if (const RouletteReward* view = GetComponentInParent<RouletteReward>(true); view && view->IsSpinning()) return true;
    return ButtonClose::ONCLICK();
}

REGISTER_COMPONENT(RouletteRewardSection, TransformBehaviour, FIELD(RouletteRewardSection, nGold),
                   FIELD(RouletteRewardSection, m_particle));
// The spin's own state (fLerp, soundDelay, isComplete) is not registered as a field and starts
// from the header's defaults.
REGISTER_COMPONENT(RouletteReward, ViewBehaviour, FIELD(RouletteReward, vRotation), FIELD(RouletteReward, roulette),
                   FIELD(RouletteReward, m_pin), FIELD(RouletteReward, m_roll), FIELD(RouletteReward, m_ad),
                   FIELD(RouletteReward, fPow));
REGISTER_UI_OPERATION(RouletteReward, Roll);
REGISTER_UI_OPERATION(RouletteReward, Uncomplete);
REGISTER_COMPONENT(ButtonRouletteRewardAd, ButtonBehaviour);
REGISTER_COMPONENT(ButtonRouletteClose, ButtonClose);
