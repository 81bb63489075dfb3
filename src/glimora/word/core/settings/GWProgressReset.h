// "Reset progress" on the settings screen: the progress file is moved aside under a name that says
// what it is and when it was set aside (never deleted, never over an older one), and the game goes
// on with fresh progress, as on a first install. The other saved files stay as they are.
#pragma once

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

namespace Kestrum::Serialization {
class IDataSerializer;
}
namespace Kestrum::Word::Assembling {
class WAPersister;
}
namespace Platform {
class Log;
class Storage;
}  // namespace Platform

namespace Glimora::Word {

class GWProgressReset {
public:
    struct Result {
        bool done = false;
        // Where the old progress file now is; none when there was none (or on failure).
        std::optional<std::filesystem::path> keptAs;
        // Why nothing changed; empty when done.
        std::string error;
    };

    // The name the progress file is moved to, without its extension, for a reset at this local
    // time: "wadata-2026-12-25-183000".
    static std::string AsideName(const std::tm& localTime);

    // Moves the progress file aside and starts the progress afresh; on failure the file and the
    // progress stay as they were. Both outcomes are one log line.
    static Result Run(Kestrum::Word::Assembling::WAPersister& progress, Kestrum::Serialization::IDataSerializer& serializer,
                      const Platform::Storage& storage, Platform::Log& log);
};

}  // namespace Glimora::Word
