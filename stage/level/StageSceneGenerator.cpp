#include "stage/level/StageSceneGenerator.h"

#include "framework/app/StageBase.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/FieldCodec.h"
#include "platform/content/ResourceCache.h"
#include "platform/content/Resources.h"
#include "platform/content/TextFiles.h"
#include "platform/core/Log.h"
#include "platform/core/RunReset.h"
#include "platform/loop/Engine.h"
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <utility>

void StageRecipe::Area::Describe(RecordFields<Area>& fields) { fields.Add("min", &Area::min).Add("max", &Area::max); }

void StageRecipe::SpawnArea::Describe(RecordFields<SpawnArea>& fields) {
    fields.Add("min", &SpawnArea::min).Add("max", &SpawnArea::max).Add("spacing", &SpawnArea::spacing);
}

void StageRecipe::Ground::Describe(RecordFields<Ground>& fields) {
    fields.Add("size", &Ground::size).Add("center", &Ground::center).Add("color", &Ground::color);
}

void StageRecipe::Prop::Describe(RecordFields<Prop>& fields) {
    fields.Add("name", &Prop::name)
        .Add("count", &Prop::count)
        .Add("minSize", &Prop::minSize)
        .Add("maxSize", &Prop::maxSize)
        .Add("color", &Prop::color)
        .Add("area", &Prop::area)
        .Add("position", &Prop::position)
        .Add("size", &Prop::size);
}

void StageRecipeTakes::Describe(RecordFields<StageRecipeTakes>& fields) {
    fields.Add("targetsPerTake", &StageRecipeTakes::targetsPerTake)
        .Add("maxTakes", &StageRecipeTakes::maxTakes)
        .Add("spacing", &StageRecipeTakes::spacing)
        .Add("floor", &StageRecipeTakes::floor);
}

void StageRecipe::Describe(RecordFields<StageRecipe>& fields) {
    fields.Add("controller", &StageRecipe::controller)
        .Add("stage", &StageRecipe::stage)
        .Add("targets", &StageRecipe::targets)
        .Add("humans", &StageRecipe::humans)
        .Add("boss", &StageRecipe::boss)
        .Add("templates", &StageRecipe::templates)
        .Add("rig", &StageRecipe::rig)
        .Add("ground", &StageRecipe::ground)
        .Add("sky", &StageRecipe::sky)
        .Add("props", &StageRecipe::props)
        .Add("spawnArea", &StageRecipe::spawnArea)
        .Add("playerPosition", &StageRecipe::playerPosition)
        .Add("zoom", &StageRecipe::zoom)
        .Add("pitchLimits", &StageRecipe::pitchLimits)
        .Add("boundaryHeight", &StageRecipe::boundaryHeight)
        .Add("takes", &StageRecipe::takes)
        .Add("cinematics", &StageRecipe::cinematics);
}

