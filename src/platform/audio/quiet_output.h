// Keeps the sound libraries' own messages off the player's screen.
#pragma once

namespace quintaro {

// While alive, the process's standard output and error go to /dev/null: the sound libraries
// print their complaints (no card, no server) there while a device is opened or closed.
class QuietOutput {
 public:
  QuietOutput();
  ~QuietOutput();
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

 private:
  int saved_out_ = -1;
  int saved_err_ = -1;
};

// Points the ALSA library's error reports, for the rest of the run, at a handler that drops them
// (an underrun while playing is reported too). Looked up at run time, so the game neither links
// ALSA nor needs it installed.
void SilenceAlsaErrors();

}  // namespace quintaro
