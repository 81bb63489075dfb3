// The settings file given with --settings: laid over the shipped defaults the way the program
// does it, then every setting is read back by its dotted path, as the program's parts read them.
// The same bytes as the defaults file are read too, and the settings' own parse (linear in the
// keys) must give exactly what the library's ordered parse gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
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
    (void)settings.ApplyFile(fixture.file, log);
    Platform::Settings fromDefaults;
    (void)fromDefaults.LoadDefaults(fixture.file, log, fixture.defaults.Values());

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto ours = Platform::Settings::Parse(text, problem);
    std::optional<Platform::Settings::Json> theirs;
    try {
        theirs = Platform::Settings::Json::parse(text);
    } catch (const Platform::Settings::Json::exception&) {
    }
    if (ours.has_value() != theirs.has_value() || (ours && ours->dump() != theirs->dump())) {
        std::fprintf(stderr, "fuzz: the settings' parse and the library's differ (%s)\n", problem.c_str());
        std::abort();
    }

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