namespace {

constexpr const char* kRecipeFolder = "StageRecipes/";
// A cinematic shot's timeline, and the flare it shows over the shot's enemies.
constexpr const char* kCinematicShot = "Timelines/Cinematic/Shot";
constexpr const char* kFlareMaterial = "Materials/Effects/Blast";
// The stage's fighting balance: the alert after a shot, the difficulty rows and the
// balance values of the combat variants.
constexpr const char* kBalance = "Prefabs/Stage/Balance";
// The player's avatar, on levels with shooting positions.
constexpr const char* kAvatar = "Prefabs/Stage/Avatar";
// Where the camera stands from the avatar's feet at a position: behind it and to its
// left at the player's eye height, so the avatar stands beside the view, not in it.
constexpr float kCameraBehind = 2.0f;
constexpr float kCameraLeft = 1.2f;
// The camera's pose while the avatar runs: above and behind the middle of the run, so
// the avatar is seen running in the lower part of the view.
constexpr float kRunCameraRise = 1.5f;
constexpr float kRunCameraBehind = 4.0f;
// The height above a target's feet that a position's camera looks at.
constexpr float kChest = 1.2f;
// Room on the walkway beyond the outer positions, metres.
constexpr float kWalkwayMargin = 2.0f;
constexpr float kWalkwayDepth = 4.0f;
// Tries per spawn point at finding a place the recipe's spacing away from the others.
constexpr int kSpawnTries = 24;

bool Ordered(Vector3 min, Vector3 max) { return min.x <= max.x && min.y <= max.y && min.z <= max.z; }

// True when the registered type is the stage controller or one of its kinds.
bool IsStageController(const std::string& typeName) {
    const ComponentType* type = ComponentRegistry::Find(typeName);
    for (int depth = 0; type && depth < 32; ++depth) {
        if (type->name == "StageBehaviour") return true;
        type = ComponentRegistry::Find(type->baseName);
    }
    return false;
}

// What makes a read recipe unusable, "" when nothing does.
std::string ProblemOf(const StageRecipe& recipe) {
    if (!recipe.controller.empty() && !IsStageController(recipe.controller))
        return "controller [" + recipe.controller + "] is no registered stage controller";
    if (!recipe.stage.empty() && recipe.controller.empty()) return "a stage template needs the controller it carries";
    if (!(recipe.ground.size.x > 0.0f && recipe.ground.size.y > 0.0f)) return "ground size is not positive";
    if (!Ordered(recipe.spawnArea.min, recipe.spawnArea.max)) return "spawn area min is above its max";
    if (recipe.spawnArea.spacing < 0.0f) return "spawn spacing is negative";
    if (!(recipe.zoom.x > 0.0f && recipe.zoom.x <= recipe.zoom.y && recipe.zoom.y < 180.0f))
        return "zoom is not a field-of-view range";
    if (!(recipe.boundaryHeight > 0.0f)) return "boundary height is not positive";
    if (recipe.takes) {
        if (recipe.takes->targetsPerTake < 1) return "takes: targetsPerTake is below 1";
        if (recipe.takes->maxTakes < 1) return "takes: maxTakes is below 1";
        if (!(recipe.takes->spacing > 0.0f)) return "takes: spacing is not positive";
        if (!(recipe.takes->floor < recipe.playerPosition.y)) return "takes: the floor is not below the player's eye";
    }
    if (recipe.cinematics < 0) return "cinematics is negative";
    if (recipe.takes && recipe.cinematics > 0) return "takes and cinematics: a stage is played from positions or in shots, not both";
    for (const int count : recipe.targets) {
        if (count < 0) return "a target count is negative";
        if (count > StageRecipe::maximumTargets)
            return Format("a target count of %d is more than %d", count, StageRecipe::maximumTargets);
    }
    long long propCount = 0;
    for (const StageRecipe::Prop& prop : recipe.props) propCount += prop.position ? 1 : std::max(prop.count, 0);
    if (propCount > StageRecipe::maximumProps)
        return Format("its props come to %lld, more than %d", propCount, StageRecipe::maximumProps);
    for (const std::string& human : recipe.humans)
        if (human.empty()) return "a human template path is empty";
    for (const std::string& path : recipe.templates)
        if (path.empty()) return "a template path is empty";
    if (!recipe.controller.empty() && recipe.rig.empty()) return "the camera rig's template path is empty";
    for (const StageRecipe::Prop& prop : recipe.props) {
        if (prop.name.empty()) return "a prop has no name";
        if (prop.position) {
            if (prop.count != 0) return "prop [" + prop.name + "] has a position and a count; a fixed object has no count";
            if (!(prop.size.x > 0.0f && prop.size.y > 0.0f && prop.size.z > 0.0f))
                return "prop [" + prop.name + "] size is not positive";
            continue;
        }
        if (prop.count < 0) return "prop [" + prop.name + "] count is negative";
        if (!(prop.minSize.x > 0.0f && prop.minSize.y > 0.0f && prop.minSize.z > 0.0f) ||
            !Ordered(prop.minSize, prop.maxSize))
            return "prop [" + prop.name + "] sizes are not positive and ordered";
        if (!Ordered(prop.area.min, prop.area.max)) return "prop [" + prop.name + "] area min is above its max";
    }
    return {};
}

const bool recipeKind = ResourceCache::RegisterKind(
    "recipe", [](const nlohmann::json& document, const std::string& file) -> std::unique_ptr<Object> {
        if (!document.is_object()) {
            Log::Error("StageRecipes: [%s] a recipe is an object of its layout; nothing loaded", file.c_str());
            return nullptr;
        }
        for (const char* key : {"ground", "sky", "spawnArea", "playerPosition"}) {
            if (!document.contains(key)) {
                Log::Error("StageRecipes: [%s] has no [%s]; nothing loaded", file.c_str(), key);
                return nullptr;
            }
        }
        auto recipe = std::make_unique<StageRecipe>();
        const std::string fileName = std::filesystem::path(file).filename().string();
        recipe->name = fileName.substr(0, fileName.find('.'));
        ReadContext context(file);
        context.objectName = recipe->name;
        FieldCodec<StageRecipe>::Read(*recipe, document, context);
        if (const std::string problem = ProblemOf(*recipe); !problem.empty()) {
            Log::Error("StageRecipes: [%s] %s; nothing loaded", file.c_str(), problem.c_str());
            return nullptr;
        }
        return recipe;
    });

const bool install = RunReset::Register([] {
    if (Engine::Exists()) StageSceneGenerator::Install();
});

// The targets of a stage row, from its set's row of the level table; false when that
// row holds another scene.
bool RowTargets(const StageSceneName& name, const std::string& sceneName, int& targets) {
    const std::vector<std::string>& names = StageBase::GetStageSetOf(name.set);
    if (names.empty()) {
        Log::Warning("StageSceneGenerator: [%s] needs level set %d, which is empty (the level table is not filled)",
                     sceneName.c_str(), name.set);
        return false;
    }
    if (name.number < 1 || name.number > static_cast<int>(names.size()) ||
        !TextFiles::EqualsIgnoreCase(names[static_cast<size_t>(name.number - 1)], sceneName))
        return false;
    const auto found = StageBase::GetStageTargetsOf(name.set).find(name.number);
    if (found == StageBase::GetStageTargetsOf(name.set).end()) return false;
    targets = found->second;
    return true;
}

// A small generator of its own, so that scenes depend on nothing but their name
// (the engine's random state is left alone).
class SeededRandom {
public:
    explicit SeededRandom(std::uint64_t seed) : state(seed) {}
    // In [0, 1).
    float Value() { return static_cast<float>(Next() >> 40) * (1.0f / 16777216.0f); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    // In [0, count); count above 0.
    size_t Below(size_t count) { return static_cast<size_t>(Next() % count); }
    Vector3 Range(Vector3 min, Vector3 max) {
        const float x = Range(min.x, max.x);
        const float y = Range(min.y, max.y);
        const float z = Range(min.z, max.z);
        return {x, y, z};
    }
    // Passes over `draws` numbers (a Vector3 range takes three).
    void Skip(int draws) {
        for (int i = 0; i < draws; ++i) Next();
    }

private:
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t state;
};

std::uint64_t SeedOf(const std::string& sceneName) {
    std::uint64_t hash = 0xCBF29CE484222325ull;
    for (const char c : TextFiles::ToLower(sceneName)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ull;
    }
    return hash;
}

// Centimetres are enough, and keep the document short.
double Rounded(float value) {
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    return rounded == 0.0 ? 0.0 : rounded;   // no "-0.0"
}

// Lists and objects built by moving each member in. A nested initializer list of the
// JSON library builds every object from a list of pairs and copies its members,
// which made writing a stage's scene cost more than reading it back.
using Json = nlohmann::json;

template <typename... Items>
Json List(Items&&... items) {
    Json list = Json::array();
    Json::array_t& members = list.get_ref<Json::array_t&>();
    members.reserve(sizeof...(items));
    (members.emplace_back(std::forward<Items>(items)), ...);
    return list;
}

inline void AddMembers(Json::object_t&) {}

template <typename Value, typename... Rest>
void AddMembers(Json::object_t& object, const char* key, Value&& value, Rest&&... rest) {
    object.emplace(key, std::forward<Value>(value));
    AddMembers(object, std::forward<Rest>(rest)...);
}

// An object of the keys and values given in turn: Object("name", "Ground", "layer", ...).
template <typename... Members>
Json Object(Members&&... members) {
    static_assert(sizeof...(members) % 2 == 0, "keys and values in turn");
    Json object = Json::object();
    AddMembers(object.get_ref<Json::object_t&>(), std::forward<Members>(members)...);
    return object;
}

Json ColorJson(Color value) { return List(value.r, value.g, value.b, value.a); }

// A unit box filling its parent's volume above (or below) the parent's foot, standing
// `height` above the parent's origin (the ground's top face at the origin, a prop
// standing on its foot); `navigation`, when given, names the box's part in the
// navigation mesh (walkable ground or an obstacle).
Json Body(const char* name, float height, const char* navigation = nullptr) {
    Json components = List(Object("type", "MeshRenderer", "mesh", "Box"));
    if (navigation) components.push_back(Object("type", navigation));
    return Object("name", name, "transform", Object("position", List(0, height, 0)), "components", std::move(components));
}

Json Numbers(Vector3 value) { return List(Rounded(value.x), Rounded(value.y), Rounded(value.z)); }

Json Placed(const std::string& name, Vector3 position) {
    return Object("name", name, "transform", Object("position", Numbers(position)));
}

// One child of "Props": the prop's foot at `position`, its size as the scale; an
// obstacle of the navigation mesh when `obstacle`.
Json PropObject(const StageRecipe::Prop& prop, Vector3 position, Vector3 scale, bool obstacle) {
    return Object("name", prop.name, "transform", Object("position", Numbers(position), "scale", Numbers(scale)),
                  "components", List(Object("type", "StageDressing", "color", ColorJson(prop.color))), "children",
                  List(Body("Body", 0.5f, obstacle ? "NavMeshObstacle" : nullptr)));
}

std::string Numbered(const char* word, int number) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%02d", word, number);
    return text;
}

// The points placed so far in cells as wide as the spacing, so that the points nearer
// than the spacing to a candidate are found among the 27 cells around it instead of
// among all of them.
class SpacingGrid {
public:
    explicit SpacingGrid(float spacing) : spacing(spacing) {}
    void Add(Vector3 point) { cells[Key(Cell(point))].push_back(point); }
    // The distance to the nearest point when it is nearer than the spacing, else the
    // largest float.
    [[nodiscard]] float NearestWithin(Vector3 candidate) const {
        float nearest = std::numeric_limits<float>::max();
        if (!(spacing > 0.0f)) return nearest;
        const std::array<long long, 3> centre = Cell(candidate);
        for (long long dx = -1; dx <= 1; ++dx)
            for (long long dy = -1; dy <= 1; ++dy)
                for (long long dz = -1; dz <= 1; ++dz) {
                    const auto found = cells.find(Key({centre[0] + dx, centre[1] + dy, centre[2] + dz}));
                    if (found == cells.end()) continue;
                    for (const Vector3& point : found->second) nearest = std::min(nearest, glm::distance(point, candidate));
                }
        return nearest;
    }

private:
    // Cells far outside any field are held at the outermost cell. Two points nearer than
    // the spacing stay in neighbouring cells that way, so the answer stays exact; it only
    // costs comparisons.
    [[nodiscard]] std::array<long long, 3> Cell(Vector3 point) const {
        std::array<long long, 3> cell{};
        for (int axis = 0; axis < 3; ++axis) {
            const double index = spacing > 0.0f ? std::floor(static_cast<double>(point[axis]) / spacing) : 0.0;
            // Written so that a NaN lands in a cell too.
            cell[static_cast<size_t>(axis)] = static_cast<long long>(index >= -1.0e6 ? std::min(index, 1.0e6) : -1.0e6);
        }
        return cell;
    }
    // Cells that share a key share a list: that only costs comparisons.
    [[nodiscard]] static std::uint64_t Key(const std::array<long long, 3>& cell) {
        return static_cast<std::uint64_t>(cell[0]) * 73856093u ^ static_cast<std::uint64_t>(cell[1]) * 19349663u ^
               static_cast<std::uint64_t>(cell[2]) * 83492791u;
    }

