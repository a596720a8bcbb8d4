/*
 * Shows a picture whose fill and percentage ease up to a new value. Set(float) works out both ends
 * of the animation, shows the lower one and enables the component; Tick then waits out the delay,
 * moves the fill and disables the component at the end. The other Set overloads only change what
 * is pictured or owned and leave the animation alone. The accessors can run creation early, so
 * callers need not wait for it.
 */
#include "meta/outcome/RewardPreview.h"

#include "framework/data/LibraryBase.h"
#include "framework/tweens/TranslateBehaviour.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
const bool resetThis [[maybe_unused]] = RunReset::Register([] { RewardPreview::This.Reset(); });

// A sprite of a still copy of the whole render texture, pivot at the bottom left.
Sprite* Snapshot(RenderTexture& texture) {
    Texture2D* still = LibraryBase::ToTexture2D(&texture);
    // No still copy means no sprite, and callers must accept null.
    if (!still) return nullptr;
    const Rect area{0.0f, 0.0f, static_cast<float>(still->width()), static_cast<float>(still->height())};
    return Sprite::Create(Ref<Texture>(still), area, Vector2(0.0f));
}
}  // namespace

void RewardPreview::OnCreated() {
    RectTransformBehaviour::OnCreated();
    created = true;
    This = this;
    m_image = GetComponent<::Image>();
    m_rawimage = GetComponent<::RawImage>();
    m_text = GetComponentInChildren<Text>(true);
    m_tranlate = GetComponentInChildren<TranslateBehaviour>(true);
}

void RewardPreview::OnDestroyed() {
    // A newer picture may have taken over This, so only the picture it still points to clears it.
    if (This.Raw() == this) This.Reset();
    if (GameObject* resource = m_resource.Get()) LibraryBase::Destroy(resource);
    RectTransformBehaviour::OnDestroyed();
}

Image* RewardPreview::Image() {
    // The picture may be asked for before its creation has run. Running it here fills the
    // references, and the flag keeps later calls from repeating it.
    if (!created) OnCreated();
    return m_image.Get();
}

RawImage* RewardPreview::RawImage() {
    if (!created) OnCreated();
    return m_rawimage.Get();
}

bool RewardPreview::IsComplete() { return This && This->fValue >= 1.0f; }

void RewardPreview::SetText(float percent) {
    if (Text* text = m_text.Get()) text->text = std::to_string(static_cast<int>(percent * 100.0f)) + "%";
}

void RewardPreview::Set(float value) {
    fValue = value;
    if (::Image* fill = m_fillAmount.Get()) {
        const float a = FillOf(value);
        // 0.12 is the fill's share of 0.2 progress (0.6 * 0.2). For a value of 0.6 the end is 0.25
        // + 0.36 = 0.61 and the start 0.49.
        fStart = a - 0.12f;
        fEnd = fEnd >= 1.0f ? 1.0f : a;
        fill->SetFillAmount(fStart);
    }
    // The percentage is cut, not rounded, so 0.005 is added to keep a float just below a whole
    // percent from reading one too low: 0.5999 reads 60%, not 59%.
    SetText(value - 0.2f + 0.005f);
    fLerp = 0.0f;
    SetEnabled(true);
}

void RewardPreview::Set(Camera* camera) {
    if (camera) Set(camera->targetTexture.Get());
}

void RewardPreview::Set(RenderTexture* texture) {
    if (!texture) return;
    ::Image* image = Image();
    ::RawImage* raw = RawImage();
    // The image wins when both components exist; its snapshot no longer follows the camera, while
    // the raw image keeps reading the live texture.
    if (image) {
        image->sprite = Snapshot(*texture);
        image->SetNativeSize();
    } else if (raw) {
        raw->texture = texture;
        if (RectTransform* area = raw->rectTransform()) {
            area->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, static_cast<float>(texture->width()));
            area->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, static_cast<float>(texture->height()));
        }
    }
    // Must follow the image's update, because the fill shares that new sprite; without an image it
    // gets a snapshot of its own.
    if (::Image* fill = m_fillAmount.Get()) fill->sprite = image ? image->sprite : Ref<Sprite>(Snapshot(*texture));
}

void RewardPreview::Set(GameObject* resource) {
    if (resource) m_resource = resource;
}

void RewardPreview::Slide(Vector2 position, float transit) {
    if (TranslateBehaviour* tween = m_tranlate.Get()) tween->ON(Vector3(position.x, position.y, 0.0f), transit);
}

void RewardPreview::Tick() {
    // The delay is only counted down here and not refilled by Set, so later animations start at
    // once.
    if (delay > 0.0f) {
        delay -= ::Time::deltaTime;
        return;
    }
    fLerp += ::Time::deltaTime * fSpeed;
    if (fLerp >= 1.0f) {
        // Lands on the exact end values whatever the last frame's length was, then stops the
        // ticking until the next Set.
        if (::Image* fill = m_fillAmount.Get()) fill->SetFillAmount(fEnd);
        SetText(fValue + 0.005f);
        SetEnabled(false);
        return;
    }
    if (::Image* fill = m_fillAmount.Get()) {
        // A slow start that settles gently: at fLerp 0.5 and power 2 the sine of 0.25 * pi/2 is
        // about 0.38. For a value of 0.6 the fill then stands near 0.536 and the text at 47%.
        const float f = std::clamp(std::sin(std::pow(fLerp, fPow) * std::numbers::pi_v<float> * 0.5f), 0.0f, 1.0f);
        fill->SetFillAmount(fStart + f * (fEnd - fStart));
        SetText(fValue - 0.2f + f * 0.2f);
    }
}

REGISTER_COMPONENT(RewardPreview, RectTransformBehaviour, FIELD(RewardPreview, m_fillAmount),
                   FIELD(RewardPreview, fSpeed), FIELD(RewardPreview, fPow), FIELD(RewardPreview, delay));
