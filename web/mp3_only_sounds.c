/* The game's sounds are all MP3 (the build checks its pack for any other). SDL_mixer reads a
 * WAV, AIFF or VOC file with readers of SDL's and its own, which it calls by name; the browser
 * build links these in their place (-Wl,--wrap), so their code stays out of the download. A file
 * of those formats is unreadable here, with an error saying so. */
#include <SDL.h>

static SDL_AudioSpec* notInThisBuild(SDL_RWops* src, int freesrc, const char* format) {
    if (freesrc && src) SDL_RWclose(src);
    SDL_SetError("%s sounds are not read in the browser build; its sounds are MP3", format);
    return NULL;
}

SDL_AudioSpec* __wrap_SDL_LoadWAV_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* spec,
                                     Uint8** buffer, Uint32* length) {
    (void)spec, (void)buffer, (void)length;
    return notInThisBuild(src, freesrc, "WAV");
}

SDL_AudioSpec* __wrap_Mix_LoadAIFF_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* spec,
                                      Uint8** buffer, Uint32* length) {
    (void)spec, (void)buffer, (void)length;
    return notInThisBuild(src, freesrc, "AIFF");
}

SDL_AudioSpec* __wrap_Mix_LoadVOC_RW(SDL_RWops* src, int freesrc, SDL_AudioSpec* spec,
                                     Uint8** buffer, Uint32* length) {
    (void)spec, (void)buffer, (void)length;
    return notInThisBuild(src, freesrc, "VOC");
}
