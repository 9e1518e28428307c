/*
 * Reads a picture's pixel size or a sound's length from a file's raw bytes. Each public function
 * recognises the format by its signature, then reads fields at fixed offsets or walks from one
 * segment to the next. Bounds are checked before the fields are read, and a header that is
 * unrecognised or cut short yields an empty optional.
 */
#include "platform/base/media_header.h"

#include <algorithm>
#include <cstdint>

namespace gorvane {
namespace {

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t value = 0;
    // Without the unsigned cast, a byte of 0x80 or more could sign-extend over the higher bits.
    // 0x01 0x90 gives 400.
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

std::uint32_t LittleEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

Vec2 SizeAt(std::string_view bytes, std::size_t widthAt, std::size_t heightAt, std::size_t length) {
    return {static_cast<float>(BigEndian(bytes, widthAt, length)),
            static_cast<float>(BigEndian(bytes, heightAt, length))};
}

bool IsJpegFrameMarker(std::uint32_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<Vec2> JpegSize(std::string_view bytes) {
    constexpr std::uint32_t kPadding = 0xFF;
    for (std::size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
        const std::uint32_t marker = BigEndian(bytes, at + 1, 1);
        if (IsJpegFrameMarker(marker)) return SizeAt(bytes, at + 7, at + 5, 2);
        // A segment's length counts its own two bytes but not the marker's: length 16 at offset 2
        // leads to offset 20. A second 0xFF is fill, passed one byte at a time.
        at += marker == kPadding ? 1 : 2 + BigEndian(bytes, at + 2, 2);
    }
    return std::nullopt;
}

/// A RIFF file's length: its samples' bytes over the bytes a second its format declares. A file written as it was
/// recorded may declare more samples than it holds, up to 4 GiB: only those it holds are counted, as only they play.
std::optional<float> WaveLength(std::string_view bytes) {
    std::uint32_t bytesPerSecond = 0;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view chunk = bytes.substr(at, 4);
        const std::uint32_t size = LittleEndian(bytes, at + 4);
        if (chunk == "fmt " && size >= 16 && at + 20 <= bytes.size()) bytesPerSecond = LittleEndian(bytes, at + 16);
        if (chunk == "data") {
            if (bytesPerSecond == 0) return {};
            const std::size_t held = std::min<std::size_t>(size, bytes.size() - at - 8);
            return static_cast<float>(static_cast<double>(held) / bytesPerSecond);
        }
        // An odd chunk is followed by a pad byte that its size leaves out: size 5 moves on by 8 +
        // 5 + 1 = 14.
        at += 8 + std::size_t{size} + (size & 1);
    }
    return {};
}

}  // namespace

std::optional<Vec2> PictureSizeFromHeader(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return JpegSize(bytes);
    // 24 bytes reach the end of the height: signature 8, chunk length 4, name 4, width 4, height
    // 4.
    const bool png = bytes.size() >= 24 && bytes.starts_with("\x89PNG\r\n\x1A\n") && bytes.substr(12, 4) == "IHDR";
    return png ? std::optional(SizeAt(bytes, 16, 20, 4)) : std::nullopt;
}

std::optional<float> SoundLengthFromHeader(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.starts_with("RIFF") && bytes.substr(8, 4) == "WAVE") return WaveLength(bytes);
    const std::size_t header = bytes.find("\x01vorbis");
    const std::size_t lastPage = bytes.rfind("OggS");
    // Both reads below end within these 16 bytes. 441000 samples at 44100 a second give 10
    // seconds.
    if (header == bytes.npos || lastPage == bytes.npos || std::max(header, lastPage) + 16 > bytes.size()) return {};
    const std::uint32_t samplesPerSecond = LittleEndian(bytes, header + 12);
    const std::uint32_t samples = LittleEndian(bytes, lastPage + 6);
    if (samplesPerSecond == 0) return {};
    return static_cast<float>(samples) / static_cast<float>(samplesPerSecond);
}

}  // namespace gorvane
