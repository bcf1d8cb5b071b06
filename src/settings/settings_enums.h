#pragma once

#include <cstdint>

// The values of a profile's index fields. Each type can hold any stored index, 9999 included.

namespace slipway::Sorvane {

enum class AntiAliasing : std::int32_t { Disabled, MSAA_2x, MSAA_4x, MSAA_8x };
enum class ShadowMode : std::int32_t { NoShadows, HardShadows, SoftShadows };
enum class ShadowDistance : std::int32_t { Low, Medium, High, Ultra };
enum class ShadowResolution : std::int32_t { Low, Medium, High, Ultra };
enum class TextureResolution : std::int32_t { Full, Half, Quarter, Eighth };

enum class PostProcessingEffect : std::int32_t {
  Bloom,
  ChromaticAberration,
  DepthOfField,
  FilmGrain,
  LensDistortion,
  MotionBlur,
  PaniniProjection,
  Vignette,
  AutoExposure,
  ScreenSpaceReflections,
  AmbientOcclusion,
};

inline constexpr int kPostProcessingEffectCount =
    static_cast<int>(PostProcessingEffect::AmbientOcclusion) + 1;

}  // namespace slipway::Sorvane
