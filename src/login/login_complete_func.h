#pragma once

#include <functional>
#include <string>

namespace slipway {

// Receives the result of a channel login. After a failure the three texts are empty.
using LoginCompleteFunc =
    std::function<void(bool success, const std::string& userId, const std::string& userName,
                       const std::string& extra)>;

}  // namespace slipway
