/*
 * Switches the HUD around the life of a poster. Creation hides it, the first shown frame clears
 * the menu parts, and destruction brings up the play view. The shown flag, kept by the activation
 * calls, links these steps by telling OnDestroyed whether the poster was on screen.
 */
#include "stage/hud/WantedBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "stage/hud/InterfaceEventListener.h"
#include "stage/hud/PreviewBehaviour.h"

namespace {
using HUD = InterfaceEventListener;
}  // namespace

void WantedBehaviour::OnCreated() {
    Published::OnCreated();
    LibraryBase::Inactive(&gameObject());
}

void WantedBehaviour::OnBegin() {
    // The same sprite goes to the HUD and to the poster's own image.
    HUD::BossTargetImage(preview_sprite.Get());
    if (Image* image = m_image.Get()) image->sprite = preview_sprite.Get();
    HUD::Config(false);
    HUD::Gold(false);
    HUD::Shop(false);
    HUD::Camp(false);
    HUD::Challenge(false);
    HUD::TapToPlay(false);
}

void WantedBehaviour::OnActivated() { shown = true; }

// The destruction deactivates the poster first: it was shown unless it was put away
// before being destroyed.
void WantedBehaviour::OnDeactivated() {
    if (!IsBeingDestroyed()) shown = false;
}

void WantedBehaviour::OnDestroyed() {
    Published::OnDestroyed();
    // A poster that was never shown, or was hidden before its destruction, must not start the play
    // view.
    if (!shown) return;
    HUD::Main(false);
    HUD::BossLevel(false);
    HUD::PlayView(true);
    HUD::ShootCancel(true);
    if (PreviewBehaviour* preview = HUD::Preview()) LibraryBase::Active(&preview->gameObject());
}

REGISTER_COMPONENT(WantedBehaviour, RectTransformBehaviour, FIELD(WantedBehaviour, m_image),
                   FIELD(WantedBehaviour, preview_sprite));
