// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Moments of a hand for the dump tool: a session played from the title with scripted cards and
// keys, up to the wait where the keys run out.
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "game/round_play.h"
#include "game/scripted_cards.h"
#include "game/scripted_keys.h"
#include "screen_dump/pictures.h"

namespace quintaro::dump {
namespace {

// A session from the title with `keys`. Cards by rank (player 1, dealer up, player 2, hole,
// then every further card), suits in turn.
void Play(HeadlessConsole& hc, std::initializer_list<int> ranks, std::string_view start,
          std::string_view keys = "") {
  std::vector<ScriptedCard> deck;
  int suit = 0;
  for (int rank : ranks) deck.push_back({rank, suit++ % 4 + 1});
  ScriptedCards cards(std::move(deck));
  Game game(hc.con, cards);
  hc.host.PushChars(start);
  hc.host.PushChars(keys);
  game.Run();
}

void PlayHand(HeadlessConsole& hc, std::initializer_list<int> ranks, std::string_view keys) {
  Play(hc, ranks, kToFirstBet, Bet("100") + std::string(keys));
}

constexpr auto kPictures = std::to_array<Picture>({
    {"game-bet-prompt", [](HeadlessConsole& hc) { Play(hc, {}, kToFirstBet); }},
    {"game-bet-error", [](HeadlessConsole& hc) { Play(hc, {}, kToFirstBet, "9\r"); }},
    {"game-options",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 6, 7}, "");
     }},
    {"game-option-d-refused",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {8, 10, 9, 7}, "D");
     }},
    {"game-hit-or-stand",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 2, 7, 3}, "A");
     }},
    {"game-double-down-bust",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 2, 8, 13}, "Cx");
     }},
    {"game-five-card-win",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {2, 10, 2, 8, 3, 3, 4}, "AAA");
     }},
    {"game-dealer-must-draw",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 10, 6, 5}, "Bx");
     }},
    {"game-dealer-bust",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 10, 6, 10}, "Bxx");
     }},
    {"game-dealer-verdict",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 10, 6, 4}, "Bxx");
     }},
    {"game-settled",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 10, 10, 6, 10}, "Bxxx");
     }},
    {"game-dealer-natural",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {10, 1, 9, 13}, "xx");
     }},
    {"game-player-natural",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {1, 10, 13, 7}, "");
     }},
    {"game-another-hand",
     [](HeadlessConsole& hc) {
       PlayHand(hc, {1, 10, 13, 7}, "xxx");
     }},
});

}  // namespace

std::span<const Picture> GamePictures() {
  return kPictures;
}

}  // namespace quintaro::dump
