/* The other side of the start-up comparison: a program linked with SDL2 alone, as small as a
 * program that shows a frame can be. It opens a hidden window and an accelerated renderer,
 * clears and presents one frame, waits for the GPU to draw it, and prints the time since t0
 * (CLOCK_MONOTONIC, in ms, given by the spawning parent just before the spawn).
 *
 *   minimal_sdl_program T0          first frame, then prints "first-frame-ms"
 *   minimal_sdl_program --close T0  as above with a sound device open (44.1 kHz, stereo, 1024
 *                                   frames, as the game opens it); then closes the sound device,
 *                                   the renderer, the window and SDL and prints
 *                                   "ending-ms closing-ms sound-closing-ms" */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static double nowMs(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1e3 + (double)t.tv_nsec * 1e-6;
}

static void silence(void* user, Uint8* stream, int length) {
    (void)user;
    memset(stream, 0, (size_t)length);
}

int main(int argc, char** argv) {
    const int closeAll = argc == 3 && strcmp(argv[1], "--close") == 0;
    if (argc != 2 && !closeAll) {
        fprintf(stderr, "usage: %s [--close] T0\n", argv[0]);
        return 2;
    }
    const double t0 = atof(argv[argc - 1]);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (closeAll ? SDL_INIT_AUDIO : 0)) != 0) return 1;
    SDL_AudioDeviceID sound = 0;
    if (closeAll) {
        SDL_AudioSpec want;
        SDL_zero(want);
        want.freq = 44100;
        want.format = AUDIO_S16SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = silence;
        sound = SDL_OpenAudioDevice(NULL, 0, &want, NULL, 0);
        if (!sound) return 1;
        SDL_PauseAudioDevice(sound, 0);
    }
    SDL_Window* window = SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          1024, 768, SDL_WINDOW_HIDDEN);
    if (!window) return 1;
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Uint32 pixel;
    const SDL_Rect one = {0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    const double firstFrame = nowMs() - t0;
    if (!closeAll) {
        printf("%.3f\n", firstFrame);
        fflush(stdout);
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
    }
    const double ending = nowMs();
    SDL_CloseAudioDevice(sound);
    const double soundClosed = nowMs();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    printf("%.3f %.3f %.3f\n", ending - t0, nowMs() - ending, soundClosed - ending);
    fflush(stdout);
    return 0;
}
