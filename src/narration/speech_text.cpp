// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Drawn texts made fit to be said.
#include "narration/speech_text.h"

#include <cctype>
#include <cstdint>
#include <utility>
#include <vector>

#include "narration/narration_words.h"

namespace quintaro::words {
namespace {

// Frame lines, shades, blocks and the card and suit glyphs are pictures, never words.
bool IsPicture(std::uint8_t code) {
  return code < 32 || code >= 127;
}

bool IsDecoration(char c) {
  return c == '*' || c == '(' || c == ')';
}

// The text split at runs of two blanks or more: the screen's own way of spacing words apart
// when their letters are spaced out.
std::vector<std::string> Groups(std::string_view text) {
  std::vector<std::string> groups;
  std::string current;
  std::size_t blanks = 0;
  for (char c : text) {
    if (c == ' ') {
      ++blanks;
      continue;
    }
    if (blanks >= 2 && !current.empty()) {
      groups.push_back(current);
      current.clear();
    } else if (blanks == 1 && !current.empty()) {
      current.push_back(' ');
    }
    blanks = 0;
    current.push_back(c);
  }
  if (!current.empty()) groups.push_back(current);
  return groups;
}

std::vector<std::string> Tokens(const std::string& group) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : group) {
    if (c == ' ') {
      tokens.push_back(token);
      token.clear();
    } else {
      token.push_back(c);
    }
  }
  tokens.push_back(token);
  return tokens;
}

// "S E T" is "SET": a group of single characters one blank apart is one spaced-out word
// ("Q U I N T A R O' S" keeps its apostrophe on the letter before it).
std::string JoinSpacedOut(const std::string& group) {
  const std::vector<std::string> tokens = Tokens(group);
  if (tokens.size() < 2) return group;
  std::string joined;
  for (const std::string& token : tokens) {
    if (token.size() != 1 && !(token.size() == 2 && token[1] == '\'')) return group;
    joined += token;
  }
  return joined;
}

bool IsAllEquals(const std::string& token) {
  return token.size() >= 2 && token.find_first_not_of('=') == std::string::npos;
}

// "A = HIT THESE CARDS" is "A: HIT THESE CARDS"; a row of "=" is a rule, not a word.
std::string KeyAndMeaning(const std::string& group) {
  std::vector<std::string> tokens = Tokens(group);
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (IsAllEquals(tokens[i])) continue;
    if (tokens[i] == "=") {
      if (!out.empty() && out.back() == ' ') out.pop_back();
      if (!out.empty()) out += ':';
      out += ' ';
      continue;
    }
    out += tokens[i];
    out += ' ';
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  while (!out.empty() && (out.front() == ' ' || out.front() == ':')) out.erase(0, 1);
  return out;
}

// Signs of the screen said as the words they stand for, where a screen reader would read the
// sign aloud, drop it or break the sentence at it.
struct SaidSign {
  std::string_view drawn;
  std::string_view said;
};
constexpr SaidSign kSaidSigns[] = {
    {"&", "AND"},                    // "NOW & ENTER", "$10 & $500"
    {"CARD-DOUBLE", "CARD DOUBLE"},  // not "card dash double"
    {" -- ", ", "},                  // "EASY COME -- EASY GO"
    {" - ", ", "},                   // "QUINTARO - VERSION 1.0", "ANY KEY - SEE CARD"
    {"1.O", "1.0"},                  // the title's version is drawn with a letter O
};

std::string WithSaidSigns(std::string text) {
  for (const SaidSign& sign : kSaidSigns) {
    for (std::size_t at = text.find(sign.drawn); at != std::string::npos;
         at = text.find(sign.drawn, at + sign.said.size())) {
      text.replace(at, sign.drawn.size(), sign.said);
    }
  }
  return text;
}

bool EndsSentence(char c) {
  return c == '.' || c == '!' || c == '?' || c == ':';
}

}  // namespace

std::string SpokenText(std::string_view drawn) {
  std::string plain;
  for (char c : drawn) {
    const auto code = static_cast<std::uint8_t>(c);
    plain.push_back(IsPicture(code) || IsDecoration(c) ? ' ' : c);
  }
  std::string out;
  for (const std::string& group : Groups(plain)) {
    const std::string said = KeyAndMeaning(JoinSpacedOut(group));
    if (said.empty()) continue;
    // Items spaced apart on one line ("P = PLAY     I = READ") are sentences of their own.
    const bool key_item = said.size() >= 2 && said[1] == ':';
    if (!out.empty()) out += key_item && !EndsSentence(out.back()) ? ". " : " ";
    out += said;
  }
  // "$   100" is "$100".
  std::string squeezed;
  for (std::size_t i = 0; i < out.size(); ++i) {
    squeezed.push_back(out[i]);
    if (out[i] == '$') {
      while (i + 1 < out.size() && out[i + 1] == ' ') ++i;
    }
  }
  return WithSaidSigns(std::move(squeezed));
}

std::string SentenceCase(std::string_view text, Initial initial) {
  auto is_word_char = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '\'';
  };
  std::string out;
  bool start = initial == Initial::kCapital;
  std::size_t i = 0;
  while (i < text.size()) {
    if (!is_word_char(text[i])) {
      const char c = text[i++];
      if (c == '.' || c == '!' || c == '?') start = true;
      out.push_back(c);
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && is_word_char(text[end])) ++end;
    const std::string_view word = text.substr(i, end - i);
    std::string said;
    for (const ProperWord& proper : ProperWords()) {
      if (word == proper.upper) said = proper.said;
    }
    if (said.empty()) {
      for (char c : word) {
        said.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
      }
      const bool key_letter = word.size() == 1 && end < text.size() && text[end] == ':';
      if (key_letter || (start && std::isalpha(static_cast<unsigned char>(word[0])) != 0)) {
        said[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(said[0])));
      }
    }
    start = false;
    out += said;
    i = end;
  }
  return out;
}

std::string Sentence(std::span<const std::string> drawn_lines, Initial initial) {
  std::string joined;
  for (const std::string& line : drawn_lines) {
    const std::string said = SpokenText(line);
    if (said.empty()) continue;
    if (!joined.empty()) joined += ' ';
    joined += said;
  }
  if (joined.empty()) return joined;
  std::string sentence = SentenceCase(joined, initial);
  if (!EndsSentence(sentence.back())) sentence += '.';
  return sentence;
}

std::string Sentence(std::string_view drawn) {
  const std::string line(drawn);
  return Sentence(std::span(&line, 1));
}

}  // namespace quintaro::words
