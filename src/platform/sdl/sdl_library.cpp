// Loading SDL2 with dlopen and filling the table of its functions.
#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

namespace quintaro::sdl {
namespace {

constexpr char kSoname[] = "libSDL2-2.0.so.0";

struct Loading {
  Library library;
  bool ok = false;
  std::string error;
};

Loading LoadLibrary() {
  Loading loading;
  void* const handle = dlopen(kSoname, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    loading.error = std::string("the SDL2 library (") + kSoname + ") cannot be loaded";
    return loading;
  }
  // The handle is kept: SDL is never unloaded.
  Library& library = loading.library;
  bool complete = true;
#define QUINTARO_SDL_RESOLVE(name)                                                      \
  library.name = reinterpret_cast<decltype(library.name)>(dlsym(handle, "SDL_" #name)); \
  complete = complete && library.name != nullptr;
  QUINTARO_SDL_FUNCTIONS(QUINTARO_SDL_RESOLVE)
#undef QUINTARO_SDL_RESOLVE
  if (!complete) {
    loading.error = std::string(kSoname) + " lacks functions of SDL 2";
    return loading;
  }
  SDL_version version{};
  library.GetVersion(&version);
  if (version.major != SDL_MAJOR_VERSION) {
    loading.error = std::string(kSoname) + " is SDL " + std::to_string(version.major) +
                    ", not SDL " + std::to_string(SDL_MAJOR_VERSION);
    return loading;
  }
  loading.ok = true;
  return loading;
}

}  // namespace

const Library* Load(std::string* error) {
  static const Loading loaded = LoadLibrary();
  if (!loaded.ok && error != nullptr) *error = loaded.error;
  return loaded.ok ? &loaded.library : nullptr;
}

}  // namespace quintaro::sdl
