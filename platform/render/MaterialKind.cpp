// Materials as content: "<path>.material.json" holds
//   { "shader": "UI/Default", "color": [r, g, b(, a)] }
// (both optional). The material is named after its file ("UI - Gray Default" for
// "UI - Gray Default.material.json"), since game code tells materials apart by name.

#include "platform/content/FieldCodec.h"
#include "platform/content/ResourceCache.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

const bool materialKind = ResourceCache::RegisterKind(
    "material", [](const nlohmann::json& document, const std::string& file) -> std::unique_ptr<Object> {
        if (!document.is_object()) {
            Log::Error("Resources: [%s] a material is an object of its shader and colour; nothing loaded",
                       file.c_str());
            return nullptr;
        }
        auto material = std::make_unique<Material>("UI/Default");
        const std::string fileName = std::filesystem::path(file).filename().string();
        material->name = fileName.substr(0, fileName.find('.'));
        ReadContext context(file);
        if (const auto shader = document.find("shader"); shader != document.end()) {
            if (shader->is_string()) material->shader = shader->get<std::string>();
            else context.Warn("material shader is not text; the default is kept");
        }
        if (const auto color = document.find("color"); color != document.end()) {
            Color read{};
            if (FieldCodec<Color>::Read(read, *color, context)) material->color = read;
            else context.Warn("material colour is not a colour; white is kept");
        }
        return material;
    });

}  // namespace
