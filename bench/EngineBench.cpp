// Frame-loop, scene-load and boot timings of the engine.
//
//   BM_FrameWith1000TickingBehaviours  one Engine::Step with 1,000 live behaviours
//   BM_SceneLoad1000Objects            a 1,000-object scene file, request to loaded
//   BM_BootToFirstFrame                the headless game on its own content, boot to frame one
//
// Each benchmark builds its own engine (only one may exist at a time) and runs the
// engine's log at warning level so load chatter does not skew the figures.

#include "platform/content/ComponentRegistry.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/loop/Engine.h"
#include "platform/loop/Time.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

namespace {

// A behaviour with a small amount of per-frame work: it integrates frame time.
class BenchTicker : public Behaviour {
public:
    float speed = 1.0f;
    float elapsed = 0.0f;

protected:
    void Tick() override { elapsed += Time::deltaTime * speed; }
};

// A plain data component for the load benchmark, with fields of several kinds.
class BenchPayload : public Behaviour {
public:
    std::string label;
    int count = 0;
    Vector3 offset{0.0f};
    bool flag = false;
};

}  // namespace

REGISTER_COMPONENT(BenchTicker, Behaviour, FIELD(BenchTicker, speed));
REGISTER_COMPONENT(BenchPayload, Behaviour, FIELD(BenchPayload, label), FIELD(BenchPayload, count),
                   FIELD(BenchPayload, offset), FIELD(BenchPayload, flag));

namespace {

EngineSettings SettingsOn(const std::string& folder) {
    EngineSettings settings;
    settings.assetsFolder = folder;
    settings.prefsPath = "";   // preferences stay in memory
    return settings;
}

// A content folder under the system temp folder holding one generated scene "Big":
// 100 root objects, each with 9 nested descendants (a chain of 3 and 6 leaves), so
// 1,000 objects in all, each with a transform and two components carrying fields.
// The file is written either with one root object per line (about 240 KB, the shape
// of exported content) or fully pretty-printed, every value on its own line (about
// 730 KB), which shows how much of the load is spent in the JSON text itself.
// SNIPER_BENCH_KEEP=1 in the environment keeps the folder for inspection.
class BigSceneFolder {
public:
    explicit BigSceneFolder(bool pretty) {
        namespace fs = std::filesystem;
        folder = (fs::temp_directory_path() / ("sniper_bench_" + std::to_string(::getpid()))).string();
        fs::create_directories(fs::path(folder) / "Scenes");
        std::ofstream(fs::path(folder) / "build.json") << R"({ "scenes": ["Big"], "layers": {} })";
        const nlohmann::json document = Document();
        std::ofstream scene(fs::path(folder) / "Scenes" / "Big.scene.json");
        if (pretty) {
            scene << document.dump(2);
        } else {
            scene << "{ \"objects\": [\n";
            const auto& roots = document["objects"];
            for (size_t i = 0; i < roots.size(); ++i) scene << "  " << roots[i].dump() << (i + 1 < roots.size() ? ",\n" : "\n");
            scene << "] }\n";
        }
    }
    ~BigSceneFolder() {
        std::error_code ignored;
        if (!std::getenv("SNIPER_BENCH_KEEP")) std::filesystem::remove_all(folder, ignored);
    }
    BigSceneFolder(const BigSceneFolder&) = delete;
    BigSceneFolder& operator=(const BigSceneFolder&) = delete;

    [[nodiscard]] const std::string& Path() const { return folder; }

    static constexpr int rootCount = 100;
    static constexpr int perRoot = 10;   // the root and its descendants

private:
    // Numbers are short, as hand-authored content writes them (1.25, not 1.2500000476).
    static nlohmann::json Object(const std::string& name, int index) {
        const double x = index % 50;
        const double y = (index % 10) * 0.5;
        const double z = -(index / 50);
        return {
            {"name", name},
            {"transform", {{"position", {x, y, z}}, {"rotation", {0, index % 360, 0}}, {"scale", 1}}},
            {"components",
             nlohmann::json::array({
                 {{"type", "BenchTicker"}, {"speed", 1.0 + (index % 4) * 0.25}},
                 {{"type", "BenchPayload"}, {"label", "item " + std::to_string(index)}, {"count", index},
                  {"offset", {x, 0, 1}}, {"flag", index % 2 == 0}},
             })},
        };
    }

