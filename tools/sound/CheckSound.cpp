// glimora-sound-check: checks the generated sounds against their manifest with sox.
//
//   glimora-sound-check AUDIO_DIR
//
// Prints each clip's figures, then each problem on a line, and exits 1 when there is any.
#include <cstdio>

#include "SoundCheck.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glimora-sound-check AUDIO_DIR\n");
        return 2;
    }
    std::vector<std::string> report;
    const std::vector<std::string> problems = Glimora::Sound::CheckSounds(argv[1], report);
    for (const std::string& line : report) std::printf("%s\n", line.c_str());
    for (const std::string& problem : problems) std::printf("problem: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
