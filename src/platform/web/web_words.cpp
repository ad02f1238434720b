// The narration's sentences and names, to the page.
#include "platform/web/web_words.h"

#include <optional>
#include <string>
#include <vector>

#include "narration/labels.h"
#include "narration/narration_words.h"
#include "platform/web/page_calls.h"

namespace quintaro::web {
namespace {

void SayKeyNames(const NarrationEvent& prompt) {
  const words::KeyNames names = words::NamesOfKeys(prompt);
  std::string listed;
  for (const words::KeyName& key : names.named) listed += key.key + '\t' + key.name + '\n';
  page_key_names(listed.c_str(), names.others.c_str(), names.others_taken ? 1 : 0);
}

}  // namespace

void WebWords::Tell(const NarrationEvent& event) {
  if (event.kind == NarrationKind::kEntry) {
    // The bet as it stands after each edit: the page has no line to echo it on.
    if (event.edit == EntryEdit::kEnded) {
      entry_open_ = false;
    } else if (event.edit != EntryEdit::kNone) {
      const std::string sentence =
          words::EntrySentence(event.texts.empty() ? std::string() : event.texts[0]);
      page_say(sentence.c_str());
    }
  }
  // The live region keeps whole sentences: a question with the state of the cards it asks about.
  for (const words::Line& line : narrator_.Take(event)) {
    const std::string sentence = line.state.empty() ? line.text : line.state + " " + line.text;
    page_say(sentence.c_str());
  }
  if (std::optional<std::string> label = words::ScreenLabel(event)) page_screen(label->c_str());
  if (event.kind == NarrationKind::kPrompt) {
    entry_open_ = event.entry;
    SayKeyNames(event);
  }
}

void WebWords::Flush() {
  if (std::optional<std::string> held = narrator_.Flush()) page_say(held->c_str());
}

}  // namespace quintaro::web
