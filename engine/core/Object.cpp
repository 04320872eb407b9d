/*
 * Ties each object's lifetime to its shared Life record and numbers objects from 1.
 */
#include "engine/core/Object.h"

namespace engine {

namespace {
int nextInstanceId = 1;
}

Object::Object() : life_(std::make_shared<detail::Life>()), instanceId_(nextInstanceId++) { life_->object = this; }

Object::~Object() { life_->object = nullptr; }

}  // namespace engine
