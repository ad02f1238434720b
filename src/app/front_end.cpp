// The choice between the front ends, and their opening.
#include "app/front_end.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/terminal/terminal.h"
#include "platform/terminal/words_front_end.h"
#include "platform/window/window_front_end.h"

namespace quintaro {
namespace {

class TerminalFrontEnd final : public FrontEnd {
 public:
  TerminalFrontEnd(Clock& clock, std::function<void()> toggle_sound)
      : terminal_(clock, std::move(toggle_sound)) {}
  Display& display() override { return terminal_; }
  KeySource& keys() override { return terminal_; }
  void ShowLast(const Grid& grid) override { terminal_.ShowLast(grid); }
  bool Restore() override {
    terminal_.Restore();
    return terminal_.KeepsScreen();
  }

 private:
  Terminal terminal_;
};

class WordsFrontEndAdapter final : public FrontEnd {
 public:
  WordsFrontEndAdapter(Clock& clock, std::function<void()> toggle_sound)
      : words_(clock, std::move(toggle_sound), STDIN_FILENO, STDOUT_FILENO) {}
  Display& display() override { return words_; }
  KeySource& keys() override { return words_; }
  Narration* narration() override { return &words_; }
  void ShowLast(const Grid& grid) override { words_.Show(grid); }
  bool Restore() override {
    words_.Restore();
    return false;
  }

 private:
  WordsFrontEnd words_;
};

class WindowFrontEndAdapter final : public FrontEnd {
 public:
  WindowFrontEndAdapter(const std::string& font_path, Clock& clock,
                        std::function<void()> toggle_sound) {
    window::WindowOptions options;
    options.font_path = font_path;
    options.toggle_sound = std::move(toggle_sound);
    std::string error;
    window_ = window::OpenWindow(options, clock, &error);
    if (!window_) throw std::runtime_error(error);
  }
  Display& display() override { return *window_; }
  KeySource& keys() override { return *window_; }
  void ShowLast(const Grid& grid) override { window_->Show(grid); }
  bool Restore() override {
    window_.reset();
    return false;
  }

 private:
  std::unique_ptr<window::WindowFrontEnd> window_;
};

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

FrontEndChoice ChooseFrontEnd(const CommandLine& line) {
  FrontEndChoice choice;
  choice.font_path = line.font_path;
  if (line.window) {
    choice.kind = FrontEndKind::kWindow;
    return choice;
  }
  if (WordsWanted(line.words, std::getenv("TERM"), std::getenv("QUINTARO_WORDS"))) {
    choice.kind = FrontEndKind::kWords;
    choice.refusal = WordsRefusal().value_or("");
    return choice;
  }
  choice.kind = FrontEndKind::kTerminal;
  choice.refusal = TerminalRefusal().value_or("");
  // Started from a desktop menu: no terminal at all, but a display to open a window on.
  if (!choice.refusal.empty() && !isatty(STDIN_FILENO) && !isatty(STDOUT_FILENO) && HasDisplay()) {
    choice.kind = FrontEndKind::kWindow;
    choice.refusal.clear();
  }
  return choice;
}

std::unique_ptr<FrontEnd> OpenFrontEnd(const FrontEndChoice& choice, Clock& clock,
                                       std::function<void()> toggle_sound) {
  switch (choice.kind) {
    case FrontEndKind::kTerminal:
      return std::make_unique<TerminalFrontEnd>(clock, std::move(toggle_sound));
    case FrontEndKind::kWords:
      return std::make_unique<WordsFrontEndAdapter>(clock, std::move(toggle_sound));
    case FrontEndKind::kWindow:
      return std::make_unique<WindowFrontEndAdapter>(choice.font_path, clock,
                                                     std::move(toggle_sound));
  }
  return nullptr;
}

}  // namespace quintaro
