#include "framework/ui/Platform.h"

#include "platform/loop/Application.h"

bool Platform::IsEditor() { return Application::isEditor(); }
