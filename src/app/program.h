#pragma once

#include <csignal>
#include <memory>
#include <optional>
#include <string>

#include "app/desktop_device.h"
#include "app/frontend.h"
#include "app/options.h"
#include "app/terminal.h"
#include "platform/content/cdn_content_system.h"
#include "platform/engine/build_settings.h"
#include "platform/engine/engine.h"
#include "platform/engine/packed_files.h"
#include "platform/runtime/shared_object_runtime.h"
#include "platform/sdk/local/local_account_sdk.h"
#include "platform/sdk/local/local_aggregator_sdk.h"
#include "platform/sdk/local/local_backend.h"
#include "platform/sdk/local/local_reporting_sdks.h"

namespace slipway {

// The wiring and the frame loop. Its members are all that the system stands on: a port to a device,
// or a studio with the real SDKs, replaces them here and changes nothing else.
class Program {
 public:
  // Raises an error for bad build settings or an unusable data folder.
  explicit Program(const Options& options);
  ~Program();

  // Launches, and runs frames until there is nothing left to do or `interruption` is set. Gives the
  // reason if the start scene was not reached.
  std::optional<std::string> Run(const volatile std::sig_atomic_t& interruption);

 private:
  std::string ReasonForStopping() const;

  Terminal terminal;
  Build build;
  Engine engine;
  std::unique_ptr<Frontend> frontend;
  DesktopDevice device;
  PackageFolder package;
  CdnContentSystem content;
  SharedObjectRuntime runtime;
  LocalAccountSdk accountSdk;
  LocalAggregatorSdk aggregatorSdk;
  LocalBackend backend;
  LocalReportingSdks reportingSdks;
};

}  // namespace slipway
