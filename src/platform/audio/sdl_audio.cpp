// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Opening and closing the SDL2 sound device on a thread of its own, and feeding its callback
// from the tone synthesiser.
#include "platform/audio/sdl_audio.h"

#include <algorithm>
#include <chrono>
#include <span>
#include <string>
#include <utility>

#include "platform/audio/band_limited_step.h"
#include "platform/audio/library_messages.h"
#include "platform/sdl/sdl_library.h"

namespace quintaro {
namespace {

// Short buffers keep the sound close behind PlayTone, long enough ones ride out a busy machine
// without a break in a tone. The renderer works a buffer behind the clock, plus a margin for
// callbacks that come early or late (about 17 ms in all); the device adds its own one or two
// buffers.
constexpr int kRate = 48000;
constexpr int kRequestedSamples = 512;
constexpr double kCallbackJitter = 0.006;

double RenderDelay(int samples) {
  return static_cast<double>(samples) / kRate + kCallbackJitter;
}

}  // namespace

SdlAudio::SdlAudio(Clock& clock, bool muted, Options options)
    : clock_(clock),
      options_(std::move(options)),
      synth_(kRate, RenderDelay(kRequestedSamples), ToneSynth::Voice{}),
      muted_(muted),
      last_end_(clock.MonotonicSeconds()) {
  synth_.SetMuted(muted);
}

std::unique_ptr<SdlAudio> SdlAudio::Create(Clock& clock, bool muted, Options options) {
  return std::unique_ptr<SdlAudio>(new SdlAudio(clock, muted, std::move(options)));
}

std::unique_ptr<SdlAudio> SdlAudio::Open(Clock& clock, bool muted, Options options) {
  std::unique_ptr<SdlAudio> audio = Create(clock, muted, std::move(options));
  audio->Start();
  return audio;
}

std::unique_ptr<SdlAudio> SdlAudio::Open(Clock& clock, bool muted) {
  return Open(clock, muted, Options{});
}

void SdlAudio::Start() {
  std::lock_guard lock(mutex_);
  started_ = true;
}

// With the lock held. The thread is made here, for the first tone, so that nothing of the sound
// runs before it is needed.
void SdlAudio::WantDevice() {
  if (stopping_) return;
  wanted_ = true;
  if (started_ && !keeper_.joinable()) keeper_ = std::thread([this] { Keep(); });
  changed_.notify_all();
}

bool SdlAudio::Stop(double seconds) {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
    if (!keeper_.joinable()) return true;
    changed_.notify_all();
    if (!changed_.wait_for(lock, std::chrono::duration<double>(seconds),
                           [this] { return ended_; })) {
      return false;
    }
  }
  keeper_.join();
  return true;
}

SdlAudio::~SdlAudio() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    if (!keeper_.joinable()) return;
  }
  changed_.notify_all();
  keeper_.join();
}

void SdlAudio::Play(int hz, double start, double seconds) {
  std::lock_guard lock(mutex_);
  if (tried_ && !found_) return;
  // Muted and closed, the tone would only wait in the queue: it is dropped, its time still kept
  // by the console.
  if (muted_ && !open_) return;
  if (!synth_.Schedule(hz, start, seconds)) return;
  last_end_ = std::max(last_end_, start + seconds);
  if (!open_ && !wanted_) WantDevice();
}

void SdlAudio::SetMuted(bool muted) {
  std::lock_guard lock(mutex_);
  muted_ = muted;
  synth_.SetMuted(muted);
}

bool SdlAudio::muted() const {
  std::lock_guard lock(mutex_);
  return muted_;
}

bool SdlAudio::WaitForDevice() {
  std::unique_lock lock(mutex_);
  if (!tried_ && !wanted_) WantDevice();
  changed_.wait(lock, [this] { return tried_; });
  return found_;
}

bool SdlAudio::device_open() const {
  std::lock_guard lock(mutex_);
  return open_;
}

// The opening thread: opens the device when a tone waits for it, and closes it once the grace
// after the last tone has passed, so that nothing runs while the game is silent.
void SdlAudio::Keep() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return stopping_ || wanted_; });
  if (!stopping_) {
    lock.unlock();
    // Nothing is said of why: the game plays on silent.
    const Result<void> loaded = LoadLibraries();
    lock.lock();
    if (loaded) {
      KeepDevice(lock);
    } else {
      tried_ = true;  // no SDL: silent for the whole run
      changed_.notify_all();
    }
  }
  ended_ = true;
  changed_.notify_all();
}

void SdlAudio::KeepDevice(std::unique_lock<std::mutex>& lock) {
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || wanted_; });
    if (stopping_) break;
    lock.unlock();
    const Result<void> opened = OpenDevice();
    lock.lock();
    if (!tried_) {
      tried_ = true;
      found_ = opened.ok();
      changed_.notify_all();
    }
    wanted_ = false;
    if (!opened) {
      synth_.Discard();
      if (!found_) break;  // no device at all: silent for the whole run
      continue;            // tried again at the next tone
    }
    open_ = true;
    changed_.notify_all();
    while (!stopping_) {
      const double left = last_end_ + options_.grace_seconds - clock_.MonotonicSeconds();
      if (left <= 0) break;
      changed_.wait_for(lock, std::chrono::duration<double>(left));
    }
    open_ = false;
    lock.unlock();
    CloseDevice();
    lock.lock();
    changed_.notify_all();
  }
}

// Done here, beside the game, when the first tone asks for the device: SDL loaded, its hints and
// hooks set before its audio starts, the step table built rather than in the first callback,
// and the ALSA hook's symbols bound.
Result<void> SdlAudio::LoadLibraries() {
  const Result<const sdl::Library*> library = sdl::Load();
  if (!library) return Failure{library.error()};
  sdl_ = *library;
  sdl_->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl_->SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quintaro");
  SilenceSdlMessages(*sdl_);
  BandLimitedStep::Get();
  SilenceAlsaMessages();
  if (options_.before_first_opening) options_.before_first_opening();
  return {};
}

Result<void> SdlAudio::OpenDevice() {
  if (sdl_->InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return Failure{std::string("cannot start the sound: ") + sdl_->GetError()};
  }
  SDL_AudioSpec want{};
  want.freq = kRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kRequestedSamples;
  want.callback = &SdlAudio::Callback;
  want.userdata = this;
  SDL_AudioSpec have{};
  device_ = sdl_->OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device_ == 0) {
    Failure failure{std::string("cannot open the sound device: ") + sdl_->GetError()};
    sdl_->QuitSubSystem(SDL_INIT_AUDIO);
    return failure;
  }
  synth_.SetDelay(RenderDelay(have.samples));
  synth_.Restart();
  sdl_->PauseAudioDevice(device_, 0);
  return {};
}

// The whole audio subsystem goes with the device: some drivers keep a thread polling for new
// devices for as long as it is up.
void SdlAudio::CloseDevice() {
  sdl_->CloseAudioDevice(device_);
  device_ = 0;
  sdl_->QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
  audio.synth_.Render(out, audio.clock_.MonotonicSeconds());
}

}  // namespace quintaro
