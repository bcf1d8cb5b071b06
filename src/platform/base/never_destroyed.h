#pragma once

namespace slipway {

// For a static that the destructors of other statics may still use while the process exits.
template <class T>
union NeverDestroyed {
  NeverDestroyed() : value() {}
  ~NeverDestroyed() {}  // NOLINT(modernize-use-equals-default): that would delete it

  T value;
};

}  // namespace slipway
