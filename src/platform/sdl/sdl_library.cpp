// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Loading SDL2 with dlopen and filling the table of its functions.
#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

namespace quintaro::sdl {
namespace {

// Opens the library by its soname, resolves each listed function through one macro expansion,
// checks the major version, and keeps the outcome, table or failure, in a function-local static
// that every caller shares.
constexpr char kSoname[] = "libSDL2-2.0.so.0";

Result<Library> LoadLibrary() {
  void* const handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    return Failure{std::string("the SDL2 library (") + kSoname + ") cannot be loaded"};
  }
  // The handle is kept: SDL is never unloaded.
  Library library;
  bool complete = true;
#define QUINTARO_SDL_RESOLVE(name)                                                      \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "SDL_" #name)); \
  complete = complete && library.name != nullptr;
  QUINTARO_SDL_FUNCTIONS(QUINTARO_SDL_RESOLVE)
#undef QUINTARO_SDL_RESOLVE
  if (!complete) return Failure{std::string(kSoname) + " lacks functions of SDL 2"};
  // GetVersion is itself one of the resolved pointers, so it is called only once the table is
  // known to be complete.
  SDL_version version{};
  library.GetVersion(&version);
  if (version.major != SDL_MAJOR_VERSION) {
    return Failure{std::string(kSoname) + " is SDL " + std::to_string(version.major) +
                   ", not SDL " + std::to_string(SDL_MAJOR_VERSION)};
  }
  return library;
}

}  // namespace

Result<const Library*> Load() {
  // Concurrent first calls wait for a single load; a failure is kept too, so later calls return
  // the same error without trying again.
  static const Result<Library> loaded = LoadLibrary();
  if (!loaded) return Failure{loaded.error()};
  return &*loaded;
}

}  // namespace quintaro::sdl
