#pragma once
// The sound output. Real: SDL_mixer at 44100 Hz stereo with 32 channels (more
// are added when all are busy). Silent: no output at all, used headless or when
// no device opens; sources still run their clips on the engine clock, so
// "is playing", positions and clip lengths behave exactly as with sound.
//
// Sources advance by real (unscaled) time at the start of every frame, so a
// sound started during frame N has played one frame's worth by the Update of
// frame N+1, and a clip of length L played at pitch 1 stops on the first frame
// at which L seconds have passed. With the real device the mixer decides when a
// sound ends; what sources ask of it is applied at the end of each frame.
//
// A source that plays before the device is opened opens the silent device on
// the current runtime.

namespace engine {

class Runtime;
class AudioSource;

class AudioDevice {
 public:
  // Joins `rt`'s frame. `silent` skips the mixer. Returns false when the real
  // device was asked for but could not open (logged; the silent device then
  // runs instead, so the game goes on the same).
  static bool Open(Runtime& rt, bool silent);
  // Stops every source and closes the mixer. Harmless when closed.
  static void Close();
  static bool isOpen();
  // True with the silent device, and while closed.
  static bool silent();

 private:
  friend class AudioSource;
  static void Track(AudioSource& source);
  static void Untrack(AudioSource& source);
};

}  // namespace engine
