// The speaker through SDL2 audio: renders the console's tone timeline on the sound device.
#pragma once

#include <cstdint>
#include <memory>

#include "console/devices.h"
#include "platform/audio/tone_synth.h"

namespace quintaro {

class SdlAudio final : public ToneSink {
 public:
  // Opens the default sound device. Never fails and never prints: without a device (a server,
  // an SSH session, no SDL audio driver) the result is a silent sink. Call it before the terminal
  // is taken over; `clock` must tell the same monotonic time as the console's and outlive the sink.
  static std::unique_ptr<SdlAudio> Open(Clock& clock, bool muted);
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Hands the tone to the audio thread and returns at once.
  void Play(int hz, double start, double seconds) override;
  // At any moment (the F12 key); tones keep their timing while muted.
  void SetMuted(bool muted);
  bool muted() const { return muted_; }

  bool has_device() const { return device_ != 0; }
  int sample_rate() const { return synth_ ? synth_->sample_rate() : 0; }

 private:
  SdlAudio(Clock& clock, bool muted);
  static void Callback(void* self, uint8_t* stream, int bytes);

  Clock& clock_;
  bool muted_;
  std::unique_ptr<ToneSynth> synth_;  // only with a device
  uint32_t device_ = 0;
};

}  // namespace quintaro
