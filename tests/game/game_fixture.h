// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// A game on the headless console with scripted cards: run a session or one procedure up to the
// point where the scripted keys run out, then look at the screen, the tones and the state.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/program_end.h"
#include "game/round_play.h"
#include "game/scripted_cards.h"
#include "game/scripted_keys.h"
#include "headless/headless_host.h"

namespace quintaro::test {

// Cards by rank, dealt in this order; suits go round 1 to 4 so that faces differ.
inline std::vector<ScriptedCard> Ranks(const std::vector<int>& ranks) {
  std::vector<ScriptedCard> cards;
  cards.reserve(ranks.size());
  int suit = 0;
  for (int rank : ranks) cards.push_back({rank, suit++ % 4 + 1});
  return cards;
}

// How a run of the game ended: at a wait with no key left, or by the program's end.
enum class RunEnd { kWaitingForKey, kProgramEnded };

struct GameRun {
  explicit GameRun(std::vector<ScriptedCard> deck = {}) : cards(std::move(deck)) {}

  // Runs `body` with `keys` queued until the keys run out at a wait or the program ends.
  RunEnd Play(std::string_view keys, const std::function<void(Game&)>& body) {
    hc.host.PushChars(keys);
    try {
      body(game);
    } catch (const KeysExhausted&) {
      return RunEnd::kWaitingForKey;
    } catch (const ProgramEnd& end) {
      exit_status = end.status;
      return RunEnd::kProgramEnded;
    }
    return RunEnd::kWaitingForKey;  // the procedure returned
  }
  // The whole session from the title.
  RunEnd Session(std::string_view keys) {
    return Play(keys, [](Game& g) { g.Run(); });
  }

  const Grid& screen() const { return hc.con.grid(); }
  GameState& gs() { return game.gs; }

  HeadlessConsole hc;
  ScriptedCards cards;
  Game game{hc.con, cards};
  int exit_status = -1;
};

// The frequencies an effect plays, heard on a console of its own.
inline std::vector<int> EffectTones(void (*effect)(Console&)) {
  HeadlessConsole other;
  effect(other.con);
  std::vector<int> hz;
  for (const ToneRecord& t : other.host.tones()) hz.push_back(t.hz);
  return hz;
}

// The last tones played are exactly these effects, one after another.
using Effect = void (*)(Console&);
inline bool LastSoundsWere(const HeadlessHost& host, const std::vector<Effect>& effects) {
  std::vector<int> want;
  for (auto* effect : effects) {
    const std::vector<int> hz = EffectTones(effect);
    want.insert(want.end(), hz.begin(), hz.end());
  }
  const auto& log = host.tones();
  if (log.size() < want.size()) return false;
  for (std::size_t i = 0; i < want.size(); ++i) {
    if (log[log.size() - want.size() + i].hz != want[i]) return false;
  }
  return true;
}
inline bool LastSoundWas(const HeadlessHost& host, void (*effect)(Console&)) {
  return LastSoundsWere(host, {effect});
}

// The text of `length` cells from (row, col), codes as they are.
inline std::string TextAt(const Grid& grid, int row, int col, int length) {
  std::string text;
  for (int c = col; c < col + length && c <= kCols; ++c) {
    text += static_cast<char>(grid.at(row, c).code);
  }
  return text;
}

// Whether `text` stands anywhere on the screen.
inline bool OnScreen(const Grid& grid, std::string_view text) {
  for (int row = 1; row <= kRows; ++row) {
    if (TextAt(grid, row, 1, kCols).find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace quintaro::test
