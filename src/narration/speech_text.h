// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// The screen's texts made fit to be said: frame and shade characters dropped, spaced titles
// joined, capitals to sentence case, "A = HIT" said "A: hit".
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quintaro::words {

// One drawn text (code page 437) as words: no frame, shade, block or suit characters, no
// decoration ("***", "====", parentheses), spaced-out words joined ("S E T" is "SET"), a key
// and its meaning ("A = HIT THESE CARDS") as "A: HIT THESE CARDS", "$ 100" as "$100", blanks
// squeezed. Capitals stay: SentenceCase comes last, over the whole sentence.
std::string SpokenText(std::string_view drawn);

// Capitals to sentence case: the first letter of every sentence stays a capital (and of the
// text, with Initial::kCapital), and so do a key letter before ':' and the words the table of
// proper words names.
enum class Initial { kCapital, kSmall };
std::string SentenceCase(std::string_view text, Initial initial = Initial::kCapital);

// Texts joined into one sentence: each made spoken, joined by blanks, in sentence case, ended
// with a full stop unless it ends with one already (or '!' or '?' or ':'). Empty when nothing
// is left to say.
std::string Sentence(std::span<const std::string> drawn_lines, Initial initial = Initial::kCapital);
std::string Sentence(std::string_view drawn);

}  // namespace quintaro::words
