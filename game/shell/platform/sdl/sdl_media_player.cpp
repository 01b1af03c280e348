#include "game/shell/platform/sdl/sdl_media_player.h"

#include <atomic>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/shell/platform/midi_length.h"

namespace quarrion::platform {
namespace {

// Set by the mixer's audio thread when music ends; the hook takes no argument, so the one
// player of the program shares this flag with it.
std::atomic<bool> trackEnded{false};

void OnMusicFinished() { trackEnded.store(true); }

}  // namespace

std::optional<std::filesystem::path> FindSoundFont(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& path : candidates) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}

std::vector<std::filesystem::path> DefaultSoundFonts() {
  return {"/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/default-GM.sf2",
          "/usr/share/sounds/sf2/TimGM6mb.sf2"};
}

SdlMediaPlayer::~SdlMediaPlayer() {
  if (audible_) Mix_HookMusicFinished(nullptr);
  Halt();
  for (auto& [path, loaded] : loaded_) Mix_FreeMusic(loaded.music);
}

void SdlMediaPlayer::StartSounding() {
  audible_ = true;
  Mix_HookMusicFinished(OnMusicFinished);
}

void SdlMediaPlayer::Halt() {
  if (audible_) Mix_HaltMusic();
  started_ = false;
  trackEnded.store(false);  // halting calls the hook too: that was no end of a track
}

bool SdlMediaPlayer::Open() {
  Halt();
  music_ = nullptr;
  mode_ = MediaMode::kNotReady;
  std::ifstream in(fileName_, std::ios::binary);
  if (!in) return false;
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  lengthMs_ = MidiLengthMs(bytes);
  if (audible_) {
    music_ = Load(std::move(bytes));
    if (music_ == nullptr) return false;
  }
  playedMs_ = 0;
  mode_ = MediaMode::kStopped;
  return true;
}

// Making a synthesizer for a track costs about 0.1 s (FluidSynth reads the soundfont for each),
// and the game opens its tracks again and again: a file opened before with the same bytes takes
// the music made then. Each synthesizer holds its own copy of the soundfont (about 9 MB), so
// only the tracks opened last are kept: the menu's and the current level's.
Mix_Music* SdlMediaPlayer::Load(std::vector<std::uint8_t> bytes) {
  Loaded& loaded = loaded_[fileName_];
  loaded.lastUse = ++uses_;
  if (loaded.music != nullptr && loaded.bytes == bytes) return loaded.music;
  if (loaded.music != nullptr) Mix_FreeMusic(loaded.music);
  ForgetOldTracks();
  loaded.bytes = std::move(bytes);
  // The music reads from the kept bytes, so what plays is what was compared.
  loaded.music = Mix_LoadMUS_RW(SDL_RWFromConstMem(loaded.bytes.data(), static_cast<int>(loaded.bytes.size())), 1);
  if (loaded.music == nullptr) {
    loaded_.erase(fileName_);
    return nullptr;
  }
  return loaded.music;
}

// Called while nothing plays (Open halts first), so no freed track is in the mixer's hands.
void SdlMediaPlayer::ForgetOldTracks() {
  while (loaded_.size() > kKeptTracks) {
    auto oldest = loaded_.end();
    for (auto it = loaded_.begin(); it != loaded_.end(); ++it) {
      if (it->first != fileName_ && (oldest == loaded_.end() || it->second.lastUse < oldest->second.lastUse)) {
        oldest = it;
      }
    }
    if (oldest == loaded_.end()) return;
    if (oldest->second.music != nullptr) Mix_FreeMusic(oldest->second.music);
    loaded_.erase(oldest);
  }
}

std::int64_t SdlMediaPlayer::PlayedMs() const {
  return playedMs_ + (mode_ == MediaMode::kPlaying ? clock_.TickCount() - playingSince_ : 0);
}

bool SdlMediaPlayer::AtEnd() const {
  if (mode_ != MediaMode::kPlaying) return false;
  if (lengthMs_) return static_cast<double>(PlayedMs()) >= *lengthMs_;
  return trackEnded.load() && Mix_PlayingMusic() == 0;
}

void SdlMediaPlayer::Play() {
  if (mode_ == MediaMode::kNotReady || mode_ == MediaMode::kPlaying) return;
  if (audible_) {
    if (started_) {
      Mix_ResumeMusic();
    } else {
      Mix_PlayMusic(music_, 0);  // cuts what still rings of the previous play
      trackEnded.store(false);
    }
  }
  if (!started_) playedMs_ = 0;
  started_ = true;
  playingSince_ = clock_.TickCount();
  mode_ = MediaMode::kPlaying;
}

// Stop keeps the position (the mixer pauses), as the player's stop does; the next Play goes on
// from there, and Open starts the next track from its beginning.
void SdlMediaPlayer::Stop() {
  if (mode_ == MediaMode::kNotReady) return;
  if (audible_ && started_) Mix_PauseMusic();
  playedMs_ = PlayedMs();
  mode_ = MediaMode::kStopped;
}

void SdlMediaPlayer::Pause() {
  if (mode_ != MediaMode::kPlaying) return;
  if (audible_) Mix_PauseMusic();
  playedMs_ = PlayedMs();
  mode_ = MediaMode::kPaused;
}

void SdlMediaPlayer::DeliverNotify() {
  if (!AtEnd()) return;
  trackEnded.store(false);
  // At its end: the next Play starts from the beginning. The last notes may ring on meanwhile.
  started_ = false;
  playedMs_ = 0;
  mode_ = MediaMode::kStopped;
  if (notify_ && onNotify_) onNotify_();
}

}  // namespace quarrion::platform
