/*
 * Takes a structure from hidden and unpaid to built, keeping its progress in PlayerPrefs. OnBegin
 * restores that progress: a collected structure loses its colliders and markers, while an unpaid
 * one is hidden until it is built. Coins come in through Put and a finished video through
 * OnReward; both end in StickActive, which builds the structure and then calls on its area.
 * isActive closes both ways once the structure stands.
 */
#include "modes/camp/CampStructure.h"

#include "framework/components/FrameworkBase.h"
#include "framework/data/LibraryBase.h"
#include "framework/messages/CSound.h"
#include "framework/services/ABTest.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/tweens/objChubby.h"
#include "framework/ui/MainUI.h"
#include "meta/economy/Meta.h"
#include "meta/economy/TakeItem.h"
#include "modes/camp/CampArea.h"
#include "modes/camp/CampBehaviour.h"
#include "modes/camp/CampCharacterBehaviour.h"
#include "modes/camp/CampStick.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/loop/Time.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace {

// The casts keep the fraction: 25 of 100 gives 0.25, where integer division would give 0. A whole
// of 0 gives an empty fill.
float Ratio(int part, int whole) { return whole == 0 ? 0.0f : static_cast<float>(part) / static_cast<float>(whole); }

void Show(CampStick* stick, bool show) {
    if (stick) stick->gameObject().SetActive(show);
}

}  // namespace

// The key is fixed at the first call, so later renaming or reparenting does not change it.
// Structures with the same name under parents of the same name share one stored progress, and
// renaming either object in the scene loses what was paid.
const std::string& CampStructure::ID() const {
    if (id.empty()) {
        const ::Transform* parent = gameObject().transform().parent();
        id = "Camp.Put." + (parent ? parent->gameObject().name : std::string()) + "." + gameObject().name;
    }
    return id;
}

// Under camp coins a price of 255 becomes 25.
int CampStructure::Cost() const { return ABTest::MetaCoin ? static_cast<int>(static_cast<float>(nCost) * 0.1f) : nCost; }

// The second test is needed for structures built by a video, whose stored amount is 1 and usually
// below the price.
bool CampStructure::IsCollected() const {
    return GetSaveGold() >= Cost() || PlayerPrefs::GetInt(ID() + ".collected") != 0;
}

int CampStructure::GetSaveGold() const { return PlayerPrefs::GetInt(ID()); }

void CampStructure::OnCreated() {
    TransformBehaviour::OnCreated();
    // The platform has no mesh colliders, so every collider of a structure is a trigger.
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) collider->isTrigger = true;
}

void CampStructure::OnBegin() {
    TransformBehaviour::OnBegin();
    if (IsCollected()) {
        isActive = true;
        // Without colliders the character's zone calls no longer reach a built structure.
        for (Collider* collider : GetComponentsInChildren<Collider>(true)) Object::Destroy(collider);
        Show(m_stick.Get(), false);
        Show(m_stickAd.Get(), false);
        return;
    }
    // Loaded before the refresh, which works from nPut. Markers made earlier than this would
    // otherwise go on showing the full price.
    nPut = GetSaveGold();
    StickRefresh();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(false);
}

// Places a copy of the template on the world canvas at the structure's position. It returns null
// if the canvas, the template or its CampStick is missing, and callers then go on without that
// marker.
CampStick* CampStructure::MakeStick(const char* source) {
    ::Transform* canvas = CampBehaviour::GetWorldCanvas();
    GameObject* original = Resources::Load<GameObject>(source);
    if (!canvas || !original) {
        Log::Warning("camp structure %s: no %s %s; the structure gets no such marker", ID().c_str(),
                     canvas ? "template" : "world canvas for", source);
        return nullptr;
    }
    GameObject* copy = GameObject::Instantiate(*original, canvas, false);
    CampStick* stick = copy ? copy->GetComponent<CampStick>() : nullptr;
    if (!stick) {
        // A copy without a CampStick would be left on the canvas with nothing to control it.
        if (copy) Object::Destroy(copy);
        return nullptr;
    }
    copy->transform().SetPosition(gameObject().transform().position());
    // A quarter turn about x lays the marker flat on the ground.
    copy->transform().SetLocalEulerAngles(Vector3(90.0f, 0.0f, 0.0f));
    if (Image* image = stick->m_image.Get()) image->sprite = m_sprite;
    if (Text* cost = stick->m_cost.Get()) cost->text = LibraryBase::NumberFormat(Cost() - nPut);
    return stick;
}

// Each marker is made only if it is absent, so repeated calls add no duplicates. Which of the two
// is visible is not decided here; ShowAd does that.
void CampStructure::StickCreate() {
    if (!m_stick) {
        if (CampStick* stick = MakeStick("CampUpgrade")) {
            if (Image* icon = stick->m_icon.Get())
                icon->sprite = Resources::Load<Sprite>(ABTest::MetaCoin ? "Icons/Wood" : "Icons/Coin");
            stick->value = Ratio(nPut, Cost());
            // The fill is set along with its target, so a structure paid 30 of 100 appears at 0.3
            // at once instead of easing there.
            stick->SetFill(stick->value);
            m_stick = stick;
        }
    }
    if (!m_stickAd) {
        if (CampStick* stick = MakeStick("CampUpgradeAd")) {
            stick->value = 0.0f;
            stick->SetFill(0.0f);
            m_stickAd = stick;
        }
    }
}

