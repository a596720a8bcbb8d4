#include "framework/components/VibrateBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"

#include <algorithm>

namespace {

// Each frame of the target rate takes this share off the shake.
constexpr float decayPerFrame = 0.15f;
// Frames counted per step at most, so a long frame never flips the decay's sign.
constexpr float longestFrame = 0.98f;
// A shake this small has ended.
constexpr float stillSize = 0.001f;

}  // namespace

void VibrateBehaviour::OnCreated() {
    TransformBehaviour::OnCreated();
    Enable(false);
}

void VibrateBehaviour::ON(float size) {
    if (size <= 0.0f) return;
    if (!IsAction()) vPos = Transform()->localPosition;
    value = size;
    Enable(true);
}

void VibrateBehaviour::OFF() {
    if (IsAction()) Transform()->localPosition = vPos;
    Callback.Call();
    Enable(false);
}

void VibrateBehaviour::CallBack(const ::Callback& func, Var wParam, Var lParam) { Callback.Set(func, wParam, lParam); }

void VibrateBehaviour::Tick() {
    const float x = LibraryBase::Random(-value, value);
    const float y = LibraryBase::Random(-value, value);
    const float z = LibraryBase::Random(-value, value);
    Transform()->localPosition = vPos + Vector3(x, y, z);
    value *= 1.0f - decayPerFrame * std::min(LibraryBase::DeltaTime(), longestFrame);
    if (value <= stillSize) OFF();
}

REGISTER_COMPONENT(VibrateBehaviour, TransformBehaviour);
