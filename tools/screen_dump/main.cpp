// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// screen_dump: prints pictures of the game as ANSI text for a terminal or `cat`.
//   screen_dump               lists the picture names
//   screen_dump NAME...       prints those pictures
//   screen_dump --all         prints every picture under its name
//   --plain                   leaves out the colours
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/program_end.h"
#include "grid_ansi/grid_ansi.h"
#include "screen_dump/pictures.h"

namespace quintaro::dump {
namespace {

std::vector<Picture> AllPictures() {
  std::vector<Picture> all;
  auto add = [&all](std::span<const Picture> table) {
    all.insert(all.end(), table.begin(), table.end());
  };
  add(DisplayPictures());
  add(ScreensPictures());
  add(GamePictures());
  return all;
}

Grid Draw(const Picture& picture) {
  HeadlessConsole hc;
  try {
    picture.draw(hc);
  } catch (const KeysExhausted&) {
    // The picture stops where the game waits for a key.
  } catch (const ProgramEnd&) {
    // The picture ends where the game ends.
  }
  return hc.con.grid();
}

enum class Colours { kNo, kYes };

void Print(const Picture& picture, bool titled, Colours colours) {
  if (titled) std::cout << "== " << picture.name << " ==\n";
  const Grid grid = Draw(picture);
  std::cout << (colours == Colours::kYes ? GridToAnsi(grid) : GridToText(grid));
}

int Run(const std::vector<std::string_view>& args) {
  const std::vector<Picture> pictures = AllPictures();
  Colours colours = Colours::kYes;
  bool all = false;
  std::vector<std::string_view> names;
  for (std::string_view arg : args) {
    if (arg == "--plain") {
      colours = Colours::kNo;
    } else if (arg == "--all") {
      all = true;
    } else if (arg.starts_with("-")) {
      std::cerr << "screen_dump: unknown option " << arg << "\n";
      return 2;
    } else {
      names.push_back(arg);
    }
  }
  if (all) {
    for (const Picture& p : pictures) Print(p, true, colours);
    return 0;
  }
  if (names.empty()) {
    for (const Picture& p : pictures) std::cout << p.name << "\n";
    return 0;
  }
  for (std::string_view name : names) {
    const Picture* found = nullptr;
    for (const Picture& p : pictures) {
      if (p.name == name) found = &p;
    }
    if (found == nullptr) {
      std::cerr << "screen_dump: no picture named " << name << "\n";
      return 2;
    }
    Print(*found, names.size() > 1, colours);
  }
  return 0;
}

}  // namespace
}  // namespace quintaro::dump

int main(int argc, char** argv) {
  return quintaro::dump::Run(std::vector<std::string_view>(argv + 1, argv + argc));
}
