#pragma once
#include <cstdint>

namespace alloc {

// Heap allocations made by the calling thread since it started, counted by the allocator this
// library installs in the program that links it (malloc, calloc and realloc; under
// AddressSanitizer, which owns malloc, operator new instead). Other threads (a server, curl's
// resolver) keep their own counts, so a frame's figure is the frame's own.
struct Counts {
    uint64_t allocations = 0;
    uint64_t bytes = 0;
};
Counts ThisThread();

// The allocations of the calling thread between construction and `Read()`.
class Scope {
public:
    Scope() : start_(ThisThread()) {}
    Counts Read() const {
        Counts now = ThisThread();
        return {now.allocations - start_.allocations, now.bytes - start_.bytes};
    }

private:
    Counts start_;
};

}  // namespace alloc
