#pragma once
#include <cstddef>

namespace engine {

// SQLite's heap for the whole process, with freed blocks kept and handed out again.
//
// Debian's SQLite is built without lookaside memory (SQLITE_OMIT_LOOKASIDE), so every run of a
// prepared statement takes its cursors and record buffers from malloc and gives them back when
// it is reset: a one-row write costs about four heap allocations. Installed, this allocator
// keeps freed blocks by size class (up to a bounded amount per class) and reuses them, so a
// statement run again and again reaches the heap only while SQLite's working set grows.
// Blocks larger than kLargestPooled come from malloc each time. Thread-safe: SQLite calls it
// from every connection's thread.
class SqliteMemory {
public:
    // Installs the allocator (sqlite3_config), which SQLite allows only before it is first used
    // in the process; Prefs does it during static initialization. True when installed, by this
    // call or an earlier one.
    static bool Install();
    static bool installed();

    // Bytes a request of `size` is given (its size class); sizes above kLargestPooled round to 16.
    static std::size_t RoundUp(std::size_t size);

    // The blocks the allocator took from malloc since the start (pooled classes only).
    static std::size_t blocksFromHeap();

    static constexpr std::size_t kLargestPooled = 64 * 1024;
    // Freed blocks kept per size class: this many bytes' worth, and never fewer than kMinKept.
    static constexpr std::size_t kKeptBytesPerClass = 64 * 1024;
    static constexpr std::size_t kMinKept = 8;
};

}  // namespace engine
