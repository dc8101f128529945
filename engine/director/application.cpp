/*
 * Records the newest Application as the current one; destroying an older one leaves that record
 * alone.
 */
#include "engine/director/application.h"

namespace engine {

namespace {
Application* gCurrent = nullptr;
}

Application::Application() {
    gCurrent = this;
}
Application::~Application() {
    if (gCurrent == this) gCurrent = nullptr;
}
Application* Application::current() {
    return gCurrent;
}

}  // namespace engine
