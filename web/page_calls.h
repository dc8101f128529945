// What the page calls in the game between frames: the game goes to the background while the
// device is held upright (the page shows its "turn your device" picture over it) and comes
// back when it is turned, as an Android activity pauses and resumes. The calls go through the
// host session, which passes a repeat on only once and restarts the clock on the way back.
// The loader says when the rooms' files, downloaded behind the title, are in.
#pragma once
