// Input scripts given with --script: every line is parsed and checked before anything runs, so
// a bad line is one error and nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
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
    return 0;
}