    float spacing;
    std::unordered_map<std::uint64_t, std::vector<Vector3>> cells;
};

// Spawn points inside the area, each kept the spacing away from the earlier ones
// when one of a few tries finds room; otherwise the try farthest from them. A
// candidate's distance to the others only matters below the spacing, so the grid's
// answer is exact where it is used.
std::vector<Vector3> SpawnPoints(const StageRecipe::SpawnArea& area, int count, SeededRandom& random) {
    std::vector<Vector3> points;
    SpacingGrid grid(area.spacing);
    for (int i = 0; i < count; ++i) {
        Vector3 best{};
        float bestDistance = -1.0f;
        for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
            const Vector3 candidate = random.Range(area.min, area.max);
            const float nearest = grid.NearestWithin(candidate);
            if (nearest > bestDistance) {
                best = candidate;
                bestDistance = nearest;
            }
            if (nearest >= area.spacing) break;
        }
        points.push_back(best);
        grid.Add(best);
    }
    return points;
}

// Euler degrees turning the forward axis from `from` towards `to`.
Vector3 Facing(Vector3 from, Vector3 to) {
    const Vector3 direction = to - from;
    const float flat = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (flat <= 0.0f && direction.y == 0.0f) return {};
    return {std::atan2(-direction.y, flat) * Mathf::Rad2Deg, std::atan2(direction.x, direction.z) * Mathf::Rad2Deg,
            0.0f};
}

