/* The plain side of the window pacing comparison: a program linked with SDL2 alone that does
 * what a plain 60 fps SDL game loop does to show the engine's frames. It opens a window and an
 * accelerated renderer asking for vsync (as the game's window does), makes one white texture
 * per atlas page of the recording, and for SECONDS draws each recorded frame's batches again
 * (clear, one SDL_RenderGeometry per batch, present), frame after frame. After each present it
 * keeps the bound the engine keeps where presents do not wait: a GL fence per frame, waiting for
 * the one of two frames before, and each frame held to 1/60 s of the clock. Prints the frames.
 *
 *   plain_paced_loop QUADS-FILE SECONDS   (QUADS-FILE as written by bench/frame_quads.h) */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef struct __GLsync* Sync;
typedef Sync (*FenceSync)(unsigned, unsigned);
typedef unsigned (*ClientWaitSync)(Sync, unsigned, unsigned long long);
typedef void (*DeleteSync)(Sync);

typedef struct {
    int page, additive, vertexCount, indexCount;
    SDL_Vertex* vertices;
    int* indices;
} Batch;
typedef struct {
    int batchCount;
    Batch* batches;
} Frame;

static int readInt(FILE* file) {
    int value = 0;
    if (fread(&value, sizeof value, 1, file) != 1) {
        fprintf(stderr, "plain_paced_loop: the quads file is cut short\n");
        exit(1);
    }
    return value;
}

static void* readArray(FILE* file, size_t size, int count) {
    void* data = malloc(size * (size_t)(count > 0 ? count : 1));
    if (!data || fread(data, size, (size_t)count, file) != (size_t)count) {
        fprintf(stderr, "plain_paced_loop: the quads file is cut short\n");
        exit(1);
    }
    return data;
}

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s QUADS-FILE SECONDS\n", argv[0]);
        return 2;
    }
    FILE* file = fopen(argv[1], "rb");
    char magic[4];
    if (!file || fread(magic, 1, 4, file) != 4 || memcmp(magic, "TQF1", 4) != 0) {
        fprintf(stderr, "plain_paced_loop: %s is not a quads file\n", argv[1]);
        return 1;
    }
    const double seconds = atof(argv[2]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("plain", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 768,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;

    const int pageCount = readInt(file);
    SDL_Texture** pages = malloc(sizeof(SDL_Texture*) * (size_t)(pageCount > 0 ? pageCount : 1));
    for (int i = 0; i < pageCount; ++i) {
        const int w = readInt(file), h = readInt(file);
        Uint32* white = malloc((size_t)w * (size_t)h * 4);
        memset(white, 0xff, (size_t)w * (size_t)h * 4);
        pages[i] =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        SDL_UpdateTexture(pages[i], NULL, white, w * 4);
        SDL_SetTextureScaleMode(pages[i], SDL_ScaleModeLinear);
        free(white);
    }
    const int frameCount = readInt(file);
    Frame* frames = malloc(sizeof(Frame) * (size_t)(frameCount > 0 ? frameCount : 1));
    for (int f = 0; f < frameCount; ++f) {
        frames[f].batchCount = readInt(file);
        frames[f].batches = malloc(sizeof(Batch) * (size_t)(frames[f].batchCount + 1));
        for (int b = 0; b < frames[f].batchCount; ++b) {
            Batch* batch = &frames[f].batches[b];
            batch->page = readInt(file);
            batch->additive = readInt(file);
            batch->vertexCount = readInt(file);
            batch->indexCount = readInt(file);
            batch->vertices = readArray(file, sizeof(SDL_Vertex), batch->vertexCount);
            batch->indices = readArray(file, sizeof(int), batch->indexCount);
        }
    }
    fclose(file);
    if (frameCount == 0) return 1;

    /* Premultiplied alpha, as the engine draws: normal, and additive for particles. */
    const SDL_BlendMode normal = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode additive = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

    FenceSync fenceSync = (FenceSync)SDL_GL_GetProcAddress("glFenceSync");
    ClientWaitSync clientWaitSync = (ClientWaitSync)SDL_GL_GetProcAddress("glClientWaitSync");
    DeleteSync deleteSync = (DeleteSync)SDL_GL_GetProcAddress("glDeleteSync");
    const int fences = fenceSync && clientWaitSync && deleteSync;
    Sync ring[3] = {NULL, NULL, NULL};
    int next = 0;

    const Uint64 refresh = SDL_GetPerformanceFrequency() / 60;
    const Uint64 start = SDL_GetPerformanceCounter();
    const Uint64 end = start + (Uint64)(seconds * (double)SDL_GetPerformanceFrequency());
    Uint64 lastFrameEnd = start;
    long drawn = 0;
    int quit = 0;
    while (!quit && SDL_GetPerformanceCounter() < end) {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) quit = 1;
        const Frame* frame = &frames[drawn % frameCount];
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (int b = 0; b < frame->batchCount; ++b) {
            const Batch* batch = &frame->batches[b];
            SDL_Texture* texture = batch->page >= 0 ? pages[batch->page] : NULL;
            const SDL_BlendMode blend = batch->additive ? additive : normal;
            if (texture)
                SDL_SetTextureBlendMode(texture, blend);
            else
                SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, texture, batch->vertices, batch->vertexCount,
                               batch->indices, batch->indexCount);
        }
        SDL_RenderPresent(renderer);
        ++drawn;
        if (fences) {
            /* GL_SYNC_GPU_COMMANDS_COMPLETE, GL_SYNC_FLUSH_COMMANDS_BIT, a second at most. */
            ring[next] = fenceSync(0x9117, 0);
            next = (next + 1) % 3;
            if (ring[next]) {
                clientWaitSync(ring[next], 0x1, 1000000000ull);
                deleteSync(ring[next]);
                ring[next] = NULL;
            }
        }
        const Uint64 due = lastFrameEnd + refresh;
        const Uint64 now = SDL_GetPerformanceCounter();
        if (now < due) SDL_Delay((Uint32)((due - now) * 1000 / SDL_GetPerformanceFrequency()));
        lastFrameEnd = SDL_GetPerformanceCounter() > due ? SDL_GetPerformanceCounter() : due;
    }
    printf("%ld\n", drawn);
    fflush(stdout);
    return 0;
}
