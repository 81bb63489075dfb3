// Input scripts given with --script: every line is parsed and checked before anything runs, so
// a bad line is one error and nothing else. The bytes are read back from a file too, through the
// reader the program uses, which must give what parsing them directly gives.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <variant>

#include "FuzzSupport.h"
#include "app/ScriptPlayer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = Glimora::App::ScriptPlayer::Parse(GlimoraFuzz::AsText(data, size), "fuzz.script");
    if (const auto* error = std::get_if<Glimora::App::ScriptError>(&parsed)) {
        // The message is one line that names the file and the line.
        if (error->message.rfind("fuzz.script:", 0) != 0) {
            std::fprintf(stderr, "fuzz: a script error that does not name its place: %s\n", error->message.c_str());
            std::abort();
        }
    }

    static const GlimoraFuzz::ScratchDirectory scratch;
    const std::filesystem::path file = scratch.Path() / "fuzz.script";
    if (!Platform::Files::WriteText(file, GlimoraFuzz::AsText(data, size))) std::abort();
    const auto loaded = Glimora::App::ScriptPlayer::Load(file);
    const auto direct = Glimora::App::ScriptPlayer::Parse(GlimoraFuzz::AsText(data, size), file.string());
    const auto* loadError = std::get_if<Glimora::App::ScriptError>(&loaded);
    const auto* directError = std::get_if<Glimora::App::ScriptError>(&direct);
    if ((loadError == nullptr) != (directError == nullptr) || (loadError && loadError->message != directError->message)) {
        std::fprintf(stderr, "fuzz: the script read from a file differs from its text: %s\n",
                     loadError ? loadError->message.c_str() : directError->message.c_str());
        std::abort();
    }
    return 0;
}
