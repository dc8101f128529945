// The quads the engine drew, frame by frame, for plain SDL to draw again exactly: each frame's
// batches as the renderer sends them (one page or none, one blend mode, the engine's own
// vertices and indices). Kept in memory for a benchmark that replays them in its own process,
// or written to a file for a plain program that replays them in another (plain_paced_loop.c
// reads the same layout: "TQF1", pages as width and height, then each frame's batches, every
// number a 32-bit integer in the machine's order, vertices as SDL_Vertex).
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/pictures/picture.h"
#include "engine/scene/draw_list.h"

namespace bench {

static_assert(sizeof(engine::DrawVertex) == sizeof(SDL_Vertex), "the engine's vertex is SDL's");

struct RecordedBatch {
    int page = -1;  // index into FrameQuads::pages, -1 for plain colour
    bool additive = false;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;  // into this batch's vertices
};
using RecordedFrame = std::vector<RecordedBatch>;

struct FrameQuads {
    struct Page {
        const engine::Picture* texture;
        int width, height;
    };
    std::vector<Page> pages;
    std::vector<RecordedFrame> frames;

    int pageOf(const engine::Picture* texture) {
        if (!texture) return -1;
        for (size_t i = 0; i < pages.size(); ++i)
            if (pages[i].texture == texture) return static_cast<int>(i);
        pages.push_back({texture, texture->width(), texture->height()});
        return static_cast<int>(pages.size()) - 1;
    }

    // The list as the renderer draws it, each batch's vertices from its lowest index on.
    void record(const engine::DrawList& list) {
        RecordedFrame& frame = frames.emplace_back();
        const auto& vertices = list.vertices();
        const auto& indices = list.indices();
        for (const engine::DrawBatch& batch : list.batches()) {
            if (batch.indexCount == 0) continue;
            RecordedBatch& out = frame.emplace_back();
            out.page = pageOf(batch.picture);
            out.additive = batch.blend == engine::BlendMode::Additive;
            int lowest = indices[static_cast<size_t>(batch.firstIndex)], highest = lowest;
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i) {
                lowest = std::min(lowest, indices[static_cast<size_t>(i)]);
                highest = std::max(highest, indices[static_cast<size_t>(i)]);
            }
            const auto* first = reinterpret_cast<const SDL_Vertex*>(&vertices[lowest]);
            out.vertices.assign(first, first + (highest - lowest + 1));
            for (int i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; ++i)
                out.indices.push_back(indices[static_cast<size_t>(i)] - lowest);
        }
    }

    size_t quads() const {
        size_t n = 0;
        for (const RecordedFrame& frame : frames)
            for (const RecordedBatch& batch : frame) n += batch.indices.size() / 6;
        return n;
    }

    bool write(const std::string& path) const {
        FILE* file = std::fopen(path.c_str(), "wb");
        if (!file) return false;
        auto put = [&](int32_t value) { std::fwrite(&value, sizeof value, 1, file); };
        std::fwrite("TQF1", 1, 4, file);
        put(static_cast<int32_t>(pages.size()));
        for (const Page& page : pages) put(page.width), put(page.height);
        put(static_cast<int32_t>(frames.size()));
        for (const RecordedFrame& frame : frames) {
            put(static_cast<int32_t>(frame.size()));
            for (const RecordedBatch& batch : frame) {
                put(batch.page), put(batch.additive ? 1 : 0);
                put(static_cast<int32_t>(batch.vertices.size()));
                put(static_cast<int32_t>(batch.indices.size()));
                std::fwrite(batch.vertices.data(), sizeof(SDL_Vertex), batch.vertices.size(), file);
                std::fwrite(batch.indices.data(), sizeof(int), batch.indices.size(), file);
            }
        }
        return std::fclose(file) == 0;
    }
};

}  // namespace bench
