#pragma once
// One star of the rating box: lit in its rate colour without a border, or unlit in
// its normal colour with the border shown.

#include "platform/core/Math.h"
#include "platform/scene/Behaviour.h"

class GameObject;
class Image;

class RateStar : public Behaviour {
public:
    Color normalColor{0.6f, 0.6f, 0.6f, 1.0f};
    Color rateColor{1.0f, 0.8f, 0.1f, 1.0f};
    Ref<GameObject> border;   // shown around an unlit star

    void Rate(bool value);
    [[nodiscard]] bool rate() const { return isLit; }

protected:
    void OnCreated() override;
    void OnBegin() override;

private:
    Ref<Image> image;
    bool isLit = false;
};
