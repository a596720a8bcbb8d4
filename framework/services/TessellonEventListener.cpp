#include "framework/services/TessellonEventListener.h"

#include "platform/content/ComponentRegistry.h"
#include "platform/core/RunReset.h"

namespace {
const bool reset = RunReset::Register([] { TessellonEventListener::This.Reset(); });
}

void TessellonEventListener::OnCreated() { This = this; }

REGISTER_COMPONENT(TessellonEventListener, Behaviour);
