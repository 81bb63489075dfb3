// Sound requests on a busy pool of effect players: what one request costs, and that it makes no
// heap allocation (a request takes a free player and sets its delay timer in place); and the first
// play of a shipped effect on the sound card's mixer, which reads and decodes its file then.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "kestrum/audio/AudioSystem.h"
#include "kestrum/audio/AudioSystemTemplate.h"
#include "kestrum/audio/SfxManager.h"
#include "kestrum/core/KesEngine.h"
#include "platform/audio/WavFile.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"
#include "platform/host/sdl/MixerAudioDevice.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A world whose engine has the audio system with a pool of eight players and one short clip.
struct AudioWorld {
    std::filesystem::path directory = std::filesystem::temp_directory_path() / "glimora-audio-bench";
    Platform::Log log;
    Platform::TextResources resources{{directory}};
    Platform::Storage storage{directory / "data"};
    std::unique_ptr<Platform::World> world = std::make_unique<Platform::World>(log, resources, storage);
    Kestrum::Audio::SfxManager* sfx = nullptr;

    AudioWorld() {
        std::vector<std::int16_t> samples(4410, 0);  // 0.1 s
        Platform::Files::WriteBytes(directory / "audio/sfx/pop.wav", Platform::EncodeWavPcm16(samples, 44100, 1));
        Kestrum::Audio::AudioSystemSetup setup;
        setup.m_effectPlayers = 8;
        const Platform::ObjectTemplate system = Kestrum::Audio::BuildAudioSystem(setup);
        world->RegisterScene("Bench", [system](Platform::World& w) {
            w.CreateObject("Engine").AddComponent<Kestrum::Core::KesEngine>().m_systemTemplates = {system};
        });
        world->LoadScene("Bench");
        world->ProcessPendingLoad();
        sfx = Kestrum::Core::KesEngine::Instance()->GetSystem<Kestrum::Audio::AudioSystem>()->GetManager<Kestrum::Audio::SfxManager>();
        sfx->SetVolume(1.0f);
    }
    ~AudioWorld() {
        world.reset();
        std::error_code ec;
        std::filesystem::remove_all(directory, ec);
    }
};

// 10,000 requests per iteration, one per frame, on a pool of 8: most find a free player, some a
// full pool.
void SoundRequests(benchmark::State& state) {
    AudioWorld audio;
    for (int i = 0; i < 100; ++i) {  // every player and every clip path warmed up once
        audio.sfx->PlaySound("pop", 1, 0.0f, false, nullptr);
        audio.world->Tick(kFrame);
    }
    constexpr int kRequests = 10000;
    BenchSupport::AllocationCount allocations;
    for (auto _ : state) {
        for (int i = 0; i < kRequests; ++i) {
            audio.sfx->PlaySound("pop", 1, 0.0f, false, nullptr);
            audio.world->Tick(kFrame);
        }
    }
    const long long total = allocations.Stop();
    state.counters["allocs_per_request"] =
        static_cast<double>(total) / static_cast<double>(state.iterations() * kRequests);
    state.SetItemsProcessed(state.iterations() * kRequests);
}
BENCHMARK(SoundRequests)->Unit(benchmark::kMillisecond);

// What the lazy read adds to the frame of an effect's first play (the first tap's "button", and
// "ending", the largest): each iteration opens the clip afresh (its head only, as at start-up) and
// times its first Play, which reads and decodes the file; on SDL's dummy output when no sound
// card is set.
void FirstPlayOfAnEffect(benchmark::State& state, const char* name) {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    Platform::Log log;
    std::string error;
    auto device = Platform::MixerAudioDevice::Open(log, error);
    if (!device) return state.SkipWithError(("no mixer: " + error).c_str());
    const std::filesystem::path file =
        std::filesystem::path(GLIMORA_BENCH_ASSETS_DIR) / "audio/sfx" / (std::string(name) + ".wav");
    auto source = device->CreateSource();
    for (auto _ : state) {
        Platform::AudioClipPtr clip = device->OpenClip(name, file, Platform::ClipUse::Effect, error);
        if (!clip) return state.SkipWithError(error.c_str());
        source->SetClip(clip);
        const auto started = std::chrono::steady_clock::now();
        source->Play();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
        if (!source->IsPlaying()) return state.SkipWithError("the effect did not play");
        source->SetClip(nullptr);
    }
}
BENCHMARK_CAPTURE(FirstPlayOfAnEffect, button, "button")->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(FirstPlayOfAnEffect, ending, "ending")->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
