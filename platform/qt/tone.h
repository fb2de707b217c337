#pragma once
// A tone on the desktop's sound system: a sine wave of the frequency for the duration on the
// default output, played to its end before the call returns (as the system's beep does).

namespace platform::qt {

// False when there is no sound system to play it on (no output device, or a program built
// without one); the caller then sounds the desktop's bell instead.
bool PlayTone(int frequencyHz, int durationMs);

}  // namespace platform::qt
