#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

namespace slipway {

// The base of every error that Slipway raises. Takes a format and its arguments.
class Error : public std::runtime_error {
 public:
  template <class... Args>
  explicit Error(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

// Something was asked for by a name that nothing has.
class NotFoundError : public Error {
 public:
  using Error::Error;
};

// A type's name as it is written in source, without its namespaces.
std::string TypeName(const std::type_info& type);

// The message of the error being handled, whatever its type. Call it from a catch block.
std::string CurrentErrorMessage();

// The same with the error's kind in front: "NotFoundError: ...".
std::string CurrentErrorDescription();

}  // namespace slipway
