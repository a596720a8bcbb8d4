#pragma once
// A picture with a progress fill and its percentage: the next rifle of the reward
// view. Progress 0..1 maps onto 0.25..0.85 of the fill image; each Set shows the
// progress 0.2 lower at once and eases up to it (the first time after a wait), with
// the "%" text counting along. A value of 1 or more is a full bar. It can also show
// what a camera renders (the pickup view's and the shop's live models), own the model
// it shows, and slide to a page position.

#include "framework/components/RectTransformBehaviour.h"

class Camera;
class GameObject;
class Image;
class RawImage;
class RenderTexture;
class Text;
class TranslateBehaviour;

class RewardPreview : public RectTransformBehaviour {
public:
    // The picture created last; a destroyed one reads as none.
    static inline Ref<RewardPreview> This;

    Ref<::Image> m_image;         // on the same object, optional
    Ref<::RawImage> m_rawimage;   // on the same object, optional
    Ref<::Image> m_fillAmount;    // the progress fill, optional
    Ref<Text> m_text;             // the percentage: the first text among the children
    Ref<TranslateBehaviour> m_tranlate;   // the first translation tween among the children, for sliding
    Ref<GameObject> m_resource;   // a model the picture owns and destroys with itself
    float fStart = 0.0f;          // fill at the start of the animation
    float fEnd = 0.0f;            // fill at its end
    float fLerp = 0.0f;           // animation progress 0..1
    float fSpeed = 1.0f;          // progress per second
    float fPow = 2.0f;            // power of the easing curve
    float fValue = 0.0f;          // the progress shown
    float delay = 1.5f;           // wait before the first animation only
    int nSlide = 0;               // the slide position (the shop's pages)

    void OnCreated() override;
    // Shows a progress value and starts its animation.
    void Set(float value);
    // Shows what the camera renders into its target texture; nothing for null.
    void Set(Camera* camera);
    // Shows the render texture: as a snapshot sprite in the image when there is one,
    // else live in the raw image; the fill takes the same picture. Nothing for null.
    void Set(RenderTexture* texture);
    // Keeps the model to destroy with the picture; ignored when null.
    void Set(GameObject* resource);
    // Slides toward (x, y) over `transit` seconds.
    void Slide(Vector2 position, float transit = 1.0f);
    // A further 0.2 of progress.
    void AdReward() { Set(fValue + 0.2f); }
    // Whether the last picture shows a full bar.
    [[nodiscard]] static bool IsComplete();
    [[nodiscard]] float Value() const { return fValue; }
    ::Image* Image();
    ::RawImage* RawImage();
    [[nodiscard]] TranslateBehaviour* Translate() const { return m_tranlate.Get(); }
    // The fill's share of the image at a progress value.
    [[nodiscard]] static float FillOf(float value) { return 0.25f + 0.6f * value; }

protected:
    void OnDestroyed() override;
    void Tick() override;

private:
    bool created = false;
    void SetText(float percent);
};
