// The child of the crash-safety test: starts the progress store on a data directory as the game
// does, reports what it loaded, then saves changed progress over and over until it is killed.
//
//   save-loop-child DATA_DIR ASSETS_DIR
//
// Lines on stdout: "started COINS" once the saved progress is loaded, then "saved COINS" after
// each save has returned. Progress number n has n coins and the bonus words SaveLoopWords(n), so
// the parent can tell a whole record of one save from anything else.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "crash/SaveLoopRecord.h"
#include "kestrum/serialization/GamePersisters.h"
#include "kestrum/word/assembling/core/WAPersister.h"
#include "platform/core/Log.h"
#include "platform/files/Storage.h"
#include "platform/resources/TextResources.h"
#include "platform/scene/World.h"

namespace {

// Straight to the pipe: a killed child has no buffers to flush.
bool Report(const std::string& line) {
    const std::string text = line + "\n";
    return ::write(STDOUT_FILENO, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: save-loop-child DATA_DIR ASSETS_DIR\n");
        return 2;
    }
    Platform::Log log;
    const Platform::Connection console = log.AddSink(Platform::ConsoleLogSink(false));  // errors only, on stderr
    Platform::TextResources resources;
    resources.AddRoot(argv[2]);
    Platform::Storage storage(argv[1]);
    Platform::World world(log, resources, storage);

    Platform::SceneObject& root = world.CreateObject("GamePersisters");
    auto& persisters = root.AddComponent<Kestrum::Serialization::GamePersisters>();
    auto& progress = root.CreateChild("WAPersister").AddComponent<Kestrum::Word::Assembling::WAPersister>();
    persisters.InitSystem();
    if (world.QuitRequested()) return 1;  // the content was refused; the log says why
    if (!Report("started " + std::to_string(progress.Coins()))) return 1;

    // The parent ends this with SIGKILL; a parent that died closes the pipe and the write fails.
    for (int n = progress.Coins() + 1;; ++n) {
        progress.SetCoins(n);
        progress.Stages()[0].Levels[0].SubLevels[0].ExtraWords.Words = SaveLoop::Words(n);
        persisters.SaveAll();
        if (!Report("saved " + std::to_string(n))) return 0;
    }
}