// The shooting positions after the first for a row of `targets`: none when one
// position takes them all.
int TakeCount(const StageRecipe& recipe, int targets) {
    if (!recipe.takes || targets <= recipe.takes->targetsPerTake) return 0;
    const int wanted = (targets + recipe.takes->targetsPerTake - 1) / recipe.takes->targetsPerTake;
    return std::min(wanted, recipe.takes->maxTakes);
}

// A marker below a position, carrying the local pose given.
Json Marker(const char* name, const char* type, Vector3 position, Vector3 rotation = {}) {
    return Object("name", name, "transform", Object("position", Numbers(position), "rotation", Numbers(rotation)),
                  "components", List(Object("type", type)));
}

// The walkway the avatar runs on, the avatar at the first position, and the take
// controller with its positions: the first, at the player's position, lists no
// targets; the others stand `spacing` apart across the view, each given the targets
// of its part of the field (the spawn points in order of x, split evenly), so every
// human appears in one position. The positions and the controller sit at the origin
// unturned, so a stand marker's local pose is its world pose. The camera markers'
// local positions are those of the camera rig below "PlayerPosition": they are given
// in that object's frame. A later position's camera marker turns the camera itself,
// whose frame the rig keeps unturned: its rotation is the world's look at the middle of
// the position's targets, so they stand in the middle of the view on arrival.
void AddTakes(const StageRecipe& recipe, const std::vector<Vector3>& points, int takeCount, nlohmann::json& objects) {
    const StageRecipe::Takes& plan = *recipe.takes;
    const Vector3 eye = recipe.playerPosition;
    const Vector3 areaCentre = (recipe.spawnArea.min + recipe.spawnArea.max) * 0.5f;
    const Quaternion playerTurn = Rotation::Euler(Facing(eye, areaCentre));
    const Quaternion toPlayerFrame = glm::inverse(playerTurn);
    const float eyeHeight = eye.y - plan.floor;
    const auto cameraWorld = [&](Vector3 stand) { return stand + Vector3(-kCameraLeft, eyeHeight, -kCameraBehind); };
    const auto cameraAt = [&](Vector3 stand) { return toPlayerFrame * (cameraWorld(stand) - eye); };

    std::vector<size_t> order(points.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return points[a].x < points[b].x; });

    const Vector3 firstStand(eye.x, plan.floor, eye.z);
    const float halfRow = plan.spacing * static_cast<float>(takeCount - 1) * 0.5f;
    nlohmann::json takes = nlohmann::json::array();
    takes.push_back(Object("name", "Take01", "components",
                           List(Object("type", "TakeBehaviour", "nSide", "RIGHT", "nPose", "STAND", "Targets", List())),
                           "children",
                           List(Marker("Stand", "TakePositionBehaviour", firstStand),
                                Marker("Camera", "TakeCameraBehaviour", cameraAt(firstStand)))));
    Vector3 previous = firstStand;
    const size_t count = points.size();
    for (int take = 0; take < takeCount; ++take) {
        const size_t from = count * static_cast<size_t>(take) / static_cast<size_t>(takeCount);
        const size_t to = count * static_cast<size_t>(take + 1) / static_cast<size_t>(takeCount);
        nlohmann::json targets = nlohmann::json::array();
        Vector3 centre(0.0f);
        for (size_t i = from; i < to; ++i) {
            targets.push_back(Object("ref", Numbered("human", static_cast<int>(order[i]) + 1)));
            centre += points[order[i]];
        }
        if (to > from) centre /= static_cast<float>(to - from);
        const Vector3 stand(eye.x - halfRow + plan.spacing * static_cast<float>(take), plan.floor, eye.z);
        const Vector3 middle = (previous + stand) * 0.5f;
        const Vector3 runCamera =
            toPlayerFrame * (middle + Vector3(0.0f, eyeHeight + kRunCameraRise, -kRunCameraBehind) - eye);
        takes.push_back(Object(
            "name", Numbered("Take", take + 2), "components",
            List(Object("type", "TakeBehaviour", "nSide", stand.x < eye.x ? "LEFT" : "RIGHT", "nPose", "STAND",
                        "Targets", std::move(targets))),
            "children",
            List(Marker("Stand", "TakePositionBehaviour", stand, {0.0f, Facing(stand, centre).y, 0.0f}),
                 Marker("RunCamera", "MoveCameraBehaviour", runCamera),
                 Marker("Camera", "TakeCameraBehaviour", cameraAt(stand),
                        Facing(cameraWorld(stand), centre + Vector3(0.0f, kChest, 0.0f))))));
        previous = stand;
    }

    const float width = 2.0f * (halfRow + kWalkwayMargin);
    objects.push_back(Object("name", "Walkway", "transform",
                             Object("position", Numbers({eye.x, plan.floor - 0.25f, eye.z}), "scale",
                                    Numbers({width, 0.5f, kWalkwayDepth})),
                             "components",
                             List(Object("type", "NavMeshSurface"),
                                  Object("type", "StageDressing", "color", ColorJson(recipe.ground.color))),
                             "children", List(Body("Surface", 0.0f))));
    objects.push_back(
        Object("template", kAvatar, "overrides", Object("transform", Object("position", Numbers(firstStand)))));
    objects.push_back(Object("name", "Takes", "components", List(Object("type", "TakeController")), "children",
                             std::move(takes)));
}

