#pragma once
// A UI element's access to the first graphic below it (image, text or another drawn
// element) and to that graphic's alpha. Without a graphic the alpha reads 0 and
// writes do nothing.

#include "framework/components/RectTransformBehaviour.h"

class Graphic;

class GraphicBehaviour : public RectTransformBehaviour {
public:
    // The set-up and the graphic look-up run once, also on an object that is no UI
    // rectangle (whose rectangle cache stays empty).
    void OnCreated() override;

    // The graphic found at creation among the active objects of the subtree, or null.
    ::Graphic* Graphic();
    [[nodiscard]] float Alpha();
    // The same colour with alpha `value` (0 for a negative value).
    void Alpha(float value);

protected:
    [[nodiscard]] bool IsSetUp() const { return isSetUp; }

private:
    Ref<::Graphic> m_graphic;
    bool isSetUp = false;
};
