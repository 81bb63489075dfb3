// The soak's look at the saved files: notices a save by the files' status and loads every saved
// record through the game's own serializer, from a copy, so a damaged file is reported without
// the check moving the player's file aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "kestrum/word/assembling/core/ContentData.h"

namespace Glimora::Soak {

class SavedDataCheck {
public:
    // content: the level content the saved progress must mirror. scratch: a directory of the
    // check's own for the copies.
    SavedDataCheck(std::filesystem::path dataDirectory, std::filesystem::path scratchDirectory,
                   Kestrum::Word::Assembling::StagesData content);

    // True when a saved file was written (or appeared, or went) since the last call.
    bool Changed();
    // Loads each saved file there is and checks what it holds; the problems found, empty when sound.
    std::vector<std::string> Check();

    long long ChecksDone() const { return m_checks; }
    long long SavesSeen() const { return m_saves; }
    bool ProgressSeen() const { return m_progressSeen; }

private:
    struct FileStamp {
        ino_t inode = 0;
        long long size = -1;
        long long modifiedNanoseconds = 0;
        bool operator==(const FileStamp&) const = default;
    };
    static std::optional<FileStamp> StampOf(const std::filesystem::path& path);
    std::vector<std::string> CheckProgress(const std::filesystem::path& copy);
    std::vector<std::string> CheckRateData(const std::filesystem::path& copy);
    // A copy of the saved file in the scratch directory, or none when there is no such file.
    std::optional<std::filesystem::path> CopyOf(const char* fileName, std::vector<std::string>& problems);

    std::filesystem::path m_data;
    std::filesystem::path m_scratch;
    Kestrum::Word::Assembling::StagesData m_content;
    std::optional<FileStamp> m_progressStamp;
    std::optional<FileStamp> m_rateStamp;
    long long m_checks = 0;
    long long m_saves = 0;
    bool m_progressSeen = false;
};

}  // namespace Glimora::Soak
