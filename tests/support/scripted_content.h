#pragma once

#include <map>

#include <fmt/ranges.h>

#include "platform/content/content_system.h"
#include "support/engine_test.h"

namespace slipway::test {

// A content system that notes each call as "> call" and answers from its tables: what a table lacks
// fails. Operations are done at once, except downloads and scene loads that the test holds.
class ScriptedContent : public ContentSystem {
 public:
  using Pending = std::shared_ptr<ContentOperation<>>;

  std::optional<Lines> newCatalogs = Lines();
  bool updateFails = false;
  std::map<std::string, std::string> assets;
  std::map<std::string, std::int64_t> sizes;

  // Keeps the download of that label, or the load of that scene, running until the test ends it.
  Pending Hold(const std::string& name, std::int64_t total) {
    held[name] = std::make_shared<ContentOperation<>>();
    held[name]->progress.total = total;
    return held[name];
  }

  // The calls whose handles have not been released.
  Lines Unreleased() const {
    Lines names;
    for (const auto& [name, released] : calls) {
      if (!*released) names.push_back(name);
    }
    return names;
  }

  ContentHandle<> Initialize() override { return Ended<NoResult>("init", NoResult()); }
  ContentHandle<Lines> CheckForCatalogUpdates() override { return Ended("check", newCatalogs); }
  ContentHandle<std::vector<ResourceLocator>> UpdateCatalogs(Lines ids) override {
    std::optional<std::vector<ResourceLocator>> locators;
    if (!updateFails) locators.emplace(ids.size());
    return Ended(fmt::format("update {}", fmt::join(ids, " ")), locators);
  }
  ContentHandle<TextAsset> LoadTextAsset(std::string address) override {
    std::optional<TextAsset> asset;
    if (assets.contains(address)) asset = {Bytes(assets[address].begin(), assets[address].end())};
    return Ended("load " + address, asset);
  }
  ContentHandle<> LoadScene(std::string address, int priority) override {
    return HeldOrEnded(fmt::format("scene {} {}", address, priority), address, true);
  }
  ContentHandle<std::int64_t> GetDownloadSize(std::string label) override {
    return Ended("size " + label,
                 sizes.contains(label) ? std::optional(sizes[label]) : std::nullopt);
  }
  ContentHandle<> DownloadDependencies(std::string label) override {
    return HeldOrEnded("download " + label, label, sizes.contains(label));
  }

 private:
  template <class Value>
  ContentHandle<Value> Record(const std::string& call,
                              std::shared_ptr<ContentOperation<Value>> operation) {
    Note("> {}", call);
    calls.emplace_back(call, std::shared_ptr<const bool>(operation, &operation->released));
    return operation;
  }

  template <class Value>
  ContentHandle<Value> Ended(const std::string& call, std::optional<Value> outcome) {
    auto operation = std::make_shared<ContentOperation<Value>>();
    operation->End(std::move(outcome));
    return Record(call, operation);
  }

  ContentHandle<> HeldOrEnded(const std::string& call, const std::string& name, bool succeeds) {
    if (held.contains(name)) return Record(call, held[name]);
    return Ended(call, succeeds ? std::optional(NoResult()) : std::nullopt);
  }

  std::map<std::string, Pending> held;
  std::vector<std::pair<std::string, std::shared_ptr<const bool>>> calls;
};

}  // namespace slipway::test
