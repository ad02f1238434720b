// Keeping the sound libraries quiet: file descriptor redirection and ALSA's error hook.
#include "platform/audio/quiet_output.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

namespace quintaro {
namespace {

void DropAlsaError(const char*, int, const char*, int, const char*, ...) {}

using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

int Redirect(int fd, int null_fd) {
  const int saved = dup(fd);
  if (saved >= 0) dup2(null_fd, fd);
  return saved;
}

void Restore(int fd, int saved) {
  if (saved < 0) return;
  dup2(saved, fd);
  close(saved);
}

}  // namespace

QuietOutput::QuietOutput() {
  std::fflush(stdout);
  std::fflush(stderr);
  const int null_fd = open("/dev/null", O_WRONLY | O_CLOEXEC);
  if (null_fd < 0) return;
  saved_out_ = Redirect(STDOUT_FILENO, null_fd);
  saved_err_ = Redirect(STDERR_FILENO, null_fd);
  close(null_fd);
}

QuietOutput::~QuietOutput() {
  std::fflush(stdout);
  std::fflush(stderr);
  Restore(STDOUT_FILENO, saved_out_);
  Restore(STDERR_FILENO, saved_err_);
}

void SilenceAlsaErrors() {
  // The handle is kept for the whole run: the library must stay loaded for the hook to hold,
  // and SDL loading the same library later shares it.
  static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (alsa == nullptr) return;
  const auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(&DropAlsaError);
}

}  // namespace quintaro
