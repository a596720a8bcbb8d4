#include "framework/ui/RVButton.h"

#include "framework/components/Ungrayscale.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/PATH_BASE.h"
#include "framework/services/TessellonEventListener.h"
#include "framework/ui/Platform.h"
#include "platform/animation/Animation.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"

namespace {

bool VideoReady() { return TessellonEventListener::Allow(); }

// The shared grey material, or null. Content without it answers null quietly: this
// is asked every frame while no video is ready, and a missing resource is logged
// at every load.
Material* Grey() {
    if (!Engine::Exists() || !Engine::Current().Resources().Exists(PATH_BASE::UI_GRAYSCALE)) return nullptr;
    return Resources::Load<Material>(PATH_BASE::UI_GRAYSCALE);
}

}  // namespace

void RVButton::OnActivated() {
    if (enabled()) Refresh();
}

void RVButton::OnBegin() {
    if (enabled()) Refresh();
}

void RVButton::Tick() {
    if (enabled()) Refresh();
}

void RVButton::Refresh() {
    const bool ready = VideoReady();
    // The marker on the button's own object spares all of its graphics.
    if (!GetComponent<Ungrayscale>()) {
        // The shared grey material itself, not a copy: a graphic holding it was
        // greyed here and is cleared back to the default UI material.
        if (Material* grey = Grey()) {
            for (Graphic* graphic : GetComponentsInChildren<Graphic>(true)) {
                if (ready && graphic->material.Get() == grey) graphic->material.Reset();
                // Only graphics on the default UI material are greyed; custom ones keep theirs.
                else if (!ready && LibraryBase::IsDefaulUIMaterial(graphic->material.Get())) graphic->material = grey;
            }
        }
    }
    for (Animation* animation : GetComponentsInChildren<Animation>(true)) animation->SetEnabled(ready);
    if (ready) Enable(false);
}

void RVButton::Enable(bool enable) {
    if (enabled() != enable) SetEnabled(enable);
}

void RVButtonHighlight::OnActivated() {
    gameObject().SetActive(Platform::IsEditor() || VideoReady());
}

REGISTER_COMPONENT(RVButton, Behaviour);
REGISTER_COMPONENT(RVButtonHighlight, Behaviour);
