/*
 * Blinks the start prompt and switches its object off at the first press. OnCreated publishes the
 * prompt in This and collects its graphics, which Tick then toggles; the static Active and Is work
 * through This and cope with no prompt.
 */
#include "framework/ui/TabToStartBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/input/Input.h"
#include "platform/loop/Time.h"
#include "platform/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace {
const bool reset = RunReset::Register([] { TabToStartBehaviour::This.Reset(); });
}

void TabToStartBehaviour::OnCreated() {
    This = this;
    RectTransformBehaviour::OnCreated();
    // The set-up may run again from a late getter: each graphic once.
    for (Graphic* graphic : GetComponentsInChildren<Graphic>())
        if (std::find(Graphics.begin(), Graphics.end(), Ref<Graphic>(graphic)) == Graphics.end())
            Graphics.emplace_back(graphic);
}

void TabToStartBehaviour::OnDestroyed() {
    // Only the published prompt clears This, so destroying an older one leaves a newer one in
    // place.
    if (This.Raw() == this) This.Reset();
}

void TabToStartBehaviour::Active() {
    if (This) This->gameObject().SetActive(true);
}

// A prompt under an inactive parent counts as not shown, even when its own object is active.
bool TabToStartBehaviour::Is() { return This && This->gameObject().activeInHierarchy(); }

void TabToStartBehaviour::Tick() {
    // Time 4.3 leaves 0.3, hidden; 5.3 leaves 1.3, shown. Only the graphics are toggled, because
    // an inactive object would stop ticking and miss the press.
    const bool shown = std::fmod(::Time::time, 2.0f) >= 1.0f;
    for (const Ref<Graphic>& graphic : Graphics)
        if (graphic) graphic->SetEnabled(shown);
    const bool pressed = (Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began) ||
                         Input::GetMouseButtonDown(0);
    if (pressed) gameObject().SetActive(false);
}

REGISTER_COMPONENT(TabToStartBehaviour, RectTransformBehaviour);
