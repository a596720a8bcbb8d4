/*
 * Runs a click through one fixed path: OnClick checks the input gate and IsAllow, plays the shared
 * sound and then calls ONCLICK, which derived buttons override. The answer of ONCLICK is not used
 * here. Grayscale and the view lookup are helpers for those buttons.
 */
#include "framework/ui/ButtonBehaviour.h"

#include "framework/components/SoundComponent.h"
#include "framework/components/Ungrayscale.h"
#include "framework/components/UserInterface.h"
#include "framework/data/LibraryBase.h"
#include "framework/data/PATH_BASE.h"
#include "framework/messages/CSound.h"
#include "framework/ui/ViewBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/Resources.h"
#include "platform/render/Material.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiOperations.h"

void ButtonBehaviour::OnClick() {
    if (!UserInterface::Is() || !IsAllow()) return;
    if (const Ref<SoundComponent> click = SoundController::Button) Sound::ON(click->clip.Get(), click->volume, 0.0f);
    ONCLICK();
}

void ButtonBehaviour::Active() { LibraryBase::Active(&gameObject()); }
void ButtonBehaviour::Inactive() { LibraryBase::Inactive(&gameObject()); }

void ButtonBehaviour::Grayscale(bool option) {
    const auto graphics = GetComponentsInChildren<Graphic>();
    if (!option) {
        // Clears only a material recognised by its name, so a graphic with some other material
        // keeps it.
        for (Graphic* graphic : graphics)
            if (graphic->material && graphic->material->name == "UI - Gray Default") graphic->material.Reset();
        return;
    }
    const Material* grey = Resources::Load<Material>(PATH_BASE::UI_GRAYSCALE);
    if (!grey) return;
    for (Graphic* graphic : graphics) {
        if (graphic->GetComponent<Ungrayscale>()) continue;
        // One copy for each graphic, so a later change to one material does not reach the others
        // or the loaded resource.
        Material* copy = LibraryBase::Instance(grey);
        copy->shader = grey->shader;
        graphic->material = copy;
    }
}

ViewBehaviour* ButtonBehaviour::View() {
    // A failed lookup is not remembered: the next call searches again.
    if (!m_button_view) m_button_view = GetComponentInParent<ViewBehaviour>();
    return m_button_view.Get();
}

void ButtonClose::OnCreated() {
    ButtonBehaviour::OnCreated();
    m_view = GetComponentInParent<ViewBehaviour>(true);
}

bool ButtonClose::ONCLICK() {
    // Without a view the input is not held back either.
    if (m_view) {
        UserInterface::Delay(0.5f);
        m_view->Release();
    }
    return true;
}

REGISTER_COMPONENT(ButtonBehaviour, RectTransformBehaviour);
REGISTER_COMPONENT(ButtonClose, ButtonBehaviour);
REGISTER_UI_OPERATION(ButtonBehaviour, OnClick);
