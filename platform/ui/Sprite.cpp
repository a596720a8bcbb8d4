/*
 * Loads sprites and sprite atlases from JSON documents and creates sprites at run time. Both
 * loaders take a default name from the file and pass entries through ReadSprite, so a lone sprite
 * and an atlas entry follow the same rules. Malformed values are logged and passed over where
 * possible; only a document of the wrong shape loads nothing. An atlas owns its sprites and hands
 * out plain pointers to them.
 */
#include "platform/ui/Sprite.h"

#include "platform/content/Resources.h"
#include "platform/core/Log.h"
#include "platform/render/Texture.h"
#include "platform/ui/UiFields.h"

#include <filesystem>
#include <nlohmann/json.hpp>

namespace {

// The file's name without its "<kind>.json" ending.
std::string ResourceName(const std::string& file, const std::string& ending) {
    std::string name = std::filesystem::path(file).filename().string();
    // "Coin.sprite.json" becomes "Coin"; a file named just ".sprite.json" keeps its whole name, so
    // the result is not empty.
    if (name.size() > ending.size() && name.compare(name.size() - ending.size(), ending.size(), ending) == 0)
        name.erase(name.size() - ending.size());
    return name;
}

// An empty result is allowed: the sprite then is a placeholder.
Ref<Texture> LoadTexture(const nlohmann::json& value, ReadContext& context) {
    if (!value.is_string()) {
        context.Warn("\"texture\" is not a resource path; no texture");
        return {};
    }
    return Resources::Load<Texture>(value.get<std::string>());
}

// One sprite entry: its name alone, or an object of its keys.
bool ReadSprite(Sprite& sprite, const nlohmann::json& entry, ReadContext& context) {
    // False only when the entry is neither text nor an object. A bad value or an unknown key costs
    // a warning and the other keys are still read.
    if (entry.is_string()) {
        sprite.name = entry.get<std::string>();
        return true;
    }
    if (!entry.is_object()) return false;
    // The JSON library hands out keys in alphabetical order, so a warning for a key before "name"
    // shows the name the sprite had until then.
    for (const auto& [key, value] : entry.items()) {
        bool ok = true;
        if (key == "name") ok = FieldCodec<std::string>::Read(sprite.name, value, context);
        else if (key == "texture") sprite.texture = LoadTexture(value, context);
        else if (key == "rect") ok = FieldCodec<Rect>::Read(sprite.rect, value, context);
        else if (key == "pivot") ok = FieldCodec<Vector2>::Read(sprite.pivot, value, context);
        else if (key == "pixelsPerUnit") ok = FieldCodec<float>::Read(sprite.pixelsPerUnit, value, context);
        else context.Warn("sprite [" + sprite.name + "]: unknown key [" + key + "]; skipped");
        if (!ok) context.Warn("sprite [" + sprite.name + "]: [" + key + "] is malformed; kept its default");
    }
    return true;
}

std::unique_ptr<Object> LoadSprite(const nlohmann::json& document, const std::string& file) {
    ReadContext context(file);
    auto sprite = std::make_unique<Sprite>();
    // Set before reading, so that a "name" in the document replaces it and a missing one leaves
    // the file's name.
    sprite->name = ResourceName(file, ".sprite.json");
    if (!ReadSprite(*sprite, document, context)) {
        context.Warn("is not a sprite object; nothing loaded");
        return nullptr;
    }
    return sprite;
}

std::unique_ptr<Object> LoadAtlas(const nlohmann::json& document, const std::string& file) {
    ReadContext context(file);
    if (!document.is_object()) {
        context.Warn("is not a sprite atlas object; nothing loaded");
        return nullptr;
    }
    auto atlas = std::make_unique<SpriteAtlas>();
    atlas->name = ResourceName(file, ".spriteatlas.json");
    if (const auto given = document.find("name");
        given != document.end() && !FieldCodec<std::string>::Read(atlas->name, *given, context))
        context.Warn("the atlas's \"name\" is not text; [" + atlas->name + "] kept");
    Ref<Texture> shared;
    if (const auto texture = document.find("texture"); texture != document.end()) shared = LoadTexture(*texture, context);
    const auto list = document.find("sprites");
    // Without a list the atlas still loads, with its name and no sprites, rather than failing as a
    // whole.
    if (list == document.end() || !list->is_array()) {
        context.Warn("has no \"sprites\" list; the atlas is empty");
        return atlas;
    }
    for (const auto& entry : *list) {
        auto sprite = std::make_unique<Sprite>();
        // Given before the entry is read, so an entry's own "texture" replaces the shared one.
        sprite->texture = shared;
        // Unlike a lone sprite, an entry has no file name to fall back on. It is dropped alone and
        // the rest of the list still loads.
        if (!ReadSprite(*sprite, entry, context) || sprite->name.empty()) {
            context.Warn("a sprite entry has no name; skipped");
            continue;
        }
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

// Registers the loaders as a side effect of initialising this constant. The atlas loader is
// registered only if the first call answers true.
const bool kinds [[maybe_unused]] =
    ResourceCache::RegisterKind("sprite", LoadSprite) && ResourceCache::RegisterKind("spriteatlas", LoadAtlas);

}  // namespace

// Answers null when no engine exists, as there would be nothing to own the sprite. Its name is the
// texture's, or empty without one.
Sprite* Sprite::Create(Ref<Texture> texture, Rect rect, Vector2 pivot, float pixelsPerUnit) {
    if (!Engine::Exists()) return nullptr;
    auto made = std::make_unique<Sprite>();
    made->name = texture ? texture->name : std::string();
    made->texture = texture;
    made->rect = rect;
    made->pivot = pivot;
    made->pixelsPerUnit = pixelsPerUnit;
    return Engine::Current().Resources().Adopt(std::move(made));
}

Sprite* SpriteAtlas::GetSprite(const std::string& spriteName) const {
    // Searches in file order, so the first of two sprites with the same name wins.
    for (const auto& sprite : sprites)
        if (sprite->name == spriteName) return sprite.get();
    // The insertion succeeds only the first time a name is missed, which limits the log to one
    // line per name.
    if (reportedMissing.insert(spriteName).second)
        Log::Warning("SpriteAtlas: [%s] has no sprite [%s]; answering none", name.c_str(), spriteName.c_str());
    return nullptr;
}

std::vector<Sprite*> SpriteAtlas::GetSprites() const {
    std::vector<Sprite*> all;
    all.reserve(sprites.size());
    for (const auto& sprite : sprites) all.push_back(sprite.get());
    return all;
}

// The sprite must not be null. The returned reference survives later additions, since the list
// holds pointers and growing it does not move the sprites.
Sprite& SpriteAtlas::Add(std::unique_ptr<Sprite> sprite) {
    sprites.push_back(std::move(sprite));
    return *sprites.back();
}
