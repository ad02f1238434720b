// What an opening or a loading at the edge of the devices gives back: the value, or the one line
// that says why it could not be had. Every adapter (the terminal, the window, its font, the SDL
// library, the sound device) answers so; the program shows the line as it is.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quintaro {

// Why something could not be had: one line for the player.
struct Failure {
  std::string message;
};

template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT(*-explicit-*)
  Result(Failure failure)                                                // NOLINT(*-explicit-*)
      : state_(std::in_place_index<1>, std::move(failure)) {}

  bool ok() const { return state_.index() == 0; }
  explicit operator bool() const { return ok(); }
  T& value() { return std::get<0>(state_); }
  const T& value() const { return std::get<0>(state_); }
  T& operator*() { return value(); }
  const T& operator*() const { return value(); }
  T* operator->() { return &value(); }
  const T* operator->() const { return &value(); }
  // The line saying why; only for a result that is not ok.
  const std::string& error() const { return std::get<1>(state_).message; }

 private:
  std::variant<T, Failure> state_;
};

// A step that gives nothing back but may fail (a check, an opening kept inside its owner).
template <>
class [[nodiscard]] Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : error_(std::move(failure.message)) {}  // NOLINT(*-explicit-*)

  bool ok() const { return !error_.has_value(); }
  explicit operator bool() const { return ok(); }
  const std::string& error() const { return *error_; }

 private:
  std::optional<std::string> error_;
};

}  // namespace quintaro
