// The RIFF WAVE container: reading the format and the sample data of a file (or of its head), writing
// 16-bit PCM.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0;  // where the sample data starts in the file
    std::size_t dataBytes = 0;

    std::size_t FrameCount() const { return dataBytes / (static_cast<std::size_t>(channels) * (bitsPerSample / 8)); }
    double Length() const { return static_cast<double>(FrameCount()) / sampleRate; }
};

// Integer PCM (8, 16, 24 or 32 bits) or 32-bit float; anything else, or a file that is cut short
// or inconsistent, gives nullopt with the reason in error.
std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
// The same from the first bytes of a file of fileSize bytes, so that a sound's length is known
// without reading its samples: the head has to reach the start of the sample data.
std::optional<WavInfo> ParseWavHead(std::span<const std::uint8_t> head, std::size_t fileSize,
                                    std::string* error = nullptr);
// The format and length of a WAV file from its head alone (a few KiB read, whatever its size).
std::optional<WavInfo> ReadWavFileHead(const std::filesystem::path& file, std::string& error);

// Interleaved samples, channels per frame.
std::vector<std::uint8_t> EncodeWavPcm16(std::span<const std::int16_t> samples, int sampleRate, int channels);

}  // namespace Platform
