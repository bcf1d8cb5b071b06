#include <csignal>
#include <iostream>

#include "app/options.h"
#include "app/program.h"

namespace slipway {
namespace {

volatile std::sig_atomic_t interruption = 0;

void HandleSignals() {
  for (const int number : {SIGINT, SIGTERM})
    std::signal(number, [](int caught) { interruption = caught; });
  std::signal(SIGPIPE, SIG_IGN);  // a peer that hangs up is a failed write, not the end
}

ExitStatus Complain(ExitStatus status, std::string_view reason) {
  std::cerr << "slipway: " << reason << '\n';
  return status;
}

ExitStatus Main(int argc, const char* const* argv) {
  ExitStatus statusOnError = ExitStatus::BadSetUp;
  try {
    const auto options = ParseOptions(argc, argv);
    if (const auto* status = std::get_if<ExitStatus>(&options)) return *status;

    std::optional<Program> program(std::in_place, std::get<Options>(options));
    statusOnError = ExitStatus::LaunchStopped;
    const auto failure = program->Run(interruption);
    program.reset();  // so that the reason is the closing line
    return failure && !interruption ? Complain(ExitStatus::LaunchStopped, *failure)
                                    : ExitStatus::Success;
  } catch (...) {
    return Complain(statusOnError, CurrentErrorMessage());
  }
}

}  // namespace
}  // namespace slipway

int main(int argc, char** argv) {
  slipway::HandleSignals();
  const auto status = slipway::Main(argc, argv);
  // As a shell would report the signal.
  return slipway::interruption ? 128 + slipway::interruption : static_cast<int>(status);
}
