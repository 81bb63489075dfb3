// The settings file given with --settings: laid over the shipped defaults the way the program
// does it, then every setting is read back by its dotted path, as the program's parts read them.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "platform/config/Settings.h"
#include "platform/core/Log.h"

namespace {

struct Fixture {
    GlimoraFuzz::ScratchDirectory scratch;
    std::filesystem::path file = scratch.Path() / "settings.json";
    Platform::Settings defaults;
    std::vector<std::string> paths;  // every key of the defaults, objects included, as a dotted path

    Fixture() {
        Platform::Log log;
        const std::filesystem::path shipped = scratch.Path() / "defaults.json";
        Platform::Files::WriteText(shipped, GlimoraFuzz::ShippedAsset("settings.json"));
        if (!defaults.LoadDefaults(shipped, log)) {
            std::fprintf(stderr, "fuzz: the shipped settings cannot be read\n");
            std::abort();
        }
        Collect(defaults.Values(), "");
    }
    void Collect(const Platform::Settings::Json& node, const std::string& prefix) {
        if (!node.is_object()) return;
        for (const auto& [key, value] : node.items()) {
            const std::string path = prefix.empty() ? key : prefix + "." + key;
            paths.push_back(path);
            Collect(value, path);
        }
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    {
        std::ofstream out(fixture.file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    Platform::Log log;  // no sink: the lines of thousands of runs would drown the fuzzer's own
    Platform::Settings settings = fixture.defaults;
    settings.ApplyFile(fixture.file, log);

    std::size_t seen = 0;
    for (const std::string& path : fixture.paths) {
        seen += settings.Find(path) != nullptr;
        (void)settings.GetNumber(path, 0.0);
        (void)settings.GetInt(path, 0);
        (void)settings.GetBool(path, false);
        seen += settings.GetString(path, std::string()).size();
        seen += settings.GetStringList(path).size();
    }
    (void)seen;
    return 0;
}
