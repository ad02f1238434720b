// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The hooks that silence SDL's log and the ALSA library's error reports.
#include "platform/audio/library_messages.h"

#include <dlfcn.h>

#include "platform/sdl/sdl_library.h"

namespace quintaro {
namespace {

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}
void DropSdlMessage(void*, int, SDL_LogPriority, const char*) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

}  // namespace

void SilenceSdlMessages(const sdl::Library& sdl) {
  sdl.LogSetOutputFunction(&DropSdlMessage, nullptr);
}

void SilenceAlsaMessages() {
  // The handle is kept for the whole run: the library must stay loaded for the hook to hold,
  // and SDL loading the same library later shares it.
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&DropAlsaError);
}

}  // namespace quintaro
