/*
 * Classifies a path using plain file reads, going from cheap checks to finer ones. ReadStoreHeader
 * first settles what the file system can tell (missing, wrong type, empty), then reads the
 * fixed-size header and checks the magic, the application id and, when that id is zero, the page
 * size and journal mode. Each step relies on the earlier ones having returned.
 */
#include "engine/prefs/StoreHeader.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// The layout of the database header, from SQLite's file format description.
constexpr std::size_t kHeaderBytes = 100;
constexpr char kMagic[] = "SQLite format 3";  // with its terminating zero: 16 bytes
constexpr std::size_t kPageSizeAt = 16, kWriteVersionAt = 18, kReadVersionAt = 19, kApplicationIdAt = 68;
constexpr unsigned char kRollbackMode = 1;

// Takes at most 4 bytes, most significant first: 0x10 0x00 gives 4096.
std::uint32_t BigEndian(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = v << 8 | p[i];
    return v;
}

// 0 when the field does not hold a page size SQLite accepts.
std::uint32_t PageSize(const unsigned char* header) {
    std::uint32_t size = BigEndian(header + kPageSizeAt, 2);
    // 65536 does not fit in the two-byte field, so the format stores it as 1.
    if (size == 1) size = 65536;
    // Clearing the lowest set bit leaves zero only for a power of two: 4096 & 4095 is 0, 1000 &
    // 999 is not. Zero would pass that test too, hence the separate check.
    const bool powerOfTwo = size != 0 && (size & (size - 1)) == 0;
    return powerOfTwo && size >= 512 ? size : 0;
}

StoreHeader Foreign(std::uintmax_t size, std::string reason) {
    return {StoreHeader::Kind::Foreign, size, std::move(reason)};
}

}  // namespace

StoreHeader ReadStoreHeader(const fs::path& file, std::uint32_t applicationId) {
    std::error_code ec;
    const fs::file_status status = fs::status(file, ec);
    // A missing file may be reported as an error as well; that code goes on to the check below,
    // which also tells a dangling link apart.
    if (ec && ec != std::errc::no_such_file_or_directory) return Foreign(0, "cannot be examined: " + ec.message());
    if (!fs::exists(status)) {
        // A dangling link is not a missing file: creating through it would write somewhere else.
        if (fs::is_symlink(fs::symlink_status(file, ec))) return Foreign(0, "a link to nothing");
        return {};
    }
    if (fs::is_directory(status)) return Foreign(0, "a directory, not a file");
    if (!fs::is_regular_file(status)) return Foreign(0, "not a regular file");
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return Foreign(0, "cannot be examined: " + ec.message());
    if (size == 0) return {StoreHeader::Kind::Empty, 0, {}};

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in) return Foreign(size, std::string("cannot be read: ") + std::strerror(errno));
    std::array<unsigned char, kHeaderBytes> header{};
    const std::size_t got = std::fread(header.data(), 1, header.size(), in.get());
    if (got < header.size())
        return Foreign(size, "too short for a SQLite database (" + std::to_string(size) + " bytes)");
    // The compared length includes the terminating zero, which is part of the magic.
    if (std::memcmp(header.data(), kMagic, sizeof kMagic) != 0) return Foreign(size, "not a SQLite database");

    const std::uint32_t id = BigEndian(header.data() + kApplicationIdAt, 4);
    // A matching id decides alone, whatever the page size or journal mode.
    if (id == applicationId) return {StoreHeader::Kind::Ours, size, {}};
    if (id != 0) return Foreign(size, "a SQLite database, but not a preference store");
    const std::uint32_t pageSize = PageSize(header.data());
    const bool rollbackMode = header[kWriteVersionAt] == kRollbackMode && header[kReadVersionAt] == kRollbackMode;
    // With 4096-byte pages, a 4096-byte file is Blank and an 8192-byte one Unmarked. An invalid
    // page size also falls through to Unmarked, so a damaged header is not taken for a new store.
    if (pageSize != 0 && size <= pageSize && rollbackMode) return {StoreHeader::Kind::Blank, size, {}};
    return {StoreHeader::Kind::Unmarked, size, {}};
}

}  // namespace engine
