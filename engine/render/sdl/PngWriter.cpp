/*
 * The picture is built completely in memory before the file is touched: the rows are filtered into
 * one buffer, that buffer is compressed as a single zlib stream, and the stream is wrapped in the
 * chunks a PNG needs. Only then is the file opened and written in one go, so a failed compression
 * leaves an older file of that name as it was.
 */
#include "engine/render/sdl/PngWriter.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <memory>
#include <vector>

namespace engine {

namespace {

// Big-endian, as PNG stores its numbers: 0x01020304 goes out as the bytes 1, 2, 3, 4.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// A chunk: length, type, data, and the CRC of type and data.
void Chunk(std::vector<uint8_t>& out, const char (&type)[5], const uint8_t* data, std::size_t size) {
    Put32(out, static_cast<uint32_t>(size));
    // An index rather than a pointer, as the inserts below may move the vector's memory.
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data, data + size);
    // The four extra bytes are the type; the length field stays out of the CRC.
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(size + 4));
    Put32(out, static_cast<uint32_t>(crc));
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const uint32_t* pixels, int width, int height, int pitch,
              std::string& error) {
    // Each row: filter "Sub" (the difference from the pixel on the left), which suits flat
    // areas of colour and costs one subtraction a byte.
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4 + 1;
    std::vector<uint8_t> raw(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        // `pitch` is in bytes and may be larger than width * 4, so the step to a row is made on a
        // byte pointer.
        const auto* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(pixels) +
                                                            static_cast<std::ptrdiff_t>(y) * pitch);
        uint8_t* out = raw.data() + rowBytes * static_cast<std::size_t>(y);
        *out++ = 1;
        // Starts at zero in every row, so the first pixel is stored as it is.
        std::array<uint8_t, 4> left{};
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const std::array<uint8_t, 4> rgba{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                              static_cast<uint8_t>(p), static_cast<uint8_t>(p >> 24)};
            // The difference wraps at 256, and a reader adds it back the same way: 10 after 20 is
            // stored as 246, and 20 + 246 wraps to 10.
            for (int c = 0; c < 4; ++c) *out++ = static_cast<uint8_t>(rgba[c] - left[c]);
            left = rgba;
        }
    }
    // Goes in as the room for the worst case and comes back from compress2 as the bytes really
    // used; `packed` itself keeps its full size.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), Z_BEST_SPEED) != Z_OK) {
        error = "cannot compress the picture for " + file.string();
        return false;
    }

    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::vector<uint8_t> header;
    Put32(header, static_cast<uint32_t>(width));
    Put32(header, static_cast<uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", header.data(), header.size());
    Chunk(png, "IDAT", packed.data(), packedSize);
    Chunk(png, "IEND", nullptr, 0);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.c_str(), "wb"), &std::fclose);
    // The flush brings out a write error, such as a full disk, while it can still be reported; the
    // result of the closing fclose is not seen.
    if (!f || std::fwrite(png.data(), 1, png.size(), f.get()) != png.size() || std::fflush(f.get()) != 0) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
