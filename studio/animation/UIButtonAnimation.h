#pragma once
// A button's press feel: while the finger is down it shrinks a little over a tenth of
// a second of real time and its shadows move towards a pressed offset; the press (or
// the release) vibrates for 30 ms and plays the button sound. It can also be held in
// its pressed look and released again.

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/PointerEvents.h"

#include <vector>

class Button;
class RectTransform;
class Shadow;

class UIButtonAnimation : public Behaviour, public PointerDownHandler, public PointerUpHandler {
public:
    float decreaseScale = 0.05f;        // taken off each axis of the rest scale when pressed
    bool playReactionOnDown = true;     // react on the press, else on the release
    bool playSound = true;
    bool playVibrate = true;
    bool decreaseShadow = true;         // the press also moves the shadows
    Vector2 clickedShadowDist{0.0f};    // every shadow's distance when fully pressed

    void PlayReaction();
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    // Holds the pressed look (colour and scale) every frame until released.
    void StayClicked();
    void ReleaseClicked();

protected:
    void OnCreated() override;

private:
    ::Routine ScaleRoutine();
    ::Routine StayClickedRoutine();

    Ref<RectTransform> rectTrans;
    Ref<Button> button;
    std::vector<Ref<Shadow>> shadows;   // on the element and its active children
    std::vector<Vector2> initShadowDistances;
    Vector3 initScale{1.0f};
    Vector3 clickedScale{1.0f};
    RoutineHandle scaleRoutine;
    RoutineHandle stayClickedRoutine;
};
