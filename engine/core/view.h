// The window the game draws into, as the director sees it: a name and a size in pixels.
#pragma once

#include <string>

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

namespace engine {

class View : public RefCounted {
public:
    static Ref<View> create(std::string name, Size frame = {1024, 768}) {
        return makeRef<View>(std::move(name), frame);
    }
    View(std::string name, Size frame) : name_(std::move(name)), frame_(frame) {}
    const std::string& name() const { return name_; }
    Size frameSize() const { return frame_; }
    void setFrameSize(Size s) { frame_ = s; }

private:
    std::string name_;
    Size frame_;
};

}  // namespace engine
