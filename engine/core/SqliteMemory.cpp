/*
 * Gives SQLite an allocator that keeps freed blocks for reuse, in one free list per size class. A
 * header in front of each block records its class and usable size, so Release, Resize and SizeOf
 * need only the pointer. Requests above kLargestPooled bypass the lists and go straight to malloc
 * and free. One mutex guards the lists and counters, and no path here calls malloc while holding
 * it. Install() has to succeed before SQLite is initialized for any of this to be used.
 */
#include "engine/core/SqliteMemory.h"

#include <sqlite3.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// In an address-sanitizer build, touching the payload of a block that sits on a free list is
// reported, though the memory was never given back to the heap.
#define BP_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define BP_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define BP_POISON(p, n) ((void)(p), (void)(n))
#define BP_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

namespace {

// In front of every block; 16 bytes keep the payload aligned as malloc's is.
struct alignas(16) Header {
    Header* next;   // on a free list
    uint32_t cls;   // size class, or kLarge
    uint32_t size;  // usable bytes
};
// The payload starts right after the header, so this size is also the offset that HeaderOf steps
// back over.
static_assert(sizeof(Header) == 16);

constexpr uint32_t kLarge = UINT32_MAX;
// 16..128 in steps of 16, then four classes per power of two up to kLargestPooled.
constexpr int kSmallClasses = 8;
// Nine doublings, from 256 up to 65536, with four classes each: 8 + 36 = 44 classes.
constexpr int kClasses = kSmallClasses + 4 * (16 - 7);

// Smallest class that holds n bytes. For 200, p is 8, step 32 and base 128, so j is 3 and the
// class is 10, which ClassSize turns back into 128 + 3 * 32 = 224.
constexpr int ClassOf(std::size_t n) {
    if (n <= 128) return n == 0 ? 0 : static_cast<int>((n + 15) / 16) - 1;
    int p = std::bit_width(n - 1);  // 2^(p-1) < n <= 2^p
    std::size_t step = std::size_t{1} << (p - 3), base = std::size_t{1} << (p - 1);
    int j = static_cast<int>((n - base + step - 1) / step);  // 1..4
    return kSmallClasses + (p - 8) * 4 + j - 1;
}

constexpr std::size_t ClassSize(int c) {
    if (c < kSmallClasses) return 16 * static_cast<std::size_t>(c + 1);
    int p = 8 + (c - kSmallClasses) / 4, j = (c - kSmallClasses) % 4 + 1;
    return (std::size_t{1} << (p - 1)) + static_cast<std::size_t>(j) * (std::size_t{1} << (p - 3));
}
// These two tie the class count to kLargestPooled: changing one without the other stops the build
// instead of indexing past the lists.
static_assert(ClassOf(SqliteMemory::kLargestPooled) == kClasses - 1);
static_assert(ClassSize(kClasses - 1) == SqliteMemory::kLargestPooled);

// A byte budget shared out by block size, so small classes keep many blocks; the minimum covers
// classes whose blocks use up the budget quickly.
constexpr std::size_t KeptPerClass(int c) {
    std::size_t n = SqliteMemory::kKeptBytesPerClass / ClassSize(c);
    return n < SqliteMemory::kMinKept ? SqliteMemory::kMinKept : n;
}

constexpr std::size_t RoundTo16(std::size_t n) { return (n + 15) & ~std::size_t{15}; }

struct Pool {
    std::mutex mutex;
    Header* heads[kClasses] = {};
    std::size_t counts[kClasses] = {};
    std::size_t fromHeap = 0;
};
Pool pool;  // constant-initialized: usable from any static initializer
bool installedFlag = false;

Header* HeaderOf(void* p) { return static_cast<Header*>(p) - 1; }

void* Allocate(int bytes) {
    if (bytes <= 0) return nullptr;
    auto n = static_cast<std::size_t>(bytes);
    if (n > SqliteMemory::kLargestPooled) {
        std::size_t size = RoundTo16(n);
        auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
        if (!h) return nullptr;
        *h = {nullptr, kLarge, static_cast<uint32_t>(size)};
        return h + 1;
    }
    int c = ClassOf(n);
    {
        std::lock_guard lock(pool.mutex);
        if (Header* h = pool.heads[c]) {
            pool.heads[c] = h->next;
            --pool.counts[c];
            // Undoes the poisoning from Release before SQLite gets the payload back. The contents
            // are whatever the last user left.
            BP_UNPOISON(h + 1, h->size);
            return h + 1;
        }
        // Counts pooled requests that found their list empty; blocks above kLargestPooled are not
        // included.
        ++pool.fromHeap;
    }
    std::size_t size = ClassSize(c);
    auto* h = static_cast<Header*>(std::malloc(sizeof(Header) + size));
    if (!h) return nullptr;
    *h = {nullptr, static_cast<uint32_t>(c), static_cast<uint32_t>(size)};
    return h + 1;
}

void Release(void* p) {
    if (!p) return;
    Header* h = HeaderOf(p);
    if (h->cls != kLarge) {
        auto c = static_cast<int>(h->cls);
        std::lock_guard lock(pool.mutex);
        if (pool.counts[c] < KeptPerClass(c)) {
            // Only the payload is poisoned, since the list still reads and writes the header.
            BP_POISON(p, h->size);
            h->next = pool.heads[c];
            pool.heads[c] = h;
            ++pool.counts[c];
            return;
        }
    }
    // Reached by large blocks and by pooled ones whose list is full; the lock has been released by
    // now.
    std::free(h);
}

void* Resize(void* p, int bytes) {
    if (!p) return Allocate(bytes);
    if (bytes <= 0) {
        Release(p);
        return nullptr;
    }
    Header* h = HeaderOf(p);
    // Shrinking, or growing within the rounded size, keeps the block where it is: a 200-byte
    // request has 224 usable bytes.
    if (static_cast<std::size_t>(bytes) <= h->size) return p;
    void* q = Allocate(bytes);
    if (!q) return nullptr;  // SQLite keeps the old block on failure
    // Copies the whole old payload, which fits because the new block is larger than h->size here.
    std::memcpy(q, p, h->size);
    Release(p);
    return q;
}

int SizeOf(void* p) { return p ? static_cast<int>(HeaderOf(p)->size) : 0; }
// Must agree with what Allocate really hands out, so both go by the same classes: 200 answers 224,
// and 70001 answers 70016.
int Roundup(int n) { return n <= 0 ? n : static_cast<int>(SqliteMemory::RoundUp(static_cast<std::size_t>(n))); }
int Init(void*) { return SQLITE_OK; }

// Frees the blocks waiting on the lists; those still in use are on no list and are not touched.
// The heap counter keeps its total.
void Shutdown(void*) {
    std::lock_guard lock(pool.mutex);
    for (int c = 0; c < kClasses; ++c) {
        while (Header* h = pool.heads[c]) {
            pool.heads[c] = h->next;
            BP_UNPOISON(h + 1, h->size);
            std::free(h);
        }
        pool.counts[c] = 0;
    }
}

}  // namespace

bool SqliteMemory::Install() {
    if (installedFlag) return true;
    static const sqlite3_mem_methods methods{Allocate, Release, Resize, SizeOf, Roundup, Init, Shutdown, nullptr};
    // SQLite refuses this setting once it is initialized. The flag then stays false, SQLite keeps
    // its own allocator, and a later call tries again.
    installedFlag = sqlite3_config(SQLITE_CONFIG_MALLOC, &methods) == SQLITE_OK;
    return installedFlag;
}

bool SqliteMemory::installed() { return installedFlag; }

std::size_t SqliteMemory::RoundUp(std::size_t size) {
    return size > kLargestPooled ? RoundTo16(size) : ClassSize(ClassOf(size));
}

std::size_t SqliteMemory::blocksFromHeap() {
    std::lock_guard lock(pool.mutex);
    return pool.fromHeap;
}

}  // namespace engine
