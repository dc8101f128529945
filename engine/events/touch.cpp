/*
 * Converts through the director on each call, storing no result.
 */
#include "engine/events/touch.h"

#include "engine/core/director.h"

namespace engine {

Vec2 Touch::location() const {
    return Director::instance().viewToCanvas(viewLocation);
}

}  // namespace engine
