/*
 * Builds a complete WAV image in memory from a Sound, then writes it out in one go. WriteWave
 * opens the target before calling EncodeWave, so an unopenable path costs no encoding. Sizes are
 * computed up front, so the header needs no patching afterwards.
 */
#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

namespace Glimora::Sound {

namespace {

// Emits the low bytes first whatever the host's byte order: 0x1234 with size 2 appends 0x34, then
// 0x12.
void PutLittleEndian(std::string& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

}  // namespace

std::string EncodeWave(const Sound& sound) {
    const auto channels = static_cast<std::uint32_t>(sound.ChannelCount());
    const auto frames = static_cast<std::uint32_t>(sound.Frames());
    constexpr std::uint32_t bytesPerSample = 2;
    const std::uint32_t dataSize = frames * channels * bytesPerSample;

    std::string bytes;
    bytes.reserve(44 + dataSize);
    bytes += "RIFF";
    // This size excludes the 8 bytes of "RIFF" and the field itself, hence 36, not 44.
    PutLittleEndian(bytes, 36 + dataSize, 4);
    bytes += "WAVEfmt ";
    PutLittleEndian(bytes, 16, 4);  // size of the format block
    PutLittleEndian(bytes, 1, 2);   // integer PCM
    PutLittleEndian(bytes, channels, 2);
    PutLittleEndian(bytes, kSampleRate, 4);
    PutLittleEndian(bytes, kSampleRate * channels * bytesPerSample, 4);  // bytes per second
    PutLittleEndian(bytes, channels * bytesPerSample, 2);                // bytes per frame
    PutLittleEndian(bytes, 8 * bytesPerSample, 2);
    bytes += "data";
    PutLittleEndian(bytes, dataSize, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (const Signal& channel : sound.channels) {
            const float sample = std::clamp(channel[i], -1.f, 1.f);
            // 0.5 scales to 16383.5 and is stored as 16384; -1 gives -32767, so -32768 never
            // occurs.
            const auto value = static_cast<std::int16_t>(std::lround(sample * 32767.f));
            PutLittleEndian(bytes, static_cast<std::uint16_t>(value), 2);
        }
    return bytes;
}

std::string WriteWave(const std::filesystem::path& file, const Sound& sound) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot write " + file.string();
    const std::string bytes = EncodeWave(sound);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes buffered bytes, so a late write failure still reaches the check below.
    out.close();
    if (!out) return "cannot write " + file.string();
    return {};
}

}  // namespace Glimora::Sound
