// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screens outside a hand for the dump tool: the title, the sharing notice, the instructions,
// the limit choice and the three closing screens, each on the frames the game draws under it.
#include <array>

#include "display/display.h"
#include "screen_dump/pictures.h"
#include "screens/screens.h"

namespace quintaro::dump {
namespace {

void OnGreyFrameAndBox(Console& con, void (*show)(Console&)) {
  FRAME_2_22X78(con);
  INST_BOX(con);
  show(con);
}

void OnBlackBorderAndBox(Console& con, void (*show)(Console&)) {
  BORDER_2(con);
  INST_BOX(con);
  show(con);
}

// The ending loops sound until a key; with no key scripted, one round and the picture stops.
void StopAfterOneRound(HeadlessConsole& hc) {
  hc.host.set_empty_poll_limit(1);
}

constexpr auto kPictures = std::to_array<Picture>({
    {"title",
     [](HeadlessConsole& hc) {
       FRAME_2_22X78(hc.con);
       FRAME_2S_15X62(hc.con);
       ShowTitle(hc.con);
     }},
    {"sharing-notice", [](HeadlessConsole& hc) { OnGreyFrameAndBox(hc.con, ShowSharingNotice); }},
    {"instructions", [](HeadlessConsole& hc) { OnGreyFrameAndBox(hc.con, ShowInstructions); }},
    {"limit-choice", [](HeadlessConsole& hc) { OnGreyFrameAndBox(hc.con, ShowLimitChoice); }},
    {"bank-broken",
     [](HeadlessConsole& hc) {
       StopAfterOneRound(hc);
       ShowBankBroken(hc.con);
     }},
    {"busted",
     [](HeadlessConsole& hc) {
       StopAfterOneRound(hc);
       OnBlackBorderAndBox(hc.con, ShowBusted);
     }},
    {"the-end", [](HeadlessConsole& hc) { OnBlackBorderAndBox(hc.con, ShowTheEnd); }},
});

}  // namespace

std::span<const Picture> ScreensPictures() {
  return kPictures;
}

}  // namespace quintaro::dump
