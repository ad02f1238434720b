// The front ends the game can be shown on, and the one place that picks one.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/command_line.h"
#include "console/devices.h"

namespace quintaro {

// A front end taken over for the game: the grid's display and the keyboard.
class FrontEnd {
 public:
  virtual ~FrontEnd() = default;  // gives the terminal or window back
  virtual Display& display() = 0;
  virtual KeySource& keys() = 0;
  // Where the game's narration goes, for a front end in words.
  virtual Narration* narration() { return nullptr; }
  // Shows the game's last grid, at once, before the front end is given back.
  virtual void ShowLast(const Grid& grid) = 0;
  // Gives the terminal or window back before the program writes its last words. True when the
  // last grid stays in sight afterwards (a terminal without an alternate screen).
  virtual bool Restore() = 0;
};

enum class FrontEndKind { kTerminal, kWindow, kWords };

struct FrontEndChoice {
  FrontEndKind kind = FrontEndKind::kTerminal;
  std::string refusal;    // not empty when the game cannot run here: one line for stderr
  std::string font_path;  // the window's font; empty for the system's
};

// Picks the front end from the command line and the surroundings, touching nothing.
FrontEndChoice ChooseFrontEnd(const CommandLine& line);

// Takes the chosen front end over. `toggle_sound` is what F12 does. Throws std::runtime_error
// with one line saying why when the window cannot be opened.
std::unique_ptr<FrontEnd> OpenFrontEnd(const FrontEndChoice& choice, Clock& clock,
                                       std::function<void()> toggle_sound);

}  // namespace quintaro
