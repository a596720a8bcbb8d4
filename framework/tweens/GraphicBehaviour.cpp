#include "framework/tweens/GraphicBehaviour.h"

#include "framework/data/LibraryBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/ui/Graphic.h"

void GraphicBehaviour::OnCreated() {
    // Once only: on a plain object the rectangle cache never fills, and a repeated
    // set-up would re-record a fade's resting alpha in the middle of a fade.
    if (isSetUp) return;
    isSetUp = true;
    RectTransformBehaviour::OnCreated();
    m_graphic = GetComponentInChildren<::Graphic>();
}

::Graphic* GraphicBehaviour::Graphic() {
    if (!isSetUp) OnCreated();
    return m_graphic.Get();
}

float GraphicBehaviour::Alpha() {
    const ::Graphic* graphic = Graphic();
    return graphic ? graphic->color.a : 0.0f;
}

void GraphicBehaviour::Alpha(float value) {
    if (::Graphic* graphic = Graphic()) graphic->color = LibraryBase::Color(graphic->color, value);
}

REGISTER_COMPONENT(GraphicBehaviour, RectTransformBehaviour);
