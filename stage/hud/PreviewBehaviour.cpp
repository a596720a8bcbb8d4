/*
 * Slides a picture between its layout position and a tucked one. The static In and Out act on the
 * published widget and go through TakeDefault, so the layout position is known before MoveTo
 * changes it, either by the tween or at once.
 */
#include "stage/hud/PreviewBehaviour.h"

#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

void PreviewBehaviour::OnCreated() {
    // Image() may have run the set-up already; a second pass would take defaultColor again from an
    // image that may have changed.
    if (m_transform) return;
    Published::OnCreated();
    if (!m_image) m_image = GetComponentInChildren<RawImage>(true);
    if (!m_translate) m_translate = GetComponentInChildren<TranslateBehaviour>(true);
    if (RawImage* image = m_image.Get()) defaultColor = image->color;
}

void PreviewBehaviour::OnBegin() { TakeDefault(); }

void PreviewBehaviour::TakeDefault() {
    // In may run before OnBegin. Without this flag, OnBegin could then take the tucked position as
    // the layout position.
    if (isStart) return;
    if (RectTransform* rect = Transform()) vDefault = rect->anchoredPosition();
    isStart = true;
}

void PreviewBehaviour::In(bool smooth) {
    PreviewBehaviour* widget = This.Get();
    if (!widget) return;
    widget->TakeDefault();
    // The offset counts from vDefault, not from the current position, so repeated calls don't add
    // up: a layout y of 40 gives -210 each time.
    widget->MoveTo(widget->vDefault - Vector2(0.0f, kTuckDistance), smooth);
}

void PreviewBehaviour::Out() {
    PreviewBehaviour* widget = This.Get();
    if (!widget) return;
    widget->TakeDefault();
    widget->MoveTo(widget->vDefault, true);
}

void PreviewBehaviour::MoveTo(Vector2 position, bool smooth) {
    TranslateBehaviour* tween = m_translate.Get();
    if (smooth) {
        if (tween) tween->ON(Vector3(position, 0.0f), kSlideTime);
        return;
    }
    if (RectTransform* rect = Transform()) rect->SetAnchoredPosition(position);
    // A slide still running would move the picture away from the position just set.
    if (tween) tween->OFF();
}

float PreviewBehaviour::Width() {
    RectTransform* rect = Transform();
    return rect ? rect->rect().width : 0.0f;
}

float PreviewBehaviour::Height() {
    RectTransform* rect = Transform();
    return rect ? rect->rect().height : 0.0f;
}

RawImage* PreviewBehaviour::Image() {
    if (!m_transform) OnCreated();
    return m_image.Get();
}

void PreviewBehaviour::Set(RenderTexture* texture) {
    if (!texture) return;
    if (RawImage* image = Image()) image->texture = texture;
}

REGISTER_COMPONENT(PreviewBehaviour, RectTransformBehaviour, FIELD(PreviewBehaviour, m_image),
                   FIELD(PreviewBehaviour, m_translate));