// A cinematic stage's spawn points go into one group a shot ("Shot01", ...), each the
// hidden scenery root of its shot, and its humans get ids the shots name them by. The
// answer is the root object "Cinematics": the cinematic controller with one inactive
// shot per group, playing the shot timeline with a flare over its group; null when the
// recipe has no shots or the level no humans.
nlohmann::json GroupIntoShots(const StageRecipe& recipe, nlohmann::json& spawns) {
    const int count = static_cast<int>(spawns.size());
    const int shots = std::min(recipe.cinematics, count);
    if (recipe.controller.empty() || shots <= 0) return nullptr;
    nlohmann::json groups = nlohmann::json::array();
    nlohmann::json cinematics = nlohmann::json::array();
    for (int shot = 0; shot < shots; ++shot) {
        const int from = count * shot / shots;
        const int to = count * (shot + 1) / shots;
        const std::string group = Numbered("cinematicShot", shot + 1);
        const std::string flare = Numbered("cinematicFlare", shot + 1);
        nlohmann::json members = nlohmann::json::array();
        nlohmann::json enemies = nlohmann::json::array();
        Vector3 centre(0.0f);
        for (int i = from; i < to; ++i) {
            nlohmann::json& spawn = spawns[static_cast<size_t>(i)];
            const nlohmann::json& at = spawn["transform"]["position"];
            centre += Vector3(at[0].get<float>(), at[1].get<float>(), at[2].get<float>()) / static_cast<float>(to - from);
            if (spawn.contains("children")) {
                const std::string id = Numbered("cinematicHuman", i + 1);
                spawn["children"][0]["id"] = id;
                enemies.push_back(Object("ref", id));
            }
            members.push_back(std::move(spawn));
        }
        groups.push_back(Object("name", Numbered("Shot", shot + 1), "id", group, "children", std::move(members)));
        Json director = Object("type", "PlayableDirector", "playableAsset", Object("asset", kCinematicShot), "bindings",
                               List(Object("track", "Scenery", "target", Object("ref", flare))));
        Json flareObject =
            Object("name", "Flare", "id", flare, "active", false, "transform",
                   Object("position", Numbers(centre + Vector3(0.0f, 6.0f, 0.0f))), "components",
                   List(Object("type", "MeshRenderer", "mesh", "Sphere", "materials",
                               List(Object("asset", kFlareMaterial)))));
        cinematics.push_back(Object(
            "name", Numbered("Cinematic", shot + 1), "active", false, "components",
            List(std::move(director),
                 Object("type", "CinematicBehaviour", "EnemyGroup", std::move(enemies), "layer", Object("ref", group))),
            "children", List(std::move(flareObject))));
    }
    spawns = std::move(groups);
    return Object("name", "Cinematics", "components", List(Object("type", "CinematicController")), "children",
                  std::move(cinematics));
}