    static nlohmann::json Document() {
        auto roots = nlohmann::json::array();
        int index = 0;
        for (int r = 0; r < rootCount; ++r) {
            const std::string base = "Root" + std::to_string(r);
            nlohmann::json root = Object(base, index++);
            // Three levels deep under the root...
            nlohmann::json mid = Object(base + "/Mid", index++);
            nlohmann::json deep = Object(base + "/Mid/Deep", index++);
            deep["children"] = nlohmann::json::array({Object(base + "/Mid/Deep/Leaf", index++)});
            mid["children"] = nlohmann::json::array({deep});
            // ...and six leaves directly below it.
            auto children = nlohmann::json::array({mid});
            for (int leaf = 0; leaf < perRoot - 4; ++leaf)
                children.push_back(Object(base + "/Leaf" + std::to_string(leaf), index++));
            root["children"] = children;
            roots.push_back(root);
        }
        return {{"objects", roots}};
    }

    std::string folder;
};

// Keeps the console log at warning level for the benchmark's lifetime.
class QuietLog {
public:
    QuietLog() { Log::SetConsoleLevel(LogLevel::Warning); }
    ~QuietLog() { Log::SetConsoleLevel(LogLevel::Info); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;
};

void BM_FrameWith1000TickingBehaviours(benchmark::State& state) {
    QuietLog quiet;
    Engine engine(SettingsOn(std::string(SNIPER_TEST_CONTENT) + "/empty"));
    constexpr int objectCount = 1000;
    for (int i = 0; i < objectCount; ++i) GameObject::Create("Ticker" + std::to_string(i)).AddComponent<BenchTicker>();
    // Warm-up: every OnBegin has run and the containers have settled.
    for (int frame = 0; frame < 5; ++frame) engine.Step();

    for (auto _ : state) engine.Step();

    state.counters["behaviours"] = objectCount;
    state.counters["objects"] = static_cast<double>(engine.ObjectCount());
}
BENCHMARK(BM_FrameWith1000TickingBehaviours)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_SceneLoad1000Objects(benchmark::State& state) {
    QuietLog quiet;
    const BigSceneFolder content(state.range(0) != 0);
    size_t loaded = 0;
    for (auto _ : state) {
        Engine engine(SettingsOn(content.Path()));
        engine.Step();   // an ordinary frame first, so the load frame carries only the load
        const auto start = std::chrono::steady_clock::now();
        SceneManager::LoadScene("Big");
        engine.Step();   // the load completes at the end of this frame
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
        loaded = engine.ObjectCount();
        // The engine's teardown (destroying 1,000 objects) is outside the timed span.
    }
    if (loaded != BigSceneFolder::rootCount * BigSceneFolder::perRoot)
        state.SkipWithError(("the scene loaded " + std::to_string(loaded) + " objects").c_str());
    state.counters["objects"] = static_cast<double>(loaded);
}
BENCHMARK(BM_SceneLoad1000Objects)->ArgName("pretty")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BootToFirstFrame(benchmark::State& state) {
    QuietLog quiet;
    size_t objects = 0;
    for (auto _ : state) {
        Engine engine(SettingsOn(SNIPER_SOURCE_ASSETS));
        if (!engine.LoadFirstScene()) {
            state.SkipWithError("the game's build list has no scenes");
            break;
        }
        engine.Step();
        objects = engine.ObjectCount();
        // The engine is destroyed here, inside the timed span.
    }
    state.counters["objects"] = static_cast<double>(objects);
}
BENCHMARK(BM_BootToFirstFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
