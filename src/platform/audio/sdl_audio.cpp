// Opening the SDL2 sound device quietly and feeding its callback from the tone synthesiser.
#include "platform/audio/sdl_audio.h"

#include <SDL.h>

#include <span>

#include "platform/audio/quiet_output.h"

namespace quintaro {
namespace {

// Short buffers keep the sound close behind PlayTone. The renderer works a buffer behind the
// clock, plus a margin for callbacks that come early or late (about 11 ms in all); the device
// adds its own one or two buffers.
constexpr int kRequestedRate = 48000;
constexpr int kRequestedSamples = 256;
constexpr double kCallbackJitter = 0.006;

}  // namespace

SdlAudio::SdlAudio(Clock& clock, bool muted) : clock_(clock), muted_(muted) {}

std::unique_ptr<SdlAudio> SdlAudio::Open(Clock& clock, bool muted) {
  std::unique_ptr<SdlAudio> audio(new SdlAudio(clock, muted));
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Quintaro");
  SilenceAlsaErrors();
  QuietOutput quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return audio;

  SDL_AudioSpec want{};
  want.freq = kRequestedRate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kRequestedSamples;
  want.callback = &SdlAudio::Callback;
  want.userdata = audio.get();
  SDL_AudioSpec have{};
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(
      nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
  if (device == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return audio;
  }
  const double buffer_seconds = static_cast<double>(have.samples) / have.freq;
  audio->synth_ =
      std::make_unique<ToneSynth>(have.freq, buffer_seconds + kCallbackJitter, ToneSynth::Voice{});
  audio->synth_->SetMuted(muted);
  audio->device_ = device;
  SDL_PauseAudioDevice(device, 0);
  return audio;
}

SdlAudio::~SdlAudio() {
  if (device_ == 0) return;
  QuietOutput quiet;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Play(int hz, double start, double seconds) {
  if (synth_) synth_->Schedule(hz, start, seconds);
}

void SdlAudio::SetMuted(bool muted) {
  muted_ = muted;
  if (synth_) synth_->SetMuted(muted);
}

void SdlAudio::Callback(void* self, uint8_t* stream, int bytes) {
  auto& audio = *static_cast<SdlAudio*>(self);
  const std::span out(reinterpret_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float));
  audio.synth_->Render(out, audio.clock_.MonotonicSeconds());
}

}  // namespace quintaro
