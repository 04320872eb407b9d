// The benchmarks run the app's screens: the engine gets its name and asset folder as the app's
// start-up hands them over.
#include "host/AppIdentity.h"

namespace {

[[maybe_unused]] const bool identitySet = [] {
    host::UseAppIdentity();
    return true;
}();

}  // namespace