nlohmann::json BuildScene(const StageRecipe& recipe, const std::string& sceneName, int targets) {
    const std::uint64_t seed = SeedOf(sceneName);
    // Separate streams: a change to the props leaves the spawn points where they were.
    SeededRandom propRandom(seed);
    SeededRandom spawnRandom(seed ^ 0x5350415745ull);
    SeededRandom humanRandom(seed ^ 0x48554D414Eull);

    nlohmann::json objects = nlohmann::json::array();
    // On a level of shooting positions the walkway alone is baked into the navigation
    // mesh: baked together with the ground and the props as obstacles, the walkway
    // fell out of the mesh and the avatar could not run.
    const int takeCount = recipe.controller.empty() ? 0 : TakeCount(recipe, targets);
    const bool groundNavigation = takeCount == 0;

    // The ground's top is at y = 0 and stops shots and falling bodies.
    objects.push_back(Object(
        "name", "Ground", "layer", "Field", "transform",
        Object("position", Numbers({recipe.ground.center.x, 0.0f, recipe.ground.center.y}), "scale",
               Numbers({recipe.ground.size.x, 1.0f, recipe.ground.size.y})),
        "components",
        List(Object("type", "BoxCollider", "center", List(0, -0.5, 0)),
             Object("type", "StageDressing", "color", ColorJson(recipe.ground.color))),
        "children", List(Body("Surface", -0.5f, groundNavigation ? "NavMeshSurface" : nullptr))));

    nlohmann::json props = nlohmann::json::array();
    for (const StageRecipe::Prop& prop : recipe.props) {
        if (prop.position) {
            // A fixed object uses up the draws of one prop (a place and a size), so that
            // turning a group of one into a fixed object, or back, moves no other prop.
            propRandom.Skip(6);
            props.push_back(PropObject(prop, *prop.position, prop.size, groundNavigation));
            continue;
        }
        for (int i = 0; i < prop.count; ++i) {
            const Vector3 position = propRandom.Range(prop.area.min, prop.area.max);
            const Vector3 scale = propRandom.Range(prop.minSize, prop.maxSize);
            props.push_back(PropObject(prop, position, scale, groundNavigation));
        }
    }
    objects.push_back(Object("name", "Props", "children", std::move(props)));

    nlohmann::json spawns = nlohmann::json::array();
    int number = 0;
    const std::vector<Vector3> points = SpawnPoints(recipe.spawnArea, targets, spawnRandom);
    for (const Vector3& point : points) {
        nlohmann::json spawn = Placed(Numbered("Spawn", ++number), point);
        const bool boss = number == 1 && !recipe.boss.empty();
        if (!boss && recipe.humans.empty()) {
            spawns.push_back(std::move(spawn));
            continue;
        }
        const std::string human = boss ? recipe.boss : recipe.humans[humanRandom.Below(recipe.humans.size())];
        const Vector3 facing = Facing(point, recipe.playerPosition);
        const std::string word = human.substr(human.find_last_of('/') + 1);
        Json instance = Object("template", human, "overrides",
                               Object("name", Numbered(word.c_str(), number), "transform",
                                      Object("rotation", Numbers({0.0f, facing.y, 0.0f}))));
        // The shooting positions name their targets by these.
        if (takeCount > 0) instance["id"] = Numbered("human", number);
        spawn["children"] = List(std::move(instance));
        spawns.push_back(std::move(spawn));
    }
    nlohmann::json cinematics = GroupIntoShots(recipe, spawns);
    objects.push_back(Object("name", "Spawns", "children", std::move(spawns)));

    const Vector3 areaCentre = (recipe.spawnArea.min + recipe.spawnArea.max) * 0.5f;
    nlohmann::json player = Placed("PlayerPosition", recipe.playerPosition);
    player["transform"]["rotation"] = Numbers(Facing(recipe.playerPosition, areaCentre));
    const bool stage = !recipe.controller.empty();
    if (stage) {
        player["children"] = List(Object("template", recipe.rig));
        // The sky is the colour the stage camera clears to.
        player["components"] = List(Object("type", "StageSky", "color", ColorJson(recipe.sky)));
    }
    objects.push_back(std::move(player));
    if (stage) objects.push_back(Object("template", kBalance));
    for (const std::string& path : recipe.templates) objects.push_back(Object("template", path));
    if (!stage) return Object("objects", std::move(objects));
    if (takeCount > 0) AddTakes(recipe, points, takeCount, objects);
    // After the humans, so that hiding the later shots' groups is the last word on their layer.
    if (!cinematics.is_null()) objects.push_back(std::move(cinematics));

    // The aim stays on the field: from a little before the spawn area to the far end
    // of the ground, up to the recipe's height. The player stands outside it, so the
    // centre ray always meets its near face first.
    const float nearZ = std::max(recipe.playerPosition.z + 5.0f, recipe.spawnArea.min.z - 15.0f);
    const float farZ = recipe.ground.center.y + recipe.ground.size.y * 0.5f;
    const Vector3 boundaryCentre(recipe.ground.center.x, recipe.boundaryHeight * 0.5f - 1.0f, (nearZ + farZ) * 0.5f);
    const Vector3 boundarySize(recipe.ground.size.x, recipe.boundaryHeight + 2.0f, std::max(farZ - nearZ, 1.0f));
    objects.push_back(Object("name", "Boundary", "id", "boundary", "transform",
                             Object("position", Numbers(boundaryCentre)), "components",
                             List(Object("type", "BoundaryBehaviour"),
                                  Object("type", "BoxCollider", "isTrigger", true, "size", Numbers(boundarySize)))));

    // Last, so that the targets have joined the target registry before the stage
    // controller's set-up counts them (first frames run in creation order).
    Json controller = Object("RangeZoom", Object("min", recipe.zoom.x, "max", recipe.zoom.y), "vCameraAnglaLimitX",
                             List(recipe.pitchLimits.x, recipe.pitchLimits.y), "m_boundary", Object("ref", "boundary"));
    if (!recipe.stage.empty()) {
        Json components = Json::object();
        components[recipe.controller] = std::move(controller);
        objects.push_back(Object("template", recipe.stage, "overrides",
                                 Object("name", "Stage", "components", std::move(components))));
    } else {
        controller["type"] = recipe.controller;
        objects.push_back(Object("name", "Stage", "components", List(std::move(controller))));
    }

    return Object("objects", std::move(objects));
}

}  // namespace

