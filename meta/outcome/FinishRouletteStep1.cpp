/*
 * Creation links the roulette to its view and pin, makes the board and lists its figures by
 * position; after that the pin decides what the rest reads. Each tick asks the pin for the figure
 * in focus and writes the resulting gold, so the text follows the swing. funcNext hands control
 * back to the view, whose own Next decides where to go.
 */
#include "meta/outcome/FinishRouletteStep1.h"

#include "framework/data/LibraryBase.h"
#include "meta/outcome/FinishRouletteHumanoid.h"
#include "meta/outcome/FinishRoulettePin2Step.h"
#include "meta/outcome/ViewRewardLegacy.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace {
constexpr const char* kBoard = "Finish_RenderPeople";
}  // namespace

void FinishRouletteStep1::OnCreated() {
    FinishRoulette::OnCreated();
    m_view = GetComponentInParent<ViewRewardLegacy>(true);
    m_pin = GetComponentInChildren<FinishRoulettePin2Step>(true);
    Humanoids.clear();
    // The board stands in the level's scene, away from the level, for the view's eyes only.
    ::Transform* board = LibraryBase::Create(kBoard);
    // Without a board the list stays empty, and Get then returns null for every index.
    if (!board) return;
    m_people = &board->gameObject();
    for (FinishRouletteHumanoid* humanoid : board->GetComponentsInChildren<FinishRouletteHumanoid>(true))
        Humanoids.emplace_back(humanoid);
    const auto x = [](const Ref<FinishRouletteHumanoid>& humanoid) {
        return humanoid ? Vector3(humanoid->transform().localPosition).x : 0.0f;
    };
    // An index stands for a place counted from the left, so the order matters: x of 400, 0, 200
    // becomes 0, 400, 200 after the first pass and 0, 200, 400 after the second.
    for (size_t i = 0; i < Humanoids.size(); ++i)
        for (size_t j = i + 1; j < Humanoids.size(); ++j)
            if (x(Humanoids[j]) < x(Humanoids[i])) std::swap(Humanoids[i], Humanoids[j]);
}

void FinishRouletteStep1::Tick() {
    if (Text* reward = m_reward.Get()) reward->text = LibraryBase::NumberFormat(GetMultipleGold());
}

int FinishRouletteStep1::GetMultipleGold() {
    const FinishRouletteHumanoid* focus = GetFocus();
    // The product is cut to whole gold: 25 at a multiplier of 1.5 gives 37. With no figure in
    // focus, or no reward text, the plain gold stands.
    if (focus && m_reward) return static_cast<int>(static_cast<float>(GetGold(false)) * focus->fMuliple);
    return GetGold(false);
}

void FinishRouletteStep1::funcNext(Var, Var) {
    if (ViewRewardLegacy* view = m_view.Get()) view->Next();
}

FinishRouletteHumanoid* FinishRouletteStep1::Get(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= Humanoids.size()) return nullptr;
    return Humanoids[static_cast<size_t>(index)].Get();
}

FinishRouletteHumanoid* FinishRouletteStep1::GetFocus() const {
    const FinishRoulettePin2Step* pin = m_pin.Get();
    return pin ? pin->GetFocus() : nullptr;
}

REGISTER_COMPONENT(FinishRouletteStep1, FinishRoulette);