void CampStructure::StickRefresh() {
    CampStick* stick = m_stick.Get();
    if (!stick) return;
    if (Text* cost = stick->m_cost.Get()) cost->text = LibraryBase::NumberFormat(Cost() - nPut);
    stick->value = Ratio(nPut, Cost());
}

void CampStructure::ShowAd(bool ad) {
    Show(m_stick.Get(), !ad);
    Show(m_stickAd.Get(), ad);
}

bool CampStructure::Put(int value) {
    // A payment is taken whole or not at all: with 95 of 100 paid, 10 is refused and 5 completes
    // it. A structure without a coin marker takes no coins.
    if (value <= 0 || isActive || Meta::GetCurrency() < value || nPut + value > Cost() || !m_stick) return false;
    nPut += value;
    StickRefresh();
    // Stored at every step, so a partly paid structure keeps its progress when the camp is left.
    PlayerPrefs::SetInt(ID(), nPut);
    // The last step builds the structure and removes its markers, so the marker has to be
    // refreshed before this. The coin flight below aims at the structure itself and still works.
    if (nPut >= Cost()) StickActive();
    FlyCoin();
    Meta::CurrencyConsume(value);
    Sound::Coin();
    return true;
}

// The flight is only for show; Put takes the money. If the coin or its TakeItem is missing, the
// payment still goes through.
void CampStructure::FlyCoin() {
    ::Transform* coin = MainUI::Create(ABTest::MetaCoin ? "MetaCoin" : "Coin");
    TakeItem* item = coin ? coin->gameObject().GetComponent<TakeItem>() : nullptr;
    if (!item) return;
    CameraBehaviour* rig = FrameworkBase::Camera();
    const CampCharacterBehaviour* character = CampCharacterBehaviour::Get();
    const Vector3 from = character ? character->gameObject().transform().position() : Vector3(0.0f);
    // The coin starts 3 units above the character, or above the world origin if there is none.
    coin->SetPosition(LibraryBase::WorldToCanvasPoint(rig, from + Vector3(0.0f, 3.0f, 0.0f)));
    coin->localScale = Vector3(0.35f, 0.35f, 1.0f);
    item->SetLerp(0.99f);
    item->SetSpeed(10.0f);
    item->NotRandBound();
    item->ON(LibraryBase::WorldToCanvasPoint(rig, gameObject().transform().position()), 0.0f, 0.0f, PROPERTY::NOTHING);
}

void CampStructure::StickActive() {
    // Building comes first, so isActive is already set when the area is asked for its next
    // markers.
    Active();
    objChubby& bounce = gameObject().AddComponent<objChubby>();
    bounce.Power = 0.15f;
    bounce.fSpeed = 0.65f;
    bounce.AutoStart = true;
    if (CampArea* area = GetComponentInParent<CampArea>(true)) area->StickCreate(false);
}

void CampStructure::Active() {
    if (CampStick* stick = m_stick.Get()) Object::Destroy(&stick->gameObject());
    if (CampStick* stick = m_stickAd.Get()) Object::Destroy(&stick->gameObject());
    // Dropping the references makes IsAd false immediately, without waiting for the marker objects
    // to be gone.
    m_stick.Reset();
    m_stickAd.Reset();
    for (Renderer* renderer : GetComponentsInChildren<Renderer>(true)) renderer->SetEnabled(true);
    for (Collider* collider : GetComponentsInChildren<Collider>(true)) Object::Destroy(collider);
    PlayerPrefs::SetInt(ID() + ".collected", 1);
    isActive = true;
}

bool CampStructure::IsAd() const {
    const CampStick* stick = m_stickAd.Get();
    return stick && stick->gameObject().activeInHierarchy();
}

bool CampStructure::AdPut(bool interpolation) {
    CampStick* stick = m_stickAd.Get();
    if (isActive || !stick) return false;
    // Progress grows by one frame's time per call and is full at 1, so at 0.02 s a frame that
    // takes about 50 calls.
    const float fill = stick->Fill() + Time::deltaTime;
    stick->SetFill(fill);
    // The target follows the fill; otherwise the marker's own easing would pull it back between
    // calls.
    if (!interpolation) stick->value = fill;
    if (fill >= 1.0f) {
        // Emptied before the request, so the next call starts filling again instead of asking for
        // a second video.
        stick->SetFill(0.0f);
        stick->value = 0.0f;
        // The video can outlast the structure, so the callback holds a Ref and does nothing once
        // the structure is gone.
        TessellonEventListener::Ad("BUILD_META", [self = Ref<CampStructure>(this)](const SdkPlacement& placement) {
            if (CampStructure* structure = self.Get()) structure->OnReward(placement);
        });
    }
    return true;
}

bool CampStructure::AdReset() {
    CampStick* stick = m_stickAd.Get();
    if (isActive || !stick) return false;
    stick->SetFill(0.0f);
    stick->value = 0.0f;
    return true;
}

void CampStructure::OnReward(const SdkPlacement&) {
    // A reward reaching a structure already built (a second report of one video)
    // would overwrite its paid amount and bounce it again.
    if (isActive) return;
    // This replaces any amount paid earlier with 1. The ".collected" key written during the build
    // is what marks the structure as built on the next load.
    PlayerPrefs::SetInt(ID(), 1);
    StickActive();
}

REGISTER_COMPONENT(CampStructure, TransformBehaviour, FIELD(CampStructure, nCost), FIELD(CampStructure, m_sprite));
