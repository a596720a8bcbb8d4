#pragma once
// Base of the game's UI screens: knows the scroll view below it.

#include "framework/components/FrameworkBehaviour.h"

class ScrollViewBehaviour;

class InterfaceBehaviour : public FrameworkBehaviour {
public:
    Ref<ScrollViewBehaviour> m_scrollview;
    // The scroll view on the object or its active children, cached once found.
    ScrollViewBehaviour* ScrollView();
};
