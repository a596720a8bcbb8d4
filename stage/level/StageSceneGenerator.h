#pragma once
// The level scenes that have no scene file are made from content: every stage
// row, minigame, challenge, tournament, hard level and the camp is built from a
// recipe "Resources/StageRecipes/<name>.recipe.json" (see assets/README.md) by the
// scene source every engine is given. A scene file of the same name still wins.
//
// A generated scene holds, at its root, in this order:
//   "Ground"          the field, placed and scaled to the recipe's ground, drawn by its
//                     child "Surface" in the ground's colour
//   "Props"           one child per prop of the recipe, placed in its area, drawn by
//                     its child "Body" (a box on the prop's foot) in the prop's colour
//   "Spawns"          one child per target of the level, placed in the spawn area,
//                     each holding one human of the recipe's templates facing the player
//   "PlayerPosition"  where the player stands, facing the spawn area's centre; on a
//                     stage it holds the camera rig with the play controller, whose
//                     camera clears to the recipe's sky
//   <templates>       one instance of each of the recipe's `templates`, in order
//   "Walkway", "Avatar", "Takes"
//                     on a stage whose recipe spreads its targets over shooting
//                     positions (`takes`) and whose row has more targets than one
//                     position takes: the walkable floor the avatar runs on, the
//                     avatar, and the take controller with one position per take,
//                     the first without targets (see the recipe's `takes`)
//   "Cinematics"      on a stage whose recipe has cinematic shots, the cinematic
//                     controller with its shots; "Spawns" then holds one group of
//                     spawn points a shot ("Shot01", ...)
//   "Boundary"        on a stage, the volume the aim must stay on: the field beyond
//                     the player up to a height
//   "Stage"           the stage controller named by the recipe (none for the camp),
//                     last, so that its set-up finds the targets registered; an
//                     instance of the recipe's stage template when it names one (a
//                     minigame: the controller with its switches, and the game's own
//                     targets below it)
// Positions come from a seed taken from the scene name (case-insensitively), so a
// scene comes out the same on every load and every run.

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "stage/level/StageSceneName.h"

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

template <class R>
struct RecordFields;

// How a stage recipe's row of targets is spread over shooting positions: `targetsPerTake`
// targets to a position, at most `maxTakes` positions after the first (which has
// none), standing `spacing` metres apart across the view on a floor at `floor`
// metres (the player's eye height above it). A row of no more targets than one
// position takes is played from the player's position alone.
struct StageRecipeTakes {
    int targetsPerTake = 3;
    int maxTakes = 3;
    float spacing = 6.0f;
    float floor = 0.0f;
    static void Describe(RecordFields<StageRecipeTakes>& fields);
};
// (Declared outside the recipe: an optional of a nested type with member defaults is
// not default-constructible inside its enclosing class for some compilers.)

// One recipe file: how to lay out the scenes of one theme or level kind, and what a
// stage's dressing needs later (the colours).
class StageRecipe final : public Object {
public:
    // A box on the field: x and z over the ground, y the height above it.
    struct Area {
        Vector3 min{};
        Vector3 max{};
        static void Describe(RecordFields<Area>& fields);
    };
    struct SpawnArea {
        Vector3 min{};
        Vector3 max{};
        float spacing = 0.0f;   // least distance between two spawn points, where room allows
        static void Describe(RecordFields<SpawnArea>& fields);
    };
    struct Ground {
        Vector2 size{};     // width (x) and depth (z) in metres
        Vector2 center{};   // x and z of its middle
        Color color;
        static void Describe(RecordFields<Ground>& fields);
    };
    // A group of `count` props drawn in `area` with sizes between `minSize` and
    // `maxSize`, or, with `position`, one fixed object there of `size`.
    struct Prop {
        std::string name;
        int count = 0;
        Vector3 minSize{1.0f, 1.0f, 1.0f};
        Vector3 maxSize{1.0f, 1.0f, 1.0f};
        Color color;
        Area area;
        std::optional<Vector3> position;   // a fixed object's foot
        Vector3 size{1.0f, 1.0f, 1.0f};    // a fixed object's size
        static void Describe(RecordFields<Prop>& fields);
    };

    // A recipe holding more than these is refused: a scene must build in moments.
    // The game's own hold at most 15 targets a level and 47 props.
    static constexpr int maximumTargets = 100;   // in one entry of `targets`
    static constexpr int maximumProps = 1000;    // over all entries of `props`

    // How a stage row's targets are spread over shooting positions (see StageRecipeTakes).
    using Takes = StageRecipeTakes;

    std::string name;
    // The component type of the "Stage" object; "" for none.
    std::string controller;
    // A template whose root is the "Stage" object, carrying the controller of that
    // type and the level's own objects below it; "" for a plain controller.
    std::string stage;
    // Targets of the kinds that do not take them from the level table: the counts of
    // the levels by number (a tournament or hard level beyond the list does not
    // exist); the camp has one.
    std::vector<int> targets;
    // The human templates the targets are drawn from (one per spawn point), and the
    // boss template that takes the first spawn point when set.
    std::vector<std::string> humans;
    std::string boss;
    // Templates placed as root objects after "PlayerPosition", in order (the camp's
    // controller, areas, rigs and canvases).
    std::vector<std::string> templates;
    // The camera rig placed under "PlayerPosition" on a stage (the play controller,
    // the cameras and the rifle rig).
    std::string rig = "Prefabs/Stage/CameraRig";
    Ground ground;
    Color sky;
    std::vector<Prop> props;
    SpawnArea spawnArea;
    Vector3 playerPosition{};
    // The sniper camera's field of view scoped (min) and between shots (max), and the
    // pivot's highest look up and lowest look down (degrees, the first above 180).
    Vector2 zoom{18.0f, 60.0f};
    Vector2 pitchLimits{330.0f, 30.0f};
    float boundaryHeight = 30.0f;   // how high above the ground the aim may go
    std::optional<Takes> takes;     // none: every level of the recipe has one position
    // The number of cinematic shots a stage's targets are spread over; 0 for none. A
    // recipe has shooting positions or cinematic shots, not both.
    int cinematics = 0;

    [[nodiscard]] std::string GetName() const override { return name; }
    static void Describe(RecordFields<StageRecipe>& fields);
};

class StageSceneGenerator {
public:
    // The resource path of the recipe a scene is made from ("StageRecipes/Desert").
    [[nodiscard]] static std::string RecipePath(const StageSceneName& name);
    // The scene source: the scene's content, or false for a name it does not know
    // (a stage row or challenge the level table lacks, a numbered level its recipe
    // has no count for) or whose recipe is missing or broken (logged).
    static bool Generate(const std::string& sceneName, nlohmann::json& scene);
    // Makes Generate the running engine's scene source (done for every new engine).
    static void Install();
};
