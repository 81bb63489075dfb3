// Cost of one frame's update walk over a scene of many objects with one trivial component each.
#include <benchmark/benchmark.h>

#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

struct Counter : Platform::ComponentOf<Counter> {
    void Update(float dt) override { elapsed += dt; }
    float elapsed = 0;
};

// A canvas with rows of ten elements, the shape of a real screen.
void BuildScene(Platform::World& world, int objects) {
    Platform::SceneObject& canvas = world.CreateObject("Canvas");
    Platform::SceneObject* row = nullptr;
    for (int i = 0; i < objects; ++i) {
        if (i % 10 == 0) row = &canvas.CreateChild("Row");
        row->CreateChild("Cell").AddComponent<Counter>();
    }
}

void BM_UpdateSceneFrame(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    Platform::Log log;
    Platform::TextResources resources;
    Platform::Storage storage("/nonexistent");  // this benchmark saves nothing
    Platform::World world(log, resources, storage);
    BuildScene(world, objects);
    world.Tick(1.0f / 60.0f);  // starts everything
    for (auto _ : state) world.Tick(1.0f / 60.0f);
    // Seconds per object per frame (printed in ns).
    state.counters["per_object"] = benchmark::Counter(static_cast<double>(state.iterations()) * objects,
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UpdateSceneFrame)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
