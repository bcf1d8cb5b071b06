#pragma once

#include <memory>

namespace slipway {

template <auto Free>
struct FreeWith {
  void operator()(auto* resource) const { Free(resource); }
};

// Owns a resource of a C library: CHandle<CURL, curl_easy_cleanup>.
template <class Resource, auto Free>
using CHandle = std::unique_ptr<Resource, FreeWith<Free>>;

}  // namespace slipway
