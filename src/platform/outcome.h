#pragma once

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace orelin {

// A value, or the reason in words why there is none: the answer of a core call that may fail
// and whose caller must say why (std::optional is the answer of one that has no reason to give).
// The reason is worded for people, in the language the call was given.
template <typename T = void>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : value_(std::move(value)) {}
  static Outcome Failed(std::string reason) { return Outcome(std::nullopt, std::move(reason)); }

  bool has_value() const { return value_.has_value(); }
  explicit operator bool() const { return has_value(); }
  const T& value() const& { return value_.value(); }
  T& value() & { return value_.value(); }
  T&& value() && { return std::move(value_).value(); }
  const T& operator*() const& { return *value_; }
  T& operator*() & { return *value_; }
  const T* operator->() const { return &*value_; }
  T* operator->() { return &*value_; }
  // Why there is no value; empty when there is one.
  const std::string& Reason() const { return reason_; }

 private:
  Outcome(std::nullopt_t, std::string reason) : reason_(std::move(reason)) {}

  std::optional<T> value_;
  std::string reason_;
};

// A command's answer: done, or the reason in words why not.
template <>
class [[nodiscard]] Outcome<void> {
 public:
  Outcome() = default;
  static Outcome Failed(std::string reason) { return Outcome(std::move(reason)); }

  bool has_value() const { return !failed_; }
  explicit operator bool() const { return has_value(); }
  const std::string& Reason() const { return reason_; }

 private:
  explicit Outcome(std::string reason) : failed_(true), reason_(std::move(reason)) {}

  bool failed_ = false;
  std::string reason_;
};

}  // namespace orelin
