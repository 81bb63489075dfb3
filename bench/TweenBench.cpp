// Cost of advancing many running move tweens by one frame, directly and through a group, and the
// heap allocations that one frame makes once everything runs (the aim is none).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "kestrum/tween/core/CTween.h"
#include "kestrum/tween/core/CTweenBase.h"
#include "kestrum/tween/core/CTweenChainer.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

using namespace Kestrum::Tween;

constexpr float kFrame = 1.0f / 60.0f;
// Long enough, and looping for ever, so no tween ends while it is measured.
constexpr float kStepSeconds = 1e6f;

TweenLerpData LongStep(const Platform::SceneObject& object) {
    const Platform::Vector2 from = object.Rect().anchoredPosition;
    return TweenLerpData(from, from + Platform::Vector2(500.0f, 300.0f), kStepSeconds, 0.0f);
}

// The same move as a tween a group can play.
class LongMove : public CTweenBase<TweenMoveData> {
public:
    explicit LongMove(Platform::SceneObject& object)
        : CTweenBase(object.Name(), TargetType::ElementRect, object, LoopData(-1)), m_element(&object) {}
    void Play() override { m_tween.Play(LongStep(*m_element), m_loop); }

private:
    Platform::SceneObject* m_element;
};

// A world whose root holds `count` children, each a UI element at its own place.
struct Scene {
    Platform::Log log;
    Platform::TextResources resources;
    Platform::Storage storage{"/nonexistent"};  // this benchmark saves nothing
    Platform::World world{log, resources, storage};
    std::vector<Platform::SceneObject*> objects;

    explicit Scene(int count) {
        Platform::SceneObject& root = world.CreateObject("Canvas");
        objects.reserve(static_cast<std::size_t>(count));
        for (int i = 0; i < count; ++i) {
            Platform::SceneObject& child = root.CreateChild("Cell" + std::to_string(i));
            child.Rect().anchoredPosition = Platform::Vector2(static_cast<float>(i % 100), static_cast<float>(i / 100));
            objects.push_back(&child);
        }
    }
};

void PerTween(benchmark::State& state, int tweens) {
    state.counters["per_tween"] = benchmark::Counter(static_cast<double>(state.iterations()) * tweens,
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TweenMoveUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene(count);
    std::vector<std::unique_ptr<CTween<TweenMoveData>>> tweens;
    tweens.reserve(static_cast<std::size_t>(count));
    for (Platform::SceneObject* object : scene.objects) {
        auto& tween = *tweens.emplace_back(std::make_unique<CTween<TweenMoveData>>(TargetType::ElementRect, *object, object->Name()));
        tween.Play(LongStep(*object), LoopData(-1));
    }
    // The first update ends each delay and gives each value record its storage (counted, which
    // also shows the counter at work); from then on it is steady.
    {
        BenchSupport::AllocationCount first;
        for (auto& tween : tweens) tween->UpdateTween(kFrame);
        state.counters["allocs_first_update"] = static_cast<double>(first.Stop());
    }
    for (auto& tween : tweens) tween->UpdateTween(kFrame);

    BenchSupport::AllocationCount allocations;
    for (auto _ : state) {
        for (auto& tween : tweens) benchmark::DoNotOptimize(tween->UpdateTween(kFrame));
    }
    allocations.Report(state);
    PerTween(state, count);
    benchmark::DoNotOptimize(scene.objects.back()->Rect().anchoredPosition);
}
BENCHMARK(BM_TweenMoveUpdate)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_TweenGroupUpdate(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Scene scene(count);
    std::vector<std::unique_ptr<LongMove>> tweens;
    CTweenChainer group(TweenerType::Simultaneous);
    for (Platform::SceneObject* object : scene.objects) {
        auto& tween = *tweens.emplace_back(std::make_unique<LongMove>(*object));
        group.Add(tween);
    }
    group.PlayExistingAll();
    for (int warm = 0; warm < 3; ++warm) group.Update(kFrame);

    BenchSupport::AllocationCount allocations;
    for (auto _ : state) benchmark::DoNotOptimize(group.Update(kFrame));
    allocations.Report(state);
    PerTween(state, count);
    if (static_cast<int>(group.Player().Count()) != count) state.SkipWithError("a tween ended while measured");
}
BENCHMARK(BM_TweenGroupUpdate)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
