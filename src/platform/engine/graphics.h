#pragma once

#include <string>
#include <utility>

#include "platform/base/service.h"
#include "platform/engine/assets.h"

namespace slipway {

enum class ShadowQuality { Disabled, HardOnly, HardAndSoft };
enum class ShadowMapResolution { Low, Medium, High, VeryHigh };

// A renderer that replaces the built-in one, and with it the post-processing profiles.
class RenderPipeline : public Asset {
 public:
  explicit RenderPipeline(std::string name) : name(std::move(name)) {}

  Handle<RenderPipeline> Clone() const { return Assets::Create<RenderPipeline>(name); }

  std::string name;
};

// Frame pacing and picture quality, for the frame loop and a renderer to follow.
class Graphics : public Service<Graphics> {
 public:
  static constexpr int kDefaultPacing = -1;

  int targetFrameRate = kDefaultPacing;
  int vsyncCount = 1;
  int antiAliasingSamples = 1;
  ShadowQuality shadowQuality = ShadowQuality::Disabled;
  float shadowDistance = 50;
  int shadowCascades = 1;
  ShadowMapResolution shadowMapResolution = ShadowMapResolution::Low;
  int textureMipmapLimit = 0;
  Handle<RenderPipeline> renderPipeline;
};

}  // namespace slipway
