// The rate prompt's "ratedata.txt": loaded when the persisters start (a damaged file is moved
// aside and a fresh record written; one read only in part is copied aside first), counted on,
// saved, and read back as it was saved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <memory>

#include "FuzzSupport.h"
#include "glimora/rategame/RatePersister.h"
#include "glimora/rategame/RateGameTemplate.h"
#include "kestrum/serialization/GamePersisters.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static GlimoraFuzz::ScratchDirectory scratch;
    const std::filesystem::path dataDir = scratch.Fresh("data");
    {
        std::ofstream out(dataDir / RateGameSystem::RatePersister::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    Platform::Log log;  // no sink: the lines of thousands of runs would drown the fuzzer's own
    Platform::TextResources resources;
    Platform::Storage storage(dataDir);
    auto world = std::make_unique<Platform::World>(log, resources, storage);
    Platform::SceneObject& root = world->CreateObject("GamePersisters");
    auto& persisters = root.AddComponent<Kestrum::Serialization::GamePersisters>();
    RateGameSystem::RatePersister& rate = RateGameSystem::AddRatePersister(root);
    persisters.InitSystem();

    // Every file kept aside is the input as it was, and one is there whenever the load lost a value.
    const std::string_view input = GlimoraFuzz::AsText(data, size);
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        if (entry.path().extension() != ".corrupt") continue;
        ++kept;
        if (GlimoraFuzz::ReadWhole(entry.path()) != input) {
            std::fprintf(stderr, "fuzz: a rate file kept aside is not the file as it was\n");
            std::abort();
        }
    }
    RateGameSystem::RatePersisterData asWritten;
    const Platform::JsonReadResult read = Platform::FromJson(input, asWritten);
    if (read.ok && read.notes.Losses() > 0 && kept == 0) {
        std::fprintf(stderr, "fuzz: the rate file lost values without a copy kept aside\n");
        std::abort();
    }

    // A scene load counts one more, up to the limit, as the prompt does.
    if (rate.RateGameCount() < std::numeric_limits<int>::max()) rate.SetRateGameCount(rate.RateGameCount() + 1);
    persisters.SaveAll();

    const auto saved = Platform::Files::ReadText(rate.GetPath());
    const auto reread = saved ? Platform::FromJson<RateGameSystem::RatePersisterData>(*saved) : std::nullopt;
    if (!reread || !(*reread == rate.Data())) {
        std::fprintf(stderr, "fuzz: the saved rate data does not read back as it was saved\n");
        std::abort();
    }
    return 0;
}
