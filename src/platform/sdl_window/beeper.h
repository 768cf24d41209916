#pragma once

#include <SDL_audio.h>

#include <chrono>
#include <cstdint>
#include <vector>

// A short PC-speaker beep through SDL audio. The device is opened at the first
// beep; where none opens the beeps are silently skipped. Beeping never waits:
// the tone is queued, and a beep asked for while one still sounds is dropped
// so that a held key does not pile up a long tail of tones. Between beeps the
// device is closed again, so that it does not keep playing silence.
class Beeper {
 public:
  Beeper() = default;
  Beeper(const Beeper&) = delete;
  Beeper& operator=(const Beeper&) = delete;
  ~Beeper();

  void beep();
  // Closes the device once the last beep has been heard; cheap to call often.
  void settle();

 private:
  bool open();
  // Where no sound card exists ALSA reports it on standard error before SDL
  // gives up quietly; the program's terminal should stay clean.
  void silenceAlsa();

  // Working: a device opened once; it is opened again for each run of beeps.
  enum class Audio { Untried, Working, Unavailable };
  Audio audio_ = Audio::Untried;
  bool audioStarted_ = false;
  SDL_AudioDeviceID device_ = 0;
  std::chrono::steady_clock::time_point heardBy_;
  std::vector<std::int16_t> tone_;
  void* alsa_ = nullptr;  // kept loaded while its handler is installed
};

// One beep: a square wave of `frequency` Hz lasting `milliseconds`, as signed
// 16-bit mono samples at `sampleRate`, with short ramps at both ends so the
// tone starts and stops without a click.
std::vector<std::int16_t> squareWave(int sampleRate, int frequency, int milliseconds);
