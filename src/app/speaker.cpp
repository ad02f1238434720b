// Opening the SDL2 speaker as the program's sound.
#include "app/speaker.h"

#include "platform/audio/sdl_audio.h"

namespace quintaro {

Sound OpenSpeaker(Clock& clock, bool muted) {
  std::shared_ptr<SdlAudio> audio = SdlAudio::Open(clock, muted);
  SdlAudio* device = audio.get();
  return Sound{audio, [device] { device->SetMuted(!device->muted()); }};
}

}  // namespace quintaro
