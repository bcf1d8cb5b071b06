#pragma once

#include <map>
#include <optional>

#include "platform/engine/assets.h"

namespace slipway {

enum class EffectType {
  Bloom,
  ChromaticAberration,
  DepthOfField,
  Grain,
  LensDistortion,
  MotionBlur,
  Vignette,
  AutoExposure,
  ScreenSpaceReflections,
  AmbientOcclusion,
};

// A set of post-processing effects, for a renderer to follow.
class PostProcessProfile : public Asset {
 public:
  struct Effect {
    bool active = true;
  };

  struct ColorGrading {
    bool postExposureOverridden = false;
    float postExposure = 0;
  };

  // Only those that the author has put in.
  std::map<EffectType, Effect> effects;
  std::optional<ColorGrading> colorGrading;
};

}  // namespace slipway
