#include "platform/sdl_window/beeper.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>

#include "platform/pc_beep.h"

namespace {

constexpr int kSampleRate = 48000;
// A quarter of full scale: clearly audible without being harsh.
constexpr int kAmplitude = 8000;
// Beyond the tone itself, time for the device's buffers to play it out.
constexpr std::chrono::milliseconds kPlayOut{250};

// ALSA's error handler, which by default prints to standard error.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

std::vector<std::int16_t> squareWave(int sampleRate, int frequency, int milliseconds) {
  const int count = sampleRate * milliseconds / 1000;
  const int ramp = std::max(1, static_cast<int>(sampleRate * pc_beep::kRamp.count() / 1000));
  std::vector<std::int16_t> samples(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // The sample's position in its period, in halves: the first half is high.
    const bool high = (static_cast<long long>(i) * frequency * 2 / sampleRate) % 2 == 0;
    const int envelope = std::min({ramp, i + 1, count - i});
    const int level = (high ? kAmplitude : -kAmplitude) * envelope / ramp;
    samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(level);
  }
  return samples;
}

Beeper::~Beeper() {
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  if (alsa_ != nullptr) dlclose(alsa_);
}

void Beeper::silenceAlsa() {
  alsa_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (alsa_ == nullptr) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa_, "snd_lib_error_set_handler"))) set(ignoreAlsaError);
}

bool Beeper::open() {
  if (audio_ == Audio::Unavailable) return false;
  if (audio_ == Audio::Untried) {
    audio_ = Audio::Unavailable;
    silenceAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    audioStarted_ = true;
    tone_ = squareWave(kSampleRate, pc_beep::kFrequency, static_cast<int>(pc_beep::kLength.count()));
  }
  if (device_ != 0) return true;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device_ == 0) {
    // Nothing would be heard; the subsystem's device watch need not run.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    audioStarted_ = false;
    audio_ = Audio::Unavailable;
    return false;
  }
  audio_ = Audio::Working;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Beeper::beep() {
  if (!open()) return;
  if (SDL_GetQueuedAudioSize(device_) > 0) return;
  SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
  heardBy_ = std::chrono::steady_clock::now() + pc_beep::kLength + kPlayOut;
}

void Beeper::settle() {
  if (device_ == 0 || std::chrono::steady_clock::now() < heardBy_ || SDL_GetQueuedAudioSize(device_) > 0) return;
  SDL_CloseAudioDevice(device_);
  device_ = 0;
}
