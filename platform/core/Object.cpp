#include "platform/core/Object.h"

namespace {
int nextInstanceId = 1;
}

Object::Object() : life(std::make_shared<ObjectLife>()), instanceId(nextInstanceId++) {
    life->object = this;
}

Object::~Object() {
    life->alive = false;
    life->object = nullptr;
}
