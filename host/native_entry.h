// The game's entry hook: what every host calls, through the host session, to create the game.
// Android's glue and a JVM reach it through the game library; the desktop runner, the browser,
// the tests and the benchmarks call it directly.
#pragma once

// Called once per start of the game, with the JNI environment inside a JVM (null elsewhere):
// creates the game's application object, replacing any earlier one. Inside a JVM the director's
// host becomes that JVM's host class, so the game's host calls reach the activity.
extern "C" void tidyrooms_native_init(void* jniEnv);

// Every host's launch, before the entry hook: the game's process-wide flags as at the process's
// first load (a process that ran the game before keeps them otherwise).
void resetGameToFirstLoad();
// Called once per start of the game before the platform opens, the files' folders set: the
// pictures of the game's first screen start decoding on the job pool while the window and the
// renderer open, so its first frame waits for none of them.
extern "C" void tidyrooms_native_prepare(void);
