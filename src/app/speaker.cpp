// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Opening the SDL2 speaker as the program's sound.
#include "app/speaker.h"

#include "platform/audio/sdl_audio.h"

namespace quintaro {

// Wraps one SdlAudio in the Sound the program uses: tones shares ownership of the device, while
// the toggle, start and stop functions hold a plain pointer, so they may be called only while a
// shared_ptr keeps it alive.
Sound OpenSpeakerAfter(Clock& clock, bool muted, std::function<void()> before_first_opening) {
  SdlAudio::Options options;
  options.before_first_opening = std::move(before_first_opening);
  std::shared_ptr<SdlAudio> audio = SdlAudio::Create(clock, muted, std::move(options));
  SdlAudio* device = audio.get();
  return Sound{audio, [device] { device->SetMuted(!device->muted()); },
               [device] { device->Start(); },
               [device](double seconds) { return device->Stop(seconds); }};
}

Sound OpenSpeaker(Clock& clock, bool muted) {
  return OpenSpeakerAfter(clock, muted, nullptr);
}

}  // namespace quintaro
