// The preload: brings the catalogue and every listed label up to date.

#include <utility>

#include "launcher/cdn_manager.h"
#include "launcher/main_menu_manager.h"
#include "platform/engine/log.h"

namespace slipway {
namespace {

constexpr const char* kLabelListAddress = "labelconfig";
constexpr Seconds kCompletionDisplayTime{0.5};

float Megabytes(std::int64_t bytes) { return static_cast<float>(bytes) * 0x1p-20F; }

// Labels are taken exactly as written: blanks and line breaks belong to them, and an empty piece is
// a label too. Only a list that cannot be loaded gives none.
Task<std::vector<std::string>> LoadLabels() {
  const auto goHandle = ContentSystem::Instance().LoadTextAsset(kLabelListAddress);
  co_await goHandle;

  std::vector<std::string> labels;
  if (!goHandle.Succeeded()) co_return labels;
  labels.emplace_back();
  for (const char c : goHandle.Result()->Text()) {
    if (c == ',') {
      labels.emplace_back();
    } else {
      labels.back() += c;
    }
  }
  co_return labels;
}

Task<std::int64_t> SumDownloadSizes(std::vector<std::string> labels) {
  std::int64_t totalSize = 0;
  for (const std::string& label : labels) {
    const auto sizeHandle = ContentSystem::Instance().GetDownloadSize(label);
    co_await sizeHandle;
    if (sizeHandle.Succeeded()) {
      totalSize += *sizeHandle.Result();
    } else {
      LogError("Failed to get size for label: " + label);
    }
    sizeHandle.Release();
  }
  co_return totalSize;
}

}  // namespace

Task<> MainMenuManager::PreloadResources(DoneFunc completeFunc) {
  loadingText->text = "Checking for updates...";
  const auto initialisation = ContentSystem::Instance().Initialize();
  co_await initialisation;
  const bool mayGoOn = co_await UpdateCatalogs();
  if (!mayGoOn) co_return;

  const Labels labels = co_await LoadLabels();
  if (labels.empty()) {
    LogError("No labels provided for downloading.");
    CallIfSet(completeFunc);  // at once, paused or not
    co_return;
  }
  LogInfo("Starting preload...");
  LogInfo(fmt::format("Starting pre-download for labels: {}", fmt::join(labels, ", ")));

  const std::int64_t totalSize = co_await SumDownloadSizes(labels);
  LogInfo(fmt::format("Total size to download: {0:.2f} MB", Megabytes(totalSize)));

  // The launch goes on after failed labels: what it cannot do without is fetched again when needed.
  const int failures = co_await DownloadLabels(labels, totalSize);
  if (failures == 0) {
    ShowProgress(1, fmt::format("Load Complete! {0:.2f} MB downloaded.", Megabytes(totalSize)));
    LogInfo("All assets downloaded successfully.");
  } else {
    const auto text =
        fmt::format("Download incomplete: {0} of {1} labels failed.", failures, labels.size());
    ShowProgress(1, text);
    LogError(text);
  }

  co_await Delay(kCompletionDisplayTime);
  if (!CdnManager::isPause) CallIfSet(completeFunc);
}

// Tells whether the launch may go on: it does after a failed check, but not after a failed update.
Task<bool> MainMenuManager::UpdateCatalogs() {
  const auto checkCatalogs = ContentSystem::Instance().CheckForCatalogUpdates();
  co_await checkCatalogs;

  bool mayGoOn = true;
  if (checkCatalogs.Succeeded() && !checkCatalogs.Result()->empty()) {
    const auto updateCatalogs = ContentSystem::Instance().UpdateCatalogs(*checkCatalogs.Result());
    co_await updateCatalogs;
    if (const auto& locators = updateCatalogs.Result()) {
      for (std::size_t i = 0; i < locators->size(); ++i) LogInfo("UpdateCatalogs key");
      loadingText->text = "Updating catalogs...";
    } else {
      LogError("The catalogue update yielded no result, so the launch has stopped.");
      mayGoOn = false;
    }
    updateCatalogs.Release();
  }
  checkCatalogs.Release();
  co_return mayGoOn;
}

// Gives the number of labels that failed.
Task<int> MainMenuManager::DownloadLabels(Labels labels, std::int64_t totalSize) {
  const auto labelCount = static_cast<float>(labels.size());
  std::int64_t totalloadedSize = 0;  // of the labels before the current one
  int failures = 0;

  for (std::size_t i = 0; i < labels.size(); ++i) {
    const std::string& label = labels[i];
    LogInfo("Downloading assets for label: " + label);
    const auto handle = ContentSystem::Instance().DownloadDependencies(label);
    while (!handle.IsDone()) {
      const std::int64_t downloadedSize = handle.DownloadedBytes();
      const float progress = (handle.PercentComplete() + static_cast<float>(i)) / labelCount;
      ShowProgress(progress,
                   fmt::format("{0:.0f}% - {1:.2f} MB / {2:.2f} MB", progress * 100,
                               Megabytes(downloadedSize + totalloadedSize), Megabytes(totalSize)));
      co_await NextFrame();
    }

    totalloadedSize += handle.DownloadedBytes();
    if (handle.Succeeded()) {
      LogInfo("Successfully downloaded assets for label: " + label);
    } else {
      LogError("Failed to download assets for label: " + label);
      ++failures;
    }
    handle.Release();
  }
  co_return failures;
}

void MainMenuManager::ShowProgress(float progress, std::string text) {
  if (loadingSlider) loadingSlider->SetValue(progress);
  if (loadingText) loadingText->text = std::move(text);
}

}  // namespace slipway
