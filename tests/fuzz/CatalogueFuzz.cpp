// The weapon catalogue: each input is read as the text of StreamingAssets/Assets.xml
// by the catalogue component, whose lists are then walked as the shop walks them.

#include "framework/data/CAssets.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/testing/TempContent.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Quiet();
    static const TempContent content;
    static Engine* engine = [] {
        EngineSettings settings;
        settings.assetsFolder = content.Folder();
        return new Engine(settings);
    }();
    (void)engine;
    GameObject& holder = GameObject::Create("Catalogue");
    holder.SetActive(false);
    CAssets& catalogue = holder.AddComponent<CAssets>();
    catalogue.XmlLoad(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const ASSET_TYPE type : {ASSET_TYPE::NOTHING, ASSET_TYPE::RIFLE, ASSET_TYPE::SPECIAL, ASSET_TYPE::SCOPE})
        for (const auto& asset : catalogue.GetList(type))
            if (asset) (void)CAssets::GetPath(asset);
    Object::DestroyImmediate(&holder);
    return 0;
}
