#pragma once
// A TransformBehaviour that also knows the application object, taken at every run
// of its set-up (so a late run picks up an application object made after it).

#include "framework/components/TransformBehaviour.h"

class ApplicationBehaviour;

class FrameworkBehaviour : public TransformBehaviour {
public:
    Ref<ApplicationBehaviour> app;
    void OnCreated() override;
};
