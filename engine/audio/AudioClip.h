#pragma once
// A sound loaded by asset name ("sound/click.ogg"; WAV or Ogg), shared by
// every source that plays it. Clips are cached by name: loading the same name
// again returns the same clip until it is unloaded.
//
// The length is read from the file itself, so it is exact and the same with
// the real and the silent device. With the real device a clip is decoded
// when it starts playing (a short effect in well under a millisecond, a
// narration in a few), and its decoded sound goes again once nothing has
// played it for a while: decoded, a second of sound is 176 KB, and the
// scenes name far more narrations than they speak. Music streams instead.
// A missing or broken file is logged as "Asset: cannot load sound 'NAME':
// reason" and gives a clip of length 0 that plays nothing.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct Mix_Chunk;

namespace engine {

class AudioClip {
 public:
  // `name` may leave out the extension: "sound/click" finds click.ogg or click.wav.
  static std::shared_ptr<AudioClip> Load(std::string_view name);
  // Every WAV and Ogg file directly in an asset folder, sorted by file name
  // (narrations: "Narrations/en"). A missing folder gives none.
  static std::vector<std::shared_ptr<AudioClip>> LoadFolder(std::string_view folder);
  // Drops a clip from the cache; sources still holding it keep it alive.
  static void Unload(std::string_view name);
  static void UnloadAll();

  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;
  ~AudioClip();

  // File name without folder or extension: "sound/click.ogg" is "click".
  const std::string& name() const { return name_; }
  // The asset name it was loaded by, and the file it resolved to.
  const std::string& assetName() const { return assetName_; }
  const std::string& path() const { return path_; }
  double length() const { return length_; }  // seconds
  int frequency() const { return rate_; }
  int channels() const { return channels_; }
  long long samples() const { return frames_; }  // sample frames
  bool loaded() const { return loaded_; }        // false for the silent stand-in of a broken file

  // Real device only. The decoded sound, resampled for `pitch` (playback
  // rate); null when the mixer is closed or cannot decode the file.
  Mix_Chunk* Chunk(float pitch);
  // Frees decoded data; the device does this before it closes.
  static void ReleaseAllChunks();
  // A clip's decoded sound goes once nothing has played it for this long
  // (real time).
  static constexpr double kKeptDecodedSeconds = 2.0;
  // Clips this long or longer, played at pitch 1, stream from their file
  // through the mixer's one stream while it is free (see MixerChannels).
  static constexpr double kStreamedSeconds = 8.0;
  // The device marks every clip a source plays or holds paused, at the end
  // of each frame, and then lets the decoded sound of clips not heard for
  // kKeptDecodedSeconds go.
  void MarkHeard(double now) { heardAt_ = now; }
  static void ReleaseUnheardChunks(double now);
  bool decoded() const { return chunk_ != nullptr; }

 private:
  struct ChunkFree {
    void operator()(Mix_Chunk* c) const;
  };
  using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkFree>;
  struct Pitched {
    std::vector<unsigned char> data;
    ChunkPtr chunk;
  };

  AudioClip() = default;
  static std::shared_ptr<AudioClip> Create(const std::string& assetName, const std::string& path);
  void ReleaseChunks();

  std::string name_, assetName_, path_;
  double length_ = 0;
  int rate_ = 0, channels_ = 0;
  long long frames_ = 0;
  bool loaded_ = false;
  bool decodeFailed_ = false;
  double heardAt_ = 0;  // realtime of the last frame a source played it
  ChunkPtr chunk_;
  std::map<int, Pitched> pitched_;  // by pitch in hundredths
};

}  // namespace engine
