// The choice between the front ends, and their opening.
#include "app/front_end.h"

#include "platform/terminal/terminal.h"

namespace quintaro {
namespace {

class TerminalFrontEnd final : public FrontEnd {
 public:
  TerminalFrontEnd(Clock& clock, std::function<void()> toggle_sound)
      : terminal_(clock, std::move(toggle_sound)) {}
  Display& display() override { return terminal_; }
  KeySource& keys() override { return terminal_; }
  void Restore() override { terminal_.Restore(); }

 private:
  Terminal terminal_;
};

}  // namespace

FrontEndChoice ChooseFrontEnd(const CommandLine&) {
  FrontEndChoice choice;
  choice.kind = FrontEndKind::kTerminal;
  choice.refusal = TerminalRefusal().value_or("");
  return choice;
}

std::unique_ptr<FrontEnd> OpenFrontEnd(FrontEndKind kind, Clock& clock,
                                       std::function<void()> toggle_sound) {
  switch (kind) {
    case FrontEndKind::kTerminal:
      return std::make_unique<TerminalFrontEnd>(clock, std::move(toggle_sound));
  }
  return nullptr;
}

}  // namespace quintaro
