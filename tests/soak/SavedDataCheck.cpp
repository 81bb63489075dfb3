/*
 * Watches two saved files, the game progress and the rate prompt state. Changed() compares each
 * file's stamp with the one kept from the previous call, and Check() copies each file aside, loads
 * the copy and tests the values in it. The two share no state, so the caller is free to choose
 * when a change leads to a check. Problems are collected as lines of text, and a bad record does
 * not stop the check of the other file.
 */
#include "soak/SavedDataCheck.h"

#include <sys/stat.h>

#include <system_error>

#include "glimora/rategame/RatePersister.h"
#include "kestrum/serialization/JsonDataSerializer.h"
#include "kestrum/word/assembling/core/ProgressData.h"
#include "kestrum/word/assembling/game/core/Constants.h"
#include "platform/core/Log.h"

namespace Glimora::Soak {

namespace {

using Kestrum::Word::Assembling::GameProgressData;

// Prints the indices as they are stored, counted from 0; the sub-level may be -1 when it comes
// from the current puzzle.
std::string Where(int s, int l, int k) {
    return "stage " + std::to_string(s) + ", level " + std::to_string(l) + ", sub-level " + std::to_string(k);
}

// Loads the record through the serializer the game saves with; its complaint, if any, is the problem.
template <class T>
std::optional<T> LoadWithGameSerializer(const std::filesystem::path& path, const char* what,
                                        std::vector<std::string>& problems) {
    // A log of its own for each load, so the error lines collected below can only come from this
    // one.
    Platform::Log log;
    Platform::MemoryLogSink lines(log);
    Kestrum::Serialization::JsonDataSerializer serializer(log);
    std::optional<T> record = serializer.Load<T>(path);
    // Errors count even when a record came back, so a load that complained and still returned
    // something is reported too.
    for (const std::string& line : lines.Lines(Platform::LogLevel::Error)) problems.push_back(std::string(what) + ": " + line);
    // No record and no error means the serializer found nothing to complain about, which is taken
    // as the file having gone.
    if (!record && lines.Count(Platform::LogLevel::Error) == 0) problems.push_back(std::string(what) + " vanished while it was read");
    return record;
}

}  // namespace

SavedDataCheck::SavedDataCheck(std::filesystem::path dataDirectory, std::filesystem::path scratchDirectory,
                               Kestrum::Word::Assembling::StagesData content)
    : m_data(std::move(dataDirectory)), m_scratch(std::move(scratchDirectory)), m_content(std::move(content)) {}

// Gives no stamp when stat fails, so a file that is not there compares equal to the empty stamp
// kept before any call. The time is joined into one number: 2 s and 5 ns become 2000000005.
std::optional<SavedDataCheck::FileStamp> SavedDataCheck::StampOf(const std::filesystem::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return std::nullopt;
    // Saves replace the file by a rename, so the inode changes even within one clock tick.
    return FileStamp{status.st_ino, static_cast<long long>(status.st_size),
                     static_cast<long long>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}

// On the first call no stamps are kept yet, so files already present count as changed and as
// saves. If both files were written since the last call, the result is a single true but two
// saves.
bool SavedDataCheck::Changed() {
    const auto progress = StampOf(m_data / Kestrum::Word::Assembling::Constants::SavedFileName);
    const auto rate = StampOf(m_data / RateGameSystem::RatePersister::kFileName);
    const bool changed = progress != m_progressStamp || rate != m_rateStamp;
    // A file that disappeared makes the result true but is not a save, hence the test that there
    // is a stamp now.
    if (progress && progress != m_progressStamp) ++m_saves;
    if (rate && rate != m_rateStamp) ++m_saves;
    m_progressStamp = progress;
    m_rateStamp = rate;
    return changed;
}

// No file gives an empty result without a problem, since nothing may have been saved yet; a file
// that cannot be copied gives an empty result and a problem.
std::optional<std::filesystem::path> SavedDataCheck::CopyOf(const char* fileName, std::vector<std::string>& problems) {
    const std::filesystem::path source = m_data / fileName;
    std::error_code ec;
    if (!std::filesystem::exists(source, ec)) return std::nullopt;
    // The error code is not looked at here: without the directory, copy_file below fails and
    // reports it.
    std::filesystem::create_directories(m_scratch, ec);
    const std::filesystem::path copy = m_scratch / fileName;
    // A copy aside from an earlier failed check would be taken for this one.
    for (const auto& entry : std::filesystem::directory_iterator(m_scratch, ec)) std::filesystem::remove(entry.path(), ec);
    if (!std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing, ec)) {
        problems.push_back(std::string(fileName) + " cannot be copied for the check: " + ec.message());
        return std::nullopt;
    }
    return copy;
}

std::vector<std::string> SavedDataCheck::Check() {
    ++m_checks;
    std::vector<std::string> problems;
    // Each copy is judged before the next one is made, because CopyOf empties the scratch
    // directory first.
    if (const auto copy = CopyOf(Kestrum::Word::Assembling::Constants::SavedFileName, problems)) {
        // Set as soon as there was a file to copy, even if its record then turns out to be
        // damaged.
        m_progressSeen = true;
        for (std::string& problem : CheckProgress(*copy)) problems.push_back(std::move(problem));
    }
    if (const auto copy = CopyOf(RateGameSystem::RatePersister::kFileName, problems))
        for (std::string& problem : CheckRateData(*copy)) problems.push_back(std::move(problem));
    return problems;
}

// Checks the shape of the tree first and the current puzzle only when the shape is right. Without
// a record, the loader's problems are returned alone.
std::vector<std::string> SavedDataCheck::CheckProgress(const std::filesystem::path& copy) {
    std::vector<std::string> problems;
    const auto loaded = LoadWithGameSerializer<GameProgressData>(copy, "saved progress", problems);
    if (!loaded) return problems;
    const GameProgressData& p = *loaded;
    if (p.Coins < 0) problems.push_back("saved progress has " + std::to_string(p.Coins) + " coins");

    // A fresh data directory: the saved tree must mirror the content exactly.
    const auto& stages = m_content.Stages;
    // Each count is compared before anything below it is indexed, and a false result stops all the
    // loops. That is what lets one index serve both the saved tree and the content.
    bool shapeOk = p.Stages.size() == stages.size();
    for (std::size_t s = 0; shapeOk && s < stages.size(); ++s) {
        shapeOk = p.Stages[s].Levels.size() == stages[s].Levels.size();
        for (std::size_t l = 0; shapeOk && l < stages[s].Levels.size(); ++l) {
            const auto& subLevels = stages[s].Levels[l].SubLevels;
            shapeOk = p.Stages[s].Levels[l].SubLevels.size() == subLevels.size();
            for (std::size_t k = 0; shapeOk && k < subLevels.size(); ++k) {
                const auto& saved = p.Stages[s].Levels[l].SubLevels[k].Words;
                shapeOk = saved.size() == subLevels[k].Words.size();
                for (std::size_t w = 0; shapeOk && w < saved.size(); ++w) {
                    shapeOk = saved[w].Word == subLevels[k].Words[w];
                    // Revealed positions are indices into the word: a word of three letters allows
                    // 0 to 2.
                    for (const int position : saved[w].Revealed)
                        if (position < 0 || position >= static_cast<int>(saved[w].Word.size())) shapeOk = false;
                }
                // The first puzzle that differs is named, and the loops then end, so at most one
                // is reported.
                if (!shapeOk)
                    problems.push_back("saved progress of " + Where(static_cast<int>(s), static_cast<int>(l), static_cast<int>(k)) +
                                       " does not mirror the level content");
            }
        }
    }
    if (!shapeOk) {
        if (problems.empty()) problems.push_back("saved progress has another tree of stages and levels than the content");
        return problems;
    }

    const int s = p.CurStage, l = p.CurLevel, k = p.CurSubLevel;
    // The order of the tests matters: s is proven good before it indexes the stages, and l before
    // it indexes the levels. With three sub-levels, k may be -1, 0, 1 or 2.
    const bool inRange = s >= 0 && s < static_cast<int>(p.Stages.size()) && l >= 0 &&
                         l < static_cast<int>(p.Stages[static_cast<std::size_t>(s)].Levels.size()) && k >= -1 &&
                         k < static_cast<int>(p.Stages[static_cast<std::size_t>(s)].Levels[static_cast<std::size_t>(l)].SubLevels.size());
    if (!inRange) {
        problems.push_back("saved current puzzle (" + Where(s, l, k) + ") is not in the progress");
    } else if (k >= 0 && !p.Stages[static_cast<std::size_t>(s)]
                                .Levels[static_cast<std::size_t>(l)]
                                .SubLevels[static_cast<std::size_t>(k)]
                                .HasUnlocked) {
        // -1 is the state before the first puzzle was ever chosen.
        problems.push_back("saved current puzzle (" + Where(s, l, k) + ") is locked");
    }
    return problems;
}

std::vector<std::string> SavedDataCheck::CheckRateData(const std::filesystem::path& copy) {
    std::vector<std::string> problems;
    const auto loaded = LoadWithGameSerializer<RateGameSystem::RatePersisterData>(copy, "saved rate prompt state", problems);
    // If nothing was loaded, the loader has already added its reason; a loaded record only has to
    // have a counter that is not negative.
    if (loaded && loaded->m_counter < 0)
        problems.push_back("saved rate prompt counter is " + std::to_string(loaded->m_counter));
    return problems;
}

}  // namespace Glimora::Soak
