// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The bounded type-ahead queue and its break.
#include "console/type_ahead.h"

namespace quintaro {

// Queues keys in order but keeps a stop apart from them, so a full queue cannot hold it back.
void TypeAhead::Type(KeyText key) {
  if (key == "\x03") {
    RequestStop(Stop::kBreak);
    return;
  }
  // An empty text is Take's sign for no key, so it is never queued.
  if (key.empty() || full()) return;
  keys_.push_back(std::move(key));
}

void TypeAhead::RequestStop(Stop why) {
  if (stop_ == Stop::kNone) stop_ = why;
}

KeyText TypeAhead::Take() {
  if (keys_.empty()) return {};
  KeyText key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

}  // namespace quintaro
