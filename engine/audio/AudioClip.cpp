/*
 * Finds, caches and decodes sounds. Load turns a name into an asset name and keeps one clip for
 * it; Create reads only the file's header facts, such as rate and length. Samples are decoded
 * later, when Chunk is first asked for them with a real device open, and resampled copies are kept
 * beside them by pitch. The release methods drop that decoded data but leave the clip usable,
 * since the next Chunk call decodes again.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <unordered_map>

#include "engine/assets/AssetPaths.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/PitchResample.h"
#include "engine/audio/SoundFileInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// `cache` owns its clips, while `all` only watches, so a clip unloaded but still held by a source
// can have its decoded data released too.
struct ClipStore {
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> cache;  // by asset name
  std::vector<std::weak_ptr<AudioClip>> all;                          // every clip alive, cached or not
};

ClipStore& Store() {
  static ClipStore store;
  return store;
}

bool IsSoundFile(const std::filesystem::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".ogg" || ext == ".wav";
}

// "sound/click" finds the Ogg or the WAV of that name.
std::string FindAssetName(std::string_view name) {
  // A name with an extension comes back as it is, even if no such file exists, and the load error
  // then shows it. "sound/v1.5" counts as having one.
  if (AssetPaths::Exists(name) || std::filesystem::path(name).has_extension()) return std::string(name);
  for (const char* ext : {".ogg", ".wav"}) {
    std::string candidate = std::string(name) + ext;
    if (AssetPaths::Exists(candidate)) return candidate;
  }
  return std::string(name);
}

}  // namespace

void AudioClip::ChunkFree::operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }

AudioClip::~AudioClip() = default;

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view name) {
  auto& store = Store();
  if (auto it = store.cache.find(std::string(name)); it != store.cache.end()) return it->second;
  const std::string assetName = FindAssetName(name);
  // Clips are stored under the full name only, so this second look makes "sound/click" and
  // "sound/click.ogg" share one clip.
  if (auto it = store.cache.find(assetName); it != store.cache.end()) return it->second;
  auto clip = Create(assetName, AssetPaths::Resolve(assetName));
  // A broken file stays cached too, so it is reported once, not on every play.
  store.cache[assetName] = clip;
  return clip;
}

std::vector<std::shared_ptr<AudioClip>> AudioClip::LoadFolder(std::string_view folder) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  const std::string dir = AssetPaths::Resolve(folder);
  if (!dir.empty() && fs::is_directory(dir, ec))
    for (const auto& entry : fs::directory_iterator(dir, ec))
      if (entry.is_regular_file(ec) && IsSoundFile(entry.path()))
        names.push_back((fs::path(folder) / entry.path().filename()).generic_string());
  // Directory order is unspecified, so sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  std::vector<std::shared_ptr<AudioClip>> clips;
  for (const auto& n : names) clips.push_back(Load(n));
  return clips;
}

void AudioClip::Unload(std::string_view name) {
  auto& cache = Store().cache;
  if (cache.erase(std::string(name)) == 0) cache.erase(FindAssetName(name));
}

void AudioClip::UnloadAll() { Store().cache.clear(); }

// Never returns null: a failed read gives a clip with length 0 and loaded_ false, which
// AudioSource::Play ignores.
std::shared_ptr<AudioClip> AudioClip::Create(const std::string& assetName, const std::string& path) {
  std::shared_ptr<AudioClip> clip(new AudioClip());
  clip->assetName_ = assetName;
  clip->name_ = std::filesystem::path(assetName).stem().string();
  clip->path_ = path;
  auto& all = Store().all;
  std::erase_if(all, [](const std::weak_ptr<AudioClip>& w) { return w.expired(); });
  all.push_back(clip);

  SoundFileInfo info;
  if (path.empty())
    info.error = "not a valid asset name";
  else
    info = ReadSoundFileInfo(path);
  if (!info.ok) {
    Log::Error("Asset: cannot load sound '" + assetName + "': " + info.error);
    return clip;
  }
  clip->loaded_ = true;
  clip->rate_ = info.rate;
  clip->channels_ = info.channels;
  clip->frames_ = info.frames;
  clip->length_ = info.seconds();
  return clip;
}

Mix_Chunk* AudioClip::Chunk(float pitch) {
  if (!loaded_ || decodeFailed_ || AudioDevice::silent()) return nullptr;
  // Set before decoding, so a sweep cannot take a fresh chunk for one long unheard.
  heardAt_ = Time::realtimeAsDouble;
  if (!chunk_) {
    chunk_.reset(Mix_LoadWAV_RW(SDL_RWFromFile(path_.c_str(), "rb"), 1));
    if (!chunk_) {
      Log::Error("Asset: cannot load sound '" + assetName_ + "': " + Mix_GetError());
      // Stops a retry and another log line on each play; ReleaseAllChunks clears it when the real
      // device closes.
      decodeFailed_ = true;
      return nullptr;
    }
  }
  // Pitch in hundredths, 1 to 800: 1.5 becomes 150, and 1.004 becomes 100, which uses the original
  // chunk.
  const int key = static_cast<int>(std::lround(std::clamp(pitch, 0.01f, 8.0f) * 100.0f));
  if (key == 100) return chunk_.get();
  if (auto it = pitched_.find(key); it != pitched_.end()) return it->second.chunk.get();
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels)) return nullptr;
  Pitched p;
  p.data = ResampleS16(chunk_->abuf, chunk_->alen, channels, key / 100.0);
  if (p.data.empty()) return nullptr;
  // Mix_QuickLoad_RAW does not copy the samples, so `data` must live as long as `chunk`. Moving
  // the vector into the map keeps its buffer, and map nodes stay put, so the pointer returned
  // holds until ReleaseChunks.
  p.chunk.reset(Mix_QuickLoad_RAW(p.data.data(), static_cast<Uint32>(p.data.size())));
  if (!p.chunk) return nullptr;
  return pitched_.emplace(key, std::move(p)).first->second.chunk.get();
}

void AudioClip::ReleaseChunks() {
  pitched_.clear();
  chunk_.reset();
  decodeFailed_ = false;
}

// Strictly longer than the limit: a clip heard at 10.0 is kept at 12.0 and released at 12.5.
void AudioClip::ReleaseUnheardChunks(double now) {
  for (auto& w : Store().all)
    if (auto clip = w.lock(); clip && clip->chunk_ && now - clip->heardAt_ > kKeptDecodedSeconds) clip->ReleaseChunks();
}

// Has to run while the mixer is still open, since it frees mixer chunks.
void AudioClip::ReleaseAllChunks() {
  for (auto& w : Store().all)
    if (auto clip = w.lock()) clip->ReleaseChunks();
}

}  // namespace engine
