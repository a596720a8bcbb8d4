#include "stage/hud/InterfaceEventListener.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/CrossPromotion.h"

namespace {
const bool reset = RunReset::Register([] { InterfaceEventListener::This.Reset(); });
}

void InterfaceEventListener::CrossPromo(bool) {
    InterfaceEventListener* hud = This.Get();
    if (!hud) return;
    if (!hud->m_crosspromo) {
        if (CrossPromotion* crossPromotion = GameObject::FindObjectOfType<CrossPromotion>(true))
            hud->m_crosspromo = &crossPromotion->gameObject();
    }
    if (GameObject* object = hud->m_crosspromo.Get()) object->SetActive(false);
}

void InterfaceEventListener::Success(bool) {}
void InterfaceEventListener::PlayView(bool) {}
void InterfaceEventListener::Main(bool) {}

// The widgets come with the HUD; until then each toggle and value does nothing.
void InterfaceEventListener::TapToPlay(bool) {}
void InterfaceEventListener::Status(bool) {}
void InterfaceEventListener::Config(bool) {}
void InterfaceEventListener::TournamentStatus(bool) {}
void InterfaceEventListener::Hint(bool) {}
void InterfaceEventListener::Bullet(bool) {}
void InterfaceEventListener::TargetCounter(bool) {}
void InterfaceEventListener::HardLevelAdStart(bool) {}
void InterfaceEventListener::HardLevelNoAdStart(bool) {}
void InterfaceEventListener::Bullets(bool) {}
void InterfaceEventListener::Timer(bool) {}
void InterfaceEventListener::Scope(bool) {}
void InterfaceEventListener::MinigunProgress(bool) {}
void InterfaceEventListener::MetaCoin(bool) {}
void InterfaceEventListener::Gold(bool) {}
void InterfaceEventListener::Score(bool) {}
void InterfaceEventListener::TargetInfo(bool) {}
void InterfaceEventListener::Minigame(bool) {}
void InterfaceEventListener::Shop(bool) {}
void InterfaceEventListener::Camp(bool) {}
void InterfaceEventListener::Home(bool) {}
void InterfaceEventListener::Challenge(bool) {}
void InterfaceEventListener::Return(bool) {}
void InterfaceEventListener::Roulette(bool) {}
void InterfaceEventListener::StageProgress(bool) {}
void InterfaceEventListener::BossScreen(bool) {}
void InterfaceEventListener::BossLevel(bool) {}
void InterfaceEventListener::Normal(bool) {}
void InterfaceEventListener::Tournament(bool) {}
void InterfaceEventListener::HardLevel(bool) {}
void InterfaceEventListener::ScavengerTarget(bool) {}
void InterfaceEventListener::SnipeScreen(bool) {}
void InterfaceEventListener::SnipeScope(bool) {}
void InterfaceEventListener::CombatBullets(bool) {}
void InterfaceEventListener::PlayerLife(bool) {}
void InterfaceEventListener::DailyMission(bool, bool) {}
void InterfaceEventListener::Items(bool, bool) {}
void InterfaceEventListener::Bullets(int, bool) {}
void InterfaceEventListener::Timer(float, bool) {}
void InterfaceEventListener::Score(int) {}
void InterfaceEventListener::Second(float) {}
void InterfaceEventListener::CombatBullets(int) {}
void InterfaceEventListener::SetEnemies(int) {}
void InterfaceEventListener::TargetInfo() {}
void InterfaceEventListener::SnipeScreenReset() {}
void InterfaceEventListener::funcItems(Var, Var) {}
GameObject* InterfaceEventListener::GetTapToPlay() { return nullptr; }
PreviewBehaviour* InterfaceEventListener::Preview() { return nullptr; }
StickBehaviour* InterfaceEventListener::GetHintCircle() { return nullptr; }
GameObject* InterfaceEventListener::WildTarget() { return nullptr; }
bool InterfaceEventListener::IsTimer() { return false; }
bool InterfaceEventListener::IsScope() { return false; }

void InterfaceEventListener::OnCreated() {
    This = this;
    RectTransformBehaviour::OnCreated();
}

void InterfaceEventListener::OnDestroyed() {
    if (This.Get() == this) This.Reset();
}

REGISTER_COMPONENT(InterfaceEventListener, RectTransformBehaviour);
