// glimora-word: parses the command line and runs the game.
#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "platform/os/MemoryPolicy.h"

namespace {

// A write to a pipe whose reader has gone (the log piped into head, say) fails instead of ending
// the program with its progress unsaved. A handler rather than SIG_IGN, so that the programs the
// game starts get the default back.
void OnBrokenPipe(int) {}

}  // namespace

int main(int argc, char** argv) {
    std::signal(SIGPIPE, OnBrokenPipe);
    Platform::ReturnLargeBlocksToTheSystem();
    // The log goes out a line at a time even into a pipe or a file, so whoever reads it (a
    // terminal's pager, a launcher, a benchmark) hears of the first frame when it is shown.
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto parsed = Glimora::App::ParseCommandLine(args);
    if (const auto* error = std::get_if<Glimora::App::CommandLineError>(&parsed)) {
        std::fprintf(stderr, "glimora-word: %s\n", error->message.c_str());
        return 2;
    }
    const auto& options = std::get<Glimora::App::CommandLine>(parsed);
    if (options.help) {
        std::fputs(Glimora::App::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("glimora-word %s\n", GLIMORA_VERSION);
        return 0;
    }
    // The frame's own calls are guarded; this is for whatever else a broken machine may throw
    // (memory running out), which would otherwise end in an abort without a word.
    try {
        Glimora::App::Application app(options);
        return app.Run();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "glimora-word: the game stopped: %s\n", e.what());
        return 1;
    }
}
