/*
 * Reads and writes WAV headers byte by byte, independent of the machine's byte order. ParseWavHead
 * does the checking: it walks the chunks, collects the format and the place of the samples, then
 * refuses what it doesn't support. ParseWav calls it with the whole file as the head, while
 * ReadWavFileHead tries a short prefix first and falls back to the full file. EncodeWavPcm16
 * builds the opposite direction, a complete file in memory.
 */
#include "platform/audio/WavFile.h"

#include <cstring>
#include <system_error>

#include "platform/files/Files.h"

namespace Platform {

namespace {

// Little-endian, lowest byte first: 10 00 00 00 in hex gives 16. The caller must make sure that
// four bytes are there.
std::uint32_t Read32(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool TagIs(std::span<const std::uint8_t> b, std::size_t at, const char* tag) {
    return std::memcmp(b.data() + at, tag, 4) == 0;
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
std::optional<WavInfo> Fail(std::string* error, const char* reason) {
    if (error) *error = reason;
    return std::nullopt;
}

}  // namespace

std::optional<WavInfo> ParseWav(std::span<const std::uint8_t> bytes, std::string* error) {
    return ParseWavHead(bytes, bytes.size(), error);
}

std::optional<WavInfo> ParseWavHead(std::span<const std::uint8_t> bytes, std::size_t fileSize, std::string* error) {
    if (fileSize < bytes.size()) return Fail(error, "the head is longer than the file");
    if (bytes.size() < 12 || !TagIs(bytes, 0, "RIFF") || !TagIs(bytes, 8, "WAVE"))
        return Fail(error, "not a RIFF WAVE file");
    WavInfo info;
    bool haveFormat = false;
    int format = 0;
    std::size_t at = 12;
    // Each chunk has a 4-byte tag and a 4-byte size before its body. In a file from EncodeWavPcm16
    // the format chunk starts at 12 with its body at 20, the data chunk starts at 36, and the
    // samples start at 44.
    while (at + 8 <= bytes.size()) {
        const std::size_t size = Read32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Comparing with the remaining bytes avoids an overflow in body + size. The subtraction
        // can't wrap, since body is at most bytes.size(), which is at most fileSize.
        if (size > fileSize - body) {
            // A data chunk whose size runs past the end is a file cut short.
            return Fail(error, "a chunk runs past the end of the file");
        }
        // Only the sample data may lie beyond the head.
        if (!TagIs(bytes, at, "data") && size > bytes.size() - body)
            return Fail(error, "the head of the file does not reach its sample data");
        if (TagIs(bytes, at, "fmt ")) {
            if (size < 16) return Fail(error, "the format chunk is too short");
            format = Read16(bytes, body);
            info.channels = Read16(bytes, body + 2);
            info.sampleRate = static_cast<int>(Read32(bytes, body + 4));
            info.bitsPerSample = Read16(bytes, body + 14);
            // The extensible format keeps the actual format code in the first two bytes of its
            // sub-format field at offset 24, hence the minimum size of 26.
            if (format == 0xFFFE && size >= 26) format = Read16(bytes, body + 24);  // extensible
            haveFormat = true;
        } else if (TagIs(bytes, at, "data")) {
            if (!haveFormat) return Fail(error, "the sample data comes before the format");
            info.dataOffset = body;
            info.dataBytes = size;
            break;
        }
        // A chunk of 5 bytes is followed by one padding byte, so the next header is 6 bytes after
        // the body's start.
        at = body + size + (size & 1);  // chunks are padded to an even length
    }
    if (!haveFormat) return Fail(error, "no format chunk");
    // Offset 0 can stand for "not found", because a data body never starts before byte 20.
    if (info.dataOffset == 0)
        return Fail(error, bytes.size() < fileSize ? "the head of the file does not reach its sample data" : "no sample data");
    const bool pcm = format == 1 && (info.bitsPerSample == 8 || info.bitsPerSample == 16 ||
                                     info.bitsPerSample == 24 || info.bitsPerSample == 32);
    const bool floats = format == 3 && info.bitsPerSample == 32;
    if (!pcm && !floats) return Fail(error, "an unsupported sample format");
    // These limits also keep channels, sample width and rate above zero, which the divisions below
    // and in WavInfo depend on.
    if (info.channels < 1 || info.channels > 8) return Fail(error, "an unsupported channel count");
    if (info.sampleRate < 1000 || info.sampleRate > 384000) return Fail(error, "an unsupported sample rate");
    // Drops an incomplete last frame: 16-bit stereo has 4 bytes per frame, so 1002 data bytes
    // become 1000.
    info.dataBytes -= info.dataBytes % (static_cast<std::size_t>(info.channels) * (info.bitsPerSample / 8));
    return info;
}

std::optional<WavInfo> ReadWavFileHead(const std::filesystem::path& file, std::string& error) {
    // Far more than the format and the few chunks before the samples take in any usual file.
    constexpr std::size_t kHeadBytes = 4096;
    const auto head = Files::ReadPrefix(file, kHeadBytes, &error);
    if (!head) return std::nullopt;
    std::size_t fileSize = head->size();
    // A shorter prefix is already the whole file; only a full one leaves the real size open.
    if (fileSize == kHeadBytes) {
        std::error_code ec;
        const std::uintmax_t size = std::filesystem::file_size(file, ec);
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        fileSize = static_cast<std::size_t>(size);
    }
    const auto info = ParseWavHead(*head, fileSize, &error);
    // If the prefix covered the whole file, reading it again would give the same answer, so the
    // failure stands.
    if (info || fileSize <= kHeadBytes) return info;
    // Long metadata before the samples: the whole file, as a last resort.
    const auto bytes = Files::ReadBytes(file, &error);
    return bytes ? ParseWav(*bytes, &error) : std::nullopt;
}

std::vector<std::uint8_t> EncodeWavPcm16(std::span<const std::int16_t> samples, int sampleRate, int channels) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own tag and size field: 4 bytes for WAVE, 24 for the format
    // chunk and 8 for the data header make 36, plus the samples.
    Put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes per second, then bytes per frame: 44100 Hz stereo gives 176400 and 4.
    Put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    Put16(out, static_cast<std::uint16_t>(channels * 2));
    Put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    Put32(out, dataBytes);
    // The cast keeps the bit pattern of negative samples, so -1 is written as FF FF.
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace Platform
