/*
 * Maps the alternative a Value holds to its name: 5LL gives "long".
 */
#include "engine/interop/Value.h"

namespace engine::interop {

std::string_view ValueTypeName(const Value& value) {
    return std::visit([](const auto& v) { return ValueTypeNameOf<std::decay_t<decltype(v)>>(); }, value);
}

}  // namespace engine::interop
