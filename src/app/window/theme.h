#pragma once

#include <filesystem>

#include <imgui.h>

namespace slipway {

// The window's colours, spacing and fonts.
struct Theme {
  static constexpr ImU32 kBackground = IM_COL32(16, 24, 36, 255);
  static constexpr ImU32 kDialog = IM_COL32(28, 40, 58, 255);
  static constexpr ImU32 kVeil = IM_COL32(6, 10, 16, 190);
  static constexpr ImU32 kText = IM_COL32(228, 235, 243, 255);
  static constexpr ImU32 kDimText = IM_COL32(143, 159, 179, 255);
  static constexpr ImU32 kField = IM_COL32(36, 51, 72, 255);
  static constexpr ImU32 kButton = IM_COL32(52, 72, 100, 255);
  static constexpr ImU32 kButtonHovered = IM_COL32(66, 90, 124, 255);
  static constexpr ImU32 kPrimary = IM_COL32(20, 116, 204, 255);
  static constexpr ImU32 kPrimaryHovered = IM_COL32(40, 138, 226, 255);
  static constexpr ImU32 kAccent = IM_COL32(92, 184, 255, 255);

  // Styles the current context. Without `fontFile` it falls back on ImGui's own font.
  explicit Theme(const std::filesystem::path& fontFile);

  // Owned by the context.
  ImFont* body;
  ImFont* title;
  ImFont* note;
};

}  // namespace slipway
