// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// An independent referee for soak runs: from the cards dealt in a round, the stake and the
// player's choices, what the rules pay and how many cards the round must deal. Written from the
// house rules, one function per kind of round, sharing nothing with the game's code.
#pragma once

#include <cstddef>
#include <vector>

namespace quintaro::test {

struct RoundRecord {
  float stake = 0;            // the accepted bet
  std::vector<int> ranks;     // every card dealt in the round, in order: 1 ace .. 13 king
  std::vector<char> choices;  // the player's accepted choices in order, as capitals
};

struct Verdict {
  float payout = 0;                 // added to the bankroll
  std::size_t cards = 0;            // cards the round deals
  bool choices_fit = true;          // the choices are exactly those the hand allows
  std::vector<float> hand_payouts;  // a split round: what each new hand adds, in order
};

namespace referee {

inline int Value(int rank) {
  return rank > 10 ? 10 : rank;
}

inline int Sum(const std::vector<int>& values) {
  int sum = 0;
  for (int v : values) sum += v;
  return sum;
}

// Aces are 1; one of them is 11 when that keeps the hand at 21 or under.
inline int Count(const std::vector<int>& values) {
  bool ace = false;
  for (int v : values) ace = ace || v == 1;
  const int sum = Sum(values);
  return ace && sum + 10 <= 21 ? sum + 10 : sum;
}

inline bool Natural(int rank_a, int rank_b) {
  return (Value(rank_a) == 1 && Value(rank_b) == 10) || (Value(rank_a) == 10 && Value(rank_b) == 1);
}

// Opening deal: player, dealer up, player, dealer hole.
inline int PlayerFirst(const RoundRecord& r) {
  return r.ranks[0];
}
inline int PlayerSecond(const RoundRecord& r) {
  return r.ranks[2];
}
inline int DealerUp(const RoundRecord& r) {
  return r.ranks[1];
}
inline int DealerHole(const RoundRecord& r) {
  return r.ranks[3];
}

// The dealer's natural ends the round at once: the stake is lost unless the player has one too.
inline Verdict DealerNaturalRound(const RoundRecord& r) {
  const bool push = Natural(PlayerFirst(r), PlayerSecond(r));
  return {push ? 0.0f : -r.stake, 4, r.choices.empty(), {}};
}

// The player's natural against a dealer without one pays twice the stake.
inline Verdict PlayerNaturalRound(const RoundRecord& r) {
  return {2 * r.stake, 4, r.choices.empty(), {}};
}

// Hit, stand or a one-card double; the dealer draws to 17 when the hand still needs beating.
inline Verdict OrdinaryRound(const RoundRecord& r) {
  Verdict v;
  std::size_t next = 4;
  std::size_t choice = 0;
  const auto take = [&] { return next < r.ranks.size() ? Value(r.ranks[next++]) : (++next, 0); };
  const auto choose = [&]() -> char {
    if (choice < r.choices.size()) return r.choices[choice++];
    v.choices_fit = false;
    return 'B';
  };

  std::vector<int> player = {Value(PlayerFirst(r)), Value(PlayerSecond(r))};
  std::vector<int> dealer = {Value(DealerUp(r)), Value(DealerHole(r))};
  float stake = r.stake;
  switch (choose()) {
    case 'A':
      player.push_back(take());
      while (Count(player) < 21 && player.size() < 5 && choose() == 'A') player.push_back(take());
      break;
    case 'C':
      stake = 2 * stake;
      player.push_back(take());
      break;
    case 'B':
      break;
    default:
      v.choices_fit = false;
  }
  if (choice != r.choices.size()) v.choices_fit = false;

  const bool five_cards = player.size() == 5 && Sum(player) <= 21;
  const bool busted = Count(player) > 21;
  if (!five_cards && !busted) {
    while (Count(dealer) < 17 && dealer.size() < 8) dealer.push_back(take());
  }
  v.cards = next;

  const int p = Count(player);
  const int d = Count(dealer);
  if (five_cards) {
    v.payout = 1.5f * stake;
  } else if (busted) {  // NOLINT(bugprone-branch-clone): one branch per rule, in order
    v.payout = -stake;
  } else if (d > 21 || p > d) {
    v.payout = stake;
  } else if (p < d) {
    v.payout = -stake;
  } else {
    v.payout = 0;
  }
  return v;
}

// A split: two new hands, each from one opening card (the first hand from the second card) and
// the full stake, played one after the other; then the dealer, unless both hands busted or
// both hold five cards within 21; each hand is paid on its own.
inline Verdict SplitRound(const RoundRecord& r) {
  Verdict v;
  std::size_t next = 4;
  std::size_t choice = 1;  // the split itself came first
  const auto take = [&] { return next < r.ranks.size() ? Value(r.ranks[next++]) : (++next, 0); };
  const auto choose = [&]() -> char {
    if (choice < r.choices.size()) return r.choices[choice++];
    v.choices_fit = false;
    return 'B';
  };

  struct Hand {
    std::vector<int> cards;
    float stake;
  };
  std::vector<Hand> hands;
  for (int start : {PlayerSecond(r), PlayerFirst(r)}) {
    Hand hand{{Value(start), take()}, r.stake};
    if (!Natural(hand.cards[0], hand.cards[1])) {
      switch (choose()) {
        case 'A':
          hand.cards.push_back(take());
          while (Count(hand.cards) < 21 && hand.cards.size() < 5 && choose() == 'A') {
            hand.cards.push_back(take());
          }
          break;
        case 'C':
          hand.stake = 2 * r.stake;
          hand.cards.push_back(take());
          break;
        case 'B':
          break;
        default:
          v.choices_fit = false;
      }
    }
    hands.push_back(hand);
  }
  if (choice != r.choices.size()) v.choices_fit = false;

  const auto busted = [](const Hand& h) { return Count(h.cards) > 21; };
  const auto five_cards = [](const Hand& h) { return h.cards.size() == 5 && Sum(h.cards) <= 21; };
  std::vector<int> dealer = {Value(DealerUp(r)), Value(DealerHole(r))};
  const bool nothing_to_beat =
      (busted(hands[0]) && busted(hands[1])) || (five_cards(hands[0]) && five_cards(hands[1]));
  if (!nothing_to_beat) {
    while (Count(dealer) < 17 && dealer.size() < 8) dealer.push_back(take());
  }
  v.cards = next;

  const int d = Count(dealer);
  for (const Hand& h : hands) {
    const int p = Count(h.cards);
    float paid;
    if (h.cards.size() == 2 && Natural(h.cards[0], h.cards[1]) && d <= 20) {
      paid = 2 * h.stake;
    } else if (five_cards(h)) {
      paid = 1.5f * h.stake;
    } else if (busted(h)) {  // NOLINT(bugprone-branch-clone): one branch per rule, in order
      paid = -h.stake;
    } else if (d > 21 || p > d) {
      paid = h.stake;
    } else if (p < d) {
      paid = -h.stake;
    } else {
      paid = 0;
    }
    v.hand_payouts.push_back(paid);
    v.payout += paid;
  }
  return v;
}

}  // namespace referee

// Option D splits only two cards of the same rank; refused, it leaves the player to choose again.
inline RoundRecord WithoutRefusedSplits(RoundRecord r) {
  if (r.ranks.size() < 4 || referee::PlayerFirst(r) == referee::PlayerSecond(r)) return r;
  std::size_t refused = 0;
  while (refused < r.choices.size() && r.choices[refused] == 'D') ++refused;
  r.choices.erase(r.choices.begin(), r.choices.begin() + static_cast<long>(refused));
  return r;
}

inline Verdict Judge(const RoundRecord& played) {
  const RoundRecord r = WithoutRefusedSplits(played);
  if (r.ranks.size() < 4) return {0, 4, false, {}};
  if (referee::Natural(referee::DealerUp(r), referee::DealerHole(r))) {
    return referee::DealerNaturalRound(r);
  }
  if (referee::Natural(referee::PlayerFirst(r), referee::PlayerSecond(r))) {
    return referee::PlayerNaturalRound(r);
  }
  if (!r.choices.empty() && (r.choices[0] == 'D' || r.choices[0] == 'E')) {
    return referee::SplitRound(r);
  }
  return referee::OrdinaryRound(r);
}

}  // namespace quintaro::test
