// Physics query timings.
//
//   BM_NearestRaycasts1000Through200Spheres  1,000 nearest-hit ray casts through a field of
//                                            200 sphere colliders (one iteration = all 1,000)
//
// The spheres stand on a 20 x 10 grid with seeded jitter; the rays start at the field's
// near edge and fan out across it, so most of them hit and some pass between spheres.

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/loop/Engine.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void BM_NearestRaycasts1000Through200Spheres(benchmark::State& state) {
    Log::SetConsoleLevel(LogLevel::Warning);
    EngineSettings settings;
    settings.assetsFolder = std::string(SNIPER_TEST_CONTENT) + "/empty";
    Engine engine(settings);
    for (int i = 0; i < 200; ++i) {
        GameObject& object = GameObject::Create("Sphere" + std::to_string(i));
        const float x = static_cast<float>(i % 20) * 3.0f - 30.0f + Random::Range(-1.0f, 1.0f);
        const float z = static_cast<float>(i / 20) * 6.0f + 10.0f + Random::Range(-1.0f, 1.0f);
        object.transform().SetPosition({x, Random::Range(-1.0f, 1.0f), z});
        object.AddComponent<SphereCollider>().radius = Random::Range(0.4f, 1.0f);
    }
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i)
        rays.emplace_back(Vector3(Random::Range(-5.0f, 5.0f), 0.0f, 0.0f),
                          Vector3(Random::Range(-0.6f, 0.6f), Random::Range(-0.05f, 0.05f), 1.0f));
    engine.Step();

    int hits = 0;
    for (auto _ : state) {
        hits = 0;
        RaycastHit hit;
        for (const Ray& ray : rays) hits += Physics::Raycast(ray, hit, 200.0f) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = hits;
    Log::SetConsoleLevel(LogLevel::Info);
}
BENCHMARK(BM_NearestRaycasts1000Through200Spheres)->Unit(benchmark::kMillisecond);

}  // namespace
