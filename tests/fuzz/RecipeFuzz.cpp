// The stage recipes: each input is the tournament's recipe in a small content folder;
// the recipe is read and, when it is sound, the first and the last tournament scene
// are made from it (its props and spawn points placed).

#include "platform/content/Resources.h"
#include "platform/loop/Engine.h"
#include "platform/testing/TempContent.h"
#include "stage/level/StageSceneGenerator.h"
#include "tests/fuzz/FuzzSupport.h"

#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzSupport::Quiet();
    static const TempContent content;
    content.Write("Resources/StageRecipes/Tournament.recipe.json",
                  std::string_view(reinterpret_cast<const char*>(data), size));
    EngineSettings settings;
    settings.assetsFolder = content.Folder();
    Engine engine(settings);
    const StageRecipe* recipe = Resources::Load<StageRecipe>("StageRecipes/Tournament");
    if (!recipe) return 0;
    nlohmann::json scene;
    StageSceneGenerator::Generate("Tournament01", scene);
    if (!recipe->targets.empty())
        StageSceneGenerator::Generate("Tournament" + std::to_string(recipe->targets.size()), scene);
    return 0;
}
