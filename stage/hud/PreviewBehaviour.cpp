#include "stage/hud/PreviewBehaviour.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/render/Texture.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"

void PreviewBehaviour::In(bool) {}

float PreviewBehaviour::Width() { return Transform()->rect().width; }

float PreviewBehaviour::Height() { return Transform()->rect().height; }

void PreviewBehaviour::Set(RenderTexture* texture) {
    if (RawImage* image = m_image.Get()) image->texture = texture;
}

REGISTER_COMPONENT(PreviewBehaviour, RectTransformBehaviour, FIELD(PreviewBehaviour, defaultColor),
                   FIELD(PreviewBehaviour, m_image));
