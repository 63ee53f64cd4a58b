#pragma once
// What a would-be store file is, judged from its size and its first 100 bytes before SQLite is
// let near it: SQLite changes a file as it opens it (plays back a journal, switches a WAL file to
// rollback mode, writes a schema into a file it thinks is empty), and none of that may happen to
// a file that is not ours or whose marks were damaged.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct StoreHeader {
    enum class Kind {
        Missing,   // no file there: a new store is made
        Empty,     // zero bytes: a new store is made
        Blank,     // a rollback-mode SQLite database of one page with no application id: new, if it
                   // holds no tables (one page has no room for any rows)
        Ours,      // a SQLite database with our application id
        Unmarked,  // a SQLite database without our id and more than one page (or in WAL mode):
                   // another program's, or a store whose first page was damaged
        Foreign,   // not a SQLite database, or one of another program; `reason` says which
    };
    Kind kind = Kind::Missing;
    std::uintmax_t size = 0;
    std::string reason;
};

/// Reads the header of `file`. Never throws; a file that cannot be read is Foreign.
StoreHeader ReadStoreHeader(const std::filesystem::path& file, std::uint32_t applicationId);

}  // namespace engine
