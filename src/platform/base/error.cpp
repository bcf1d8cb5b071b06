#include "platform/base/error.h"

#include <cstdlib>

#include <cxxabi.h>

#include "platform/base/c_handle.h"

namespace slipway {

std::string TypeName(const std::type_info& type) {
  const CHandle<char, std::free> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr));
  const std::string name = demangled ? demangled.get() : type.name();
  const auto scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string CurrentErrorMessage() {
  try {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  } catch (...) {
    return "an error without a message";
  }
}

std::string CurrentErrorDescription() {
  const std::type_info* type = abi::__cxa_current_exception_type();
  return fmt::format("{}: {}", type ? TypeName(*type) : "Unknown", CurrentErrorMessage());
}

}  // namespace slipway
