// The simulated SDKs' settings file (sdk.json): each input is read as the file by the
// publisher's and the analytics SDK, and the remote configuration is asked for as the
// game asks for it. Inputs that name a journal folder are passed over: the journal
// would make folders wherever the input says.

#include "platform/loop/Engine.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/PublisherSdk.h"
#include "platform/testing/TempContent.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Quiet();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (text.find("logFolder") != std::string_view::npos) return -1;
    static const TempContent content;
    static Engine* engine = [] {
        EngineSettings settings;
        settings.assetsFolder = content.Folder();
        return new Engine(settings);
    }();
    content.Write("sdk.json", text);
    const std::string path = content.Folder() + "/sdk.json";
    PublisherSdk::SetSettingsPath(path);
    AnalyticsSdk::SetSettingsPath(path);
    PublisherSdk::Initialize({});
    engine->Step();
    (void)PublisherSdk::GetRemoteInt("AddItem_MidLevelINT", 0);
    (void)PublisherSdk::GetRemoteFloat("AddItem_MidLevelINT", 0.0f);
    (void)PublisherSdk::GetRemoteString("AddItem_MidLevelINT", "");
    return 0;
}
