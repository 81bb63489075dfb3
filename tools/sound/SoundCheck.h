// Checks the generated audio folder against its manifest, reading every file with sox so that
// the verdict comes from an independent decoder rather than from our own writer.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Glimora::Sound {

// One clip as the manifest lists it.
struct ManifestClip {
    std::string name, folder, file;
    int channels = 1;
    double seconds = 0;
    std::size_t samples = 0;  // per channel
};

// What `sox FILE -n stat` reports (amplitudes at full scale 1).
struct SoxStat {
    std::size_t samplesRead = 0;  // over all channels
    double lengthSeconds = 0;
    double maximum = 0, minimum = 0, rms = 0;
};

// What `sox --i FILE` reports.
struct SoxInfo {
    int channels = 0;
    int sampleRate = 0;
    int precisionBits = 0;
    std::string encoding;
};

std::optional<SoxStat> ParseSoxStat(const std::string& text);
std::optional<SoxInfo> ParseSoxInfo(const std::string& text);

// Peaks must stay below -1 dBFS.
constexpr double kClipLimit = 0.891;
// A clip that peaks under -20 dBFS has gone (nearly) silent: the quietest clip, mastered with the
// mix's headroom, peaks near -12 dBFS.
constexpr double kQuietLimit = 0.1;
// Music loops last this long.
constexpr double kShortestMusic = 20, kLongestMusic = 40;

// What is wrong with one clip as sox reads it, one line each; nothing when it is clean.
std::vector<std::string> JudgeClip(const ManifestClip& clip, const SoxInfo& info, const SoxStat& stat);

struct ToolRun {
    bool started = false;
    int exitCode = -1;
    std::string output;   // standard output and error together
    std::string failure;  // why it could not be started
};

// Runs a program found on PATH with these arguments (no shell in between), and waits for it.
ToolRun RunTool(const std::string& program, const std::vector<std::string>& arguments);

// Every clip the manifest in `audioDir` lists, checked. Problems come back one per line;
// `report` gets one line of figures per clip that could be read.
std::vector<std::string> CheckSounds(const std::filesystem::path& audioDir, std::vector<std::string>& report);

}  // namespace Glimora::Sound
