// SDL2 works out the CPU's features the first time anyone asks, without a lock, marking them
// found before it has found them; a thread asking meanwhile sees none, for good. Seen without
// SSE2, SDL on x86-64 has no audio converters at all and every MP3 is unreadable (one start in
// a hundred, when the title's pictures decode while the sound device opens). So they are found
// once, before any thread that uses SDL starts.
#pragma once

namespace engine {

// Safe to call from any thread, any number of times; the first call does the work.
void settleSdlCpuFeatures();

}  // namespace engine
