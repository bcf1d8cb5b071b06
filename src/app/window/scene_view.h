#pragma once

#include <vector>

#include "app/window/theme.h"
#include "platform/engine/ui.h"

namespace slipway {

// Lays out the active controls of the open scene with Dear ImGui.
class SceneView {
 public:
  explicit SceneView(const std::filesystem::path& fontFile) : theme(fontFile) {}

  // Gives what the player has done, to be carried out once the walk over the scene is over.
  std::vector<DoneFunc> Draw();

 private:
  // The horizontal stretch that an object is centred in.
  struct Lane {
    float left;
    float width;
  };

  void DrawPage(bool veiled);
  void DrawDialog(const SceneObject& dialog);
  void DrawObject(SceneObject& object, Lane lane);
  void DrawChildren(const SceneObject& parent, Lane lane);
  void DrawControl(SceneObject& object, Lane lane);
  void DrawButton(Button& button, Lane lane);
  void DrawSlider(Slider& slider, Lane lane);
  void DrawDropdown(Dropdown& dropdown);
  void DrawText(const SceneObject& object, const std::string& text, Lane lane) const;
  static void DrawFieldName(const SceneObject& object, Lane lane, float fieldNeeds = 0);
  static void DrawSpinner(SceneObject& object, Lane lane);

  ImFont* FontOf(const SceneObject& object) const;
  // Of a label or a button.
  float WidthOf(const SceneObject& object) const;

  Theme theme;
  float pageHeight = 0;  // as of the last frame
  std::vector<DoneFunc> actions;
};

}  // namespace slipway
