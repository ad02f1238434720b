// SPDX-FileCopyrightText: 2026 The Quintaro developers
// SPDX-License-Identifier: MIT
// What an opening or a loading at the edge of the devices gives back: the value, or the one line
// that says why it could not be had. Every adapter (the terminal, the window, its font, the SDL
// library, the sound device) answers so; the program shows the line as it is.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace quintaro {

// Why something could not be had: one line for the player.
struct Failure {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}                    // NOLINT(*-explicit-*)
  Result(Failure failure) : error_(std::move(failure.message)) {}  // NOLINT(*-explicit-*)

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // The value; only for a result that is ok.
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  // The line saying why; empty for a result that is ok.
  const std::string& error() const { return error_; }

 private:
  std::optional<T> value_;
  std::string error_;
};

// A step that gives nothing back but may fail (a check, an opening kept inside its owner).
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure)
      : ok_(false), error_(std::move(failure.message)) {}  // NOLINT(*-explicit-*)

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok(); }
  // The line saying why; empty for a result that is ok.
  const std::string& error() const { return error_; }

 private:
  bool ok_ = true;
  std::string error_;
};

}  // namespace quintaro
