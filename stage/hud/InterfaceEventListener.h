#pragma once
// The in-level HUD facade: one scene object reached only through static
// operations, which do nothing while the HUD is absent.

#include "framework/components/RectTransformBehaviour.h"

class InterfaceEventListener : public RectTransformBehaviour {
public:
    static inline Ref<InterfaceEventListener> This;
    Ref<GameObject> m_crosspromo;

    // The publisher's cross-promotion object: found once among all loaded objects,
    // then hidden at every call, whatever the option.
    static void CrossPromo(bool option);
    // The success banner, the play view and the main (between-levels) view.
    static void Success(bool option);
    static void PlayView(bool option);
    static void Main(bool option);

    void OnCreated() override;
    void OnDestroyed() override;
};
