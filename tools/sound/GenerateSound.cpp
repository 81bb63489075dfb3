// glimora-sound: synthesises every sound effect and music loop of the game and writes the
// manifest that lists them.
//
//   glimora-sound --out AUDIO_DIR
//
// Writes AUDIO_DIR/sfx/<name>.wav, AUDIO_DIR/bgm/<name>.wav and AUDIO_DIR/sounds.json, and prints
// each clip's length, peak and loudness. Every run writes the same bytes. Problems go to standard
// error with exit code 1; bad usage is 2.
#include <cstdio>
#include <string>

#include "SoundBook.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: glimora-sound --out AUDIO_DIR [--verbose]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir;
    bool verbose = false;  // the level table, for tuning the sounds; the build stays quiet
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--verbose") {
            verbose = true;
            continue;
        }
        if (i + 1 >= argc || option != "--out") return Usage();
        outDir = argv[++i];
    }
    if (outDir.empty()) return Usage();

    std::vector<std::string> problems;
    const std::vector<Glimora::Sound::RenderedClip> clips = Glimora::Sound::WriteAllSounds(outDir, problems);
    for (const Glimora::Sound::RenderedClip& clip : clips)
        if (verbose)
            std::printf("glimora-sound: %-10s %6.3f s %8zu samples x%d  peak %6.1f dBFS  rms %6.1f dBFS\n",
                    clip.name.c_str(), clip.seconds, clip.frames, clip.channels, clip.peakDecibels, clip.rmsDecibels);
    for (const std::string& problem : problems) std::fprintf(stderr, "glimora-sound: %s\n", problem.c_str());
    return problems.empty() ? 0 : 1;
}
