#pragma once

#include "platform/base/error.h"

namespace slipway::Sorvane {

// A base operation was called that the subclass should have overridden.
class NotImplementedError : public Error {
 public:
  using Error::Error;
};

}  // namespace slipway::Sorvane
