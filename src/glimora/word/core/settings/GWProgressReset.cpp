#include "glimora/word/core/settings/GWProgressReset.h"

#include <chrono>

#include "kestrum/word/assembling/core/WAPersister.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/core/Log.h"
#include "platform/files/Files.h"
#include "platform/files/Storage.h"

namespace Glimora::Word {

std::string GWProgressReset::AsideName(const std::tm& localTime) {
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &localTime);
    return std::filesystem::path(Kestrum::Word::Assembling::Constants::SavedFileName).stem().string() + "-" + stamp;
}

GWProgressReset::Result GWProgressReset::Run(Kestrum::Word::Assembling::WAPersister& progress,
                                             Kestrum::Serialization::IDataSerializer& serializer,
                                             const Platform::Storage& storage, Platform::Log& log) {
    Result result;
    const auto refuse = [&](std::string why) {
        result.error = std::move(why);
        log.Error("progress is not reset: " + result.error);
        return result;
    };
    // Fresh progress that cannot be saved would come back as the old one at the next start.
    if (!storage.Writable()) return refuse("this run does not save (" + storage.ReadOnlyReason() + ")");

    const std::filesystem::path path = progress.GetPath();
    if (Platform::Files::Exists(path)) {
        // The player's local time: the name tells them when they reset.
        const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
        std::tm local{};
        localtime_r(&now, &local);
        const std::string extension = std::filesystem::path(path).extension().string();
        std::string error;
        result.keptAs = Platform::Files::MoveToFreeName(path, AsideName(local), extension, &error);
        if (!result.keptAs) return refuse(error);
    }
    if (!progress.StartAfresh(serializer)) {
        // The old progress is still the one in memory: its file goes back where it was.
        std::error_code ignored;
        if (result.keptAs) std::filesystem::rename(*result.keptAs, path, ignored);
        result.keptAs.reset();
        return refuse("the level content cannot be loaded");
    }
    result.done = true;
    log.Info(result.keptAs ? "progress is reset; the old progress is kept as " + result.keptAs->string()
                           : std::string("progress is reset; there was no progress file to keep"));
    return result;
}

}  // namespace Glimora::Word
