#pragma once
// Attack pattern C: the soldier never fights back.

#include "stage/targets/PatternBehaviour.h"

class PatternC_Behaviour : public PatternBehaviour {
protected:
    void OnBegin() override;
};
