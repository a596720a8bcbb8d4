#include "studio/services/PublishManager.h"

#include "platform/core/Log.h"
#include "platform/loop/Application.h"

void PublishManager::OpenProductPage() {
    Log::Info("PublishManager: store page of [%s] requested", Application::productName.c_str());
}
