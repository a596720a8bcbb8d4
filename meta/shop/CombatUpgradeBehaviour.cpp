/*
 * Sells one upgrade track level by level. The stored level determines the price, and a press
 * either spends gold or asks for the track's video; both ways end in LevelUp, which stores the new
 * level, rewrites the labels and has the view refresh. Refresh sets the badge, the price and the
 * maximum mark from the current gold and level, so it has to run after either changes.
 */
#include "meta/shop/CombatUpgradeBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "framework/services/TessellonEventListener.h"
#include "meta/economy/Gold.h"
#include "meta/shop/ViewCombatUpgrade.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"
#include "stage/targets/WildBalanceController.h"

#include <sstream>

namespace {

void Write(Text* text, const std::string& value) {
    if (text) text->text = value;
}

std::string Plain(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

void CombatUpgradeBehaviour::OnCreated() {
    ButtonBehaviour::OnCreated();
    // The badge lies on the button; without this its graphics could catch the touch meant for the
    // button.
    if (GameObject* badge = m_ad.Get())
        for (Graphic* graphic : badge->GetComponentsInChildren<Graphic>(true)) graphic->raycastTarget = false;
}

void CombatUpgradeBehaviour::OnBegin() {
    WriteLevelAndCost();
    Refresh();
}

int CombatUpgradeBehaviour::Level() const {
    const int stored = PlayerPrefs::GetInt(alias + ".Level", 0);
    // An absent key, 0 and 1 all read as level 1, so the first upgrade stores 2.
    return stored < 2 ? 1 : stored;
}

int CombatUpgradeBehaviour::Price() const {
    const int level = Level();
    // Level 1 costs the base price, and each further level adds one step. Without the controller
    // the price is 100 at level 1, 110 at level 2 and 140 at level 5.
    if (const WildBalanceController* balance = WildBalanceController::This.Get())
        return balance->DefaultUpgradeCost + balance->UpgradeCostUpPerLevel * (level - 1);
    return 10 * level + 90;
}

// With a limit of 5, level 4 can still rise and level 5 cannot.
bool CombatUpgradeBehaviour::IsLevelUp() const { return LevelLimit <= 0 || Level() < LevelLimit; }

bool CombatUpgradeBehaviour::IsPurchase() const { return Gold::Get() >= Price(); }

bool CombatUpgradeBehaviour::ONCLICK() {
    if (!IsLevelUp()) return false;
    const int price = Price();
    if (Gold::Get() < price) {
        // The level does not change here; it rises when the video's reward calls funcAdComplete.
        TessellonEventListener::Ad(placementName, Callback(this, &CombatUpgradeBehaviour::funcAdComplete));
        return false;
    }
    // A track without a key stem never takes gold.
    if (alias.empty() || !Gold::Is(price)) return false;
    // Paid with the price read before the level rises, since Price() would then give the next
    // level's cost.
    Gold::Out(price);
    LevelUp();
    return false;
}

void CombatUpgradeBehaviour::LevelUp() {
    PlayerPrefs::SetInt(alias + ".Level", Level() + 1);
    WriteLevelAndCost();
    if (ViewCombatUpgrade* view = ViewCombatUpgrade::Get()) view->Refresh();
}

void CombatUpgradeBehaviour::funcAdComplete(Var, Var) { LevelUp(); }

void CombatUpgradeBehaviour::WriteLevelAndCost() {
    Write(m_level.Get(), std::to_string(Level()));
    Write(m_cost.Get(), LibraryBase::NumberFormat(Price()));
}

void CombatUpgradeBehaviour::Refresh() {
    const bool atLimit = AtLimit();
    // At the limit there is nothing to buy, so the badge stays off however little gold there is.
    // Below it, 109 gold against a price of 110 greys the button and shows the badge.
    if (IsPurchase() || atLimit) {
        Ad(false);
    } else {
        Grayscale();
        Ad(true);
    }
    if (Text* cost = m_cost.Get()) cost->gameObject().SetActive(!atLimit);
    if (GameObject* max = m_max.Get()) max->SetActive(atLimit);
}

void CombatUpgradeBehaviour::Ad(bool option) {
    if (GameObject* badge = m_ad.Get()) badge->SetActive(option);
}

void CombatUpgradeBehaviour::SetCurrentValue(const std::string& value) { Write(currentValue.Get(), value); }
void CombatUpgradeBehaviour::SetCurrentValue(float value) { SetCurrentValue(Plain(value)); }
void CombatUpgradeBehaviour::SetChangeValue(const std::string& value) { Write(changeValue.Get(), value); }
void CombatUpgradeBehaviour::SetChangeValue(float value) { SetChangeValue(Plain(value)); }

REGISTER_COMPONENT(CombatUpgradeBehaviour, ButtonBehaviour, FIELD(CombatUpgradeBehaviour, alias),
                   FIELD(CombatUpgradeBehaviour, LevelLimit), FIELD(CombatUpgradeBehaviour, placementName),
                   FIELD(CombatUpgradeBehaviour, m_level), FIELD(CombatUpgradeBehaviour, m_cost),
                   FIELD(CombatUpgradeBehaviour, currentValue), FIELD(CombatUpgradeBehaviour, changeValue),
                   FIELD(CombatUpgradeBehaviour, m_ad), FIELD(CombatUpgradeBehaviour, m_max));
