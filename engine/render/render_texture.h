// Draws a node tree offscreen and saves it as a PNG that keeps alpha, upright.
#pragma once

#include <string>

#include "engine/core/node.h"

namespace engine {

class RenderTexture : public Node {
public:
    static Ref<RenderTexture> create(Timeline& timeline, int width, int height);
    RenderTexture(Timeline& timeline, int width, int height);
    ~RenderTexture() override;

    // Clears to transparent and starts drawing into the texture.
    void begin();
    // Draws root and everything under it, as the screen would.
    void visit(const Node& root);
    void end();
    // Saves what was drawn; replaces an earlier file. False (and a log line) on failure, for
    // example when no renderer exists.
    bool saveToPng(const std::string& path) const;

private:
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
