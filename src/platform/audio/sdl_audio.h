// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The speaker through SDL2 audio: renders the console's tone timeline on the sound device, which
// is opened beside the game and kept open only while tones sound. SDL itself is loaded on the
// sound's thread when the first tone asks for the device: never while the sound is off.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "console/devices.h"
#include "console/result.h"
#include "platform/audio/tone_synth.h"

namespace quintaro {
namespace sdl {
struct Library;
}

class SdlAudio final : public ToneSink {
 public:
  struct Options {
    // How long the device stays open after the end of the last tone.
    double grace_seconds = kToneDeviceGraceSeconds;
    // Runs on the opening thread before SDL's audio is first started (a test's gate).
    std::function<void()> before_first_opening;
  };

  // The sink, touching no sound library yet; `clock` must tell the same monotonic time as the
  // console's and outlive the sink.
  static std::unique_ptr<SdlAudio> Create(Clock& clock, bool muted, Options options);
  // Lets the sound's thread start when the first tone asks for the device: it loads SDL and
  // opens the default sound device beside the game. Returns at once; never fails and never
  // prints: without a device (a server, an SSH session, no SDL audio driver, no SDL) the sink
  // stays silent. Called once the front end is up, which may use SDL itself.
  void Start();
  // Create and Start.
  static std::unique_ptr<SdlAudio> Open(Clock& clock, bool muted, Options options);
  static std::unique_ptr<SdlAudio> Open(Clock& clock, bool muted);
  // Ends the sound thread, closing the device, and waits for it at most `seconds`. False when it
  // is still held up inside the sound library (a sound server that stopped answering): it is
  // then left running, and the process must end without destroying the sink.
  bool Stop(double seconds);
  // Stops the thread, waiting for it as long as it takes: the program stops it first, within
  // a bound.
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Hands the tone to the audio thread, opening the device again if it was closed, and returns
  // at once. A tone asked for while the device opens keeps its place on the timeline.
  void Play(int hz, double start, double seconds) override;
  // At any moment (the F12 key); tones keep their timing while muted.
  void SetMuted(bool muted);
  bool muted() const;

  // Asks for the device and waits for the first opening to succeed or fail: whether there is a
  // sound device.
  bool WaitForDevice();
  bool device_open() const;  // at this moment
  int sample_rate() const { return synth_.sample_rate(); }

 private:
  SdlAudio(Clock& clock, bool muted, Options options);
  static void Callback(void* self, uint8_t* stream, int bytes);
  void Keep();
  void KeepDevice(std::unique_lock<std::mutex>& lock);
  void WantDevice();
  Result<void> LoadLibraries();
  Result<void> OpenDevice();
  void CloseDevice();

  Clock& clock_;
  const Options options_;
  ToneSynth synth_;
  const sdl::Library* sdl_ = nullptr;  // the opening thread's
  uint32_t device_ = 0;                // the opening thread's

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool muted_;
  bool started_ = false;  // Start has let the thread be made
  bool stopping_ = false;
  bool wanted_ = false;  // a tone waits for the device
  bool open_ = false;    // the device is open
  bool ended_ = false;   // the thread has closed everything and is about to return
  bool tried_ = false;   // the first opening has come to an end
  bool found_ = false;   // ... and found a device
  double last_end_ = 0;  // when the last tone asked for ends
  std::thread keeper_;
};

}  // namespace quintaro
