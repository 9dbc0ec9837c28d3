/*
 * Keeps the list of playing and paused sources and drives them from a runtime's frame. Attach adds
 * two hooks: Advance moves the sources on at the input stage, and Sync passes their state to the
 * mixer at the end of the frame, when the device is not silent. Sources enter the list through
 * Track and leave through Untrack. All of it shares the one DeviceState returned by D().
 */
#include "engine/audio/AudioDevice.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerChannels.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct DeviceState {
  bool open = false;
  bool silent = true;
  Runtime* runtime = nullptr;
  // Lives inside the runtime's hooks: once it expires, that runtime is gone
  // and `runtime` must not be touched.
  std::weak_ptr<int> hookToken;
  int advanceHook = 0, syncHook = 0;
  double lastRealtime = 0;
  double lastUnheardSweep = 0;
  std::vector<Handle<AudioSource>> sources;  // playing or paused
};

DeviceState& D() {
  static DeviceState d;
  return d;
}

bool Attached() { return D().open && !D().hookToken.expired(); }

std::vector<AudioSource*> LiveSources() {
  auto& d = D();
  std::erase_if(d.sources, [](const Handle<AudioSource>& h) { return !h; });
  std::vector<AudioSource*> out;
  for (auto& h : d.sources) out.push_back(h.get());
  return out;
}

}  // namespace

// Sources are visited through this class, which they befriend.
struct AudioDeviceFrame {
  static void Advance() {
    auto& d = D();
    const double now = Time::realtimeAsDouble;
    const double dt = std::max(0.0, now - d.lastRealtime);
    // Updated even while the listener is paused, so a five-second pause is not added to every
    // position on resuming.
    d.lastRealtime = now;
    if (AudioListener::pause) return;
    auto live = LiveSources();
    // Advancing a source can finish it, which edits d.sources through Untrack. The loop therefore
    // runs over its own handles and checks each one just before use.
    std::vector<Handle<AudioSource>> handles(live.begin(), live.end());
    for (auto& h : handles)
      if (AudioSource* s = h.get()) s->Advance(dt);
  }
  static void Sync() {
    auto live = LiveSources();
    std::vector<Handle<AudioSource>> handles(live.begin(), live.end());
    for (auto& h : handles)
      if (AudioSource* s = h.get()) s->Sync();
    // What is heard keeps its decoded sound; clips nothing played for a
    // while let theirs go (looked at once a second).
    const double now = Time::realtimeAsDouble;
    // Marking comes before the sweep below, or a clip still playing or paused could lose its
    // samples.
    for (auto& h : handles)
      if (AudioSource* s = h.get(); s && s->playing_) s->playing_->MarkHeard(now);
    auto& d = D();
    if (now - d.lastUnheardSweep >= 1.0) {
      d.lastUnheardSweep = now;
      AudioClip::ReleaseUnheardChunks(now);
    }
  }
  static void StopAll() {
    auto live = LiveSources();
    std::vector<Handle<AudioSource>> handles(live.begin(), live.end());
    for (auto& h : handles)
      if (AudioSource* s = h.get()) s->Stop();
    D().sources.clear();
  }
};

namespace {

// Both hooks hold the token and DeviceState only watches it, so it expires when the hooks are
// destroyed. Resetting lastRealtime keeps time from before the attach out of the first step.
void Attach(Runtime& rt) {
  auto& d = D();
  auto token = std::make_shared<int>(0);
  d.hookToken = token;
  d.runtime = &rt;
  d.lastRealtime = Time::realtimeAsDouble;
  d.advanceHook = rt.AddHook(FrameStage::Input, [token] { AudioDeviceFrame::Advance(); });
  d.syncHook = rt.AddHook(FrameStage::EndOfFrame, [token] {
    if (!D().silent) AudioDeviceFrame::Sync();
  });
}

void Detach() {
  auto& d = D();
  // An expired token means `runtime` may dangle, so the hooks are removed only while it is alive.
  if (!d.hookToken.expired() && d.runtime) {
    d.runtime->RemoveHook(d.advanceHook);
    d.runtime->RemoveHook(d.syncHook);
  }
  d.hookToken.reset();
  d.runtime = nullptr;
}

}  // namespace

bool AudioDevice::Open(Runtime& rt, bool silent) {
  Close();
  auto& d = D();
  // Stays true when silence was requested; only a real device that failed to open makes it false.
  bool asked = true;
  if (!silent) {
    std::string error;
    if (MixerChannels::Open(error)) {
      d.silent = false;
    } else {
      Log::Warning("Audio: cannot open a sound device (" + error + "); playing silently");
      asked = false;
    }
  }
  d.open = true;
  Attach(rt);
  return asked;
}

void AudioDevice::Close() {
  auto& d = D();
  if (!d.open) return;
  // The order matters: sources halt their voices and the clips free their chunks while the mixer
  // is still open, and the mixer closes last.
  AudioDeviceFrame::StopAll();
  Detach();
  if (!d.silent) {
    AudioClip::ReleaseAllChunks();
    MixerChannels::Close();
  }
  d.silent = true;
  d.open = false;
}

bool AudioDevice::isOpen() { return D().open; }

bool AudioDevice::silent() { return D().silent; }

void AudioDevice::Track(AudioSource& source) {
  auto& d = D();
  // With no device open this opens the silent one. If the device outlived its runtime, it keeps
  // its mode, drops the old sources and joins the current runtime. Without a current runtime the
  // source is merely listed.
  if (!Attached()) {
    Runtime* rt = Runtime::TryCurrent();
    if (!d.open && rt) {
      Log::Info("Audio: no device was opened; using the silent device");
      Open(*rt, true);
    } else if (d.open && rt) {
      // The runtime we joined has ended; sources of the new one need its frames.
      Detach();
      d.sources.clear();
      Attach(*rt);
    }
  }
  // A source listed twice would be advanced twice a frame.
  for (auto& h : d.sources)
    if (h.get() == &source) return;
  d.sources.emplace_back(source);
}

void AudioDevice::Untrack(AudioSource& source) {
  std::erase_if(D().sources, [&source](const Handle<AudioSource>& h) { return !h || h.get() == &source; });
}

}  // namespace engine
