#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <utility>

#include "platform/base/error.h"

namespace slipway::Sorvane {

// An id or index lies outside its array or list.
class IndexOutOfRangeError : public Error {
 public:
  using Error::Error;
};

inline void CheckIndex(int index, std::ptrdiff_t length) {
  if (index < 0 || index >= length) {
    throw IndexOutOfRangeError("The index {} is out of range for {} elements.", index, length);
  }
}

// An array with signed, checked indices, whose elements are real objects even when they are flags.
template <class T>
class CheckedArray {
 public:
  CheckedArray() = default;
  CheckedArray(std::initializer_list<T> values) : elements(values) {}
  CheckedArray(int length, const T& value) : elements(length, value) {}

  int Length() const { return static_cast<int>(elements.size()); }
  void Append(T value) { elements.push_back(std::move(value)); }

  T& operator[](int index) {
    CheckIndex(index, Length());
    return elements[index];
  }
  const T& operator[](int index) const {
    CheckIndex(index, Length());
    return elements[index];
  }

  auto begin() const { return elements.begin(); }
  auto end() const { return elements.end(); }
  bool operator==(const CheckedArray&) const = default;

 private:
  std::deque<T> elements;  // a vector would pack flags into bits
};

}  // namespace slipway::Sorvane