std::string StageSceneGenerator::RecipePath(const StageSceneName& name) {
    switch (name.kind) {
        case StageSceneKind::StageRow: return kRecipeFolder + name.word;
        case StageSceneKind::Minigame: return kRecipeFolder + ("Mini_" + name.word);
        case StageSceneKind::Camp: return std::string(kRecipeFolder) + "Camp";
        case StageSceneKind::Challenge: return std::string(kRecipeFolder) + "Challenge";
        case StageSceneKind::Tournament: return std::string(kRecipeFolder) + "Tournament";
        case StageSceneKind::HardLevel: return std::string(kRecipeFolder) + "HardLevel";
    }
    return {};
}

bool StageSceneGenerator::Generate(const std::string& sceneName, nlohmann::json& scene) {
    const std::optional<StageSceneName> name = StageSceneName::Parse(sceneName);
    if (!name) return false;
    int targets = 0;
    if (name->kind == StageSceneKind::StageRow && !RowTargets(*name, sceneName, targets)) return false;
    if (name->kind == StageSceneKind::Challenge) {
        const auto found = StageBase::ChallengeTargets.find(name->number);
        if (found == StageBase::ChallengeTargets.end()) return false;
        targets = found->second;
    }

    const std::string path = RecipePath(*name);
    if (!Engine::Current().Resources().Exists(path)) {
        Log::Error("StageSceneGenerator: [%s] is made from the recipe [%s], which is missing", sceneName.c_str(),
                   path.c_str());
        return false;
    }
    const StageRecipe* recipe = Resources::Load<StageRecipe>(path);
    if (!recipe) return false;

    if (name->kind == StageSceneKind::Tournament || name->kind == StageSceneKind::HardLevel) {
        if (name->number > static_cast<int>(recipe->targets.size())) return false;
        targets = recipe->targets[static_cast<size_t>(name->number - 1)];
    } else if (name->kind == StageSceneKind::Camp) {
        targets = recipe->targets.empty() ? 0 : recipe->targets.front();
    }
    if (targets > 0 && !recipe->controller.empty() && recipe->humans.empty()) {
        Log::Error("StageSceneGenerator: [%s] has %d targets, but its recipe [%s] names no human templates",
                   sceneName.c_str(), targets, path.c_str());
        return false;
    }
    scene = BuildScene(*recipe, sceneName, targets);
    return true;
}

void StageSceneGenerator::Install() { SceneManager::SetSceneSource(&StageSceneGenerator::Generate); }
