// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// Debian's console screen reader, fenrir, in its pseudo-terminal mode on a program of ours: its
// speech goes to a file, one utterance per call of its speech command, for the screen-reader
// test and benchmark. Only installed for CI (scripts/install-deps ci).
#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "pty_screen.h"

namespace quintaro {

class ScreenReader {
 public:
  // fenrir's path on PATH, or nothing when it is not installed.
  static std::optional<std::string> Find() {
    const char* path = std::getenv("PATH");
    std::stringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
      const std::string candidate = folder + "/fenrir";
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
  }

  // Starts fenrir on `command` (split by fenrir as a shell would; it sets TERM=linux) in a
  // pseudo-terminal of 25 x 80, with `env` on top of the harness's.
  ScreenReader(const std::string& fenrir, const std::string& command,
               std::vector<std::pair<std::string, std::string>> env) {
    std::string folder =
        (std::filesystem::temp_directory_path() / "quintaro-reader-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) return;
    folder_ = folder;
    speech_ = folder_ + "/speech";
    const std::string say = folder_ + "/say";
    {
      std::ofstream script(say);
      script << "#!/bin/sh\nprintf '%s\\0' \"$1\" >> '" << speech_ << "'\n";
    }
    std::filesystem::permissions(say, std::filesystem::perms::owner_all);
    PtyScreen::Options options;
    options.argv = {fenrir, "-e", "-o",
                    "speech#driver=genericDriver;speech#genericSpeechCommand=" + say +
                        " fenrirText;sound#enabled=False;general#shell=" + command};
    options.env = std::move(env);
    pty_ = std::make_unique<PtyScreen>(options);
  }
  ~ScreenReader() {
    pty_.reset();
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  bool started() const { return pty_ != nullptr; }
  PtyScreen& pty() { return *pty_; }

  // Every utterance so far, in order.
  std::vector<std::string> Utterances() const {
    std::ifstream file(speech_, std::ios::binary);
    std::vector<std::string> said;
    for (std::string one; std::getline(file, one, '\0');) said.push_back(one);
    return said;
  }
  // All the speech so far as one text, utterances joined by newlines.
  std::string Speech() const {
    std::string all;
    for (const std::string& one : Utterances()) all += one + "\n";
    return all;
  }

  // Waits (reading the program's screen meanwhile) until the speech after its first `from`
  // characters holds `text`.
  bool WaitForSpeech(const std::string& text, double timeout = 20, std::size_t from = 0) {
    return pty_->WaitUntil([&] { return Speech().find(text, from) != std::string::npos; }, timeout);
  }

 private:
  std::string folder_;
  std::string speech_;
  std::unique_ptr<PtyScreen> pty_;
};

}  // namespace quintaro
