// The scene and template reader, fuzzed inside a running engine: each input is
// written as a scene file and as a template file of a small content folder, the
// engine loads the scene, steps two frames, then loads and instantiates the template
// (which the scene may also name as "Prefabs/Fuzz"). Every component the platform
// registers can be named, with every kind of field.

#include "platform/content/Resources.h"
#include "platform/loop/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/testing/TempContent.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Quiet();
    static const TempContent content(R"({"scenes": ["Fuzz"], "layers": {"8": "Target", "9": "Field"}})");
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    content.Write("Scenes/Fuzz.scene.json", text);
    content.Write("Resources/Prefabs/Fuzz.prefab.json", text);
    {
        EngineSettings settings;
        settings.assetsFolder = content.Folder();
        Engine engine(settings);
        SceneManager::LoadScene("Fuzz");
        engine.Step();
        engine.Step();
        if (const GameObject* original = Resources::Load<GameObject>("Prefabs/Fuzz"))
            if (GameObject* copy = GameObject::Instantiate(*original)) Object::Destroy(copy);
        engine.Step();
    }
    return 0;
}
