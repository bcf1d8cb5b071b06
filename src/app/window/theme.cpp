/*
 * Loads the fonts and sets the spacing and colours of the current ImGui context. It needs that
 * context to exist, and must run before the font atlas is turned into a texture. Style entries not
 * named here keep ImGui's defaults.
 */
#include "app/window/theme.h"

#include <initializer_list>

namespace slipway {
namespace {

ImFont* LoadFont(const std::filesystem::path& file, float size) {
  ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
  // A missing file is no error. ImGui's built-in font steps in at the same size, so titles still
  // stand out from notes.
  if (is_regular_file(file)) return atlas.AddFontFromFileTTF(file.c_str(), size);
  ImFontConfig config;
  config.SizePixels = size;
  return atlas.AddFontDefault(&config);
}

void Paint(ImU32 colour, std::initializer_list<ImGuiCol> elements) {
  // Styles hold colours as four floats; ImColor converts the packed value.
  for (const ImGuiCol element : elements) ImGui::GetStyle().Colors[element] = ImColor(colour);
}

}  // namespace

Theme::Theme(const std::filesystem::path& fontFile)
    : body(LoadFont(fontFile, 18)), title(LoadFont(fontFile, 46)), note(LoadFont(fontFile, 15)) {
  ImGuiStyle& style = ImGui::GetStyle();
  style.WindowPadding = {12, 12};
  style.WindowBorderSize = style.PopupBorderSize = 0;
  style.FramePadding = {10, 8};
  style.ItemSpacing = {14, 14};
  style.FrameRounding = style.GrabRounding = style.PopupRounding = 5;
  style.DisabledAlpha = 0.4F;

  Paint(kText, {ImGuiCol_Text});
  Paint(kDialog, {ImGuiCol_WindowBg, ImGuiCol_PopupBg});
  Paint(kField, {ImGuiCol_FrameBg});
  Paint(kButton,
        {ImGuiCol_Button, ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_Header});
  Paint(kButtonHovered, {ImGuiCol_ButtonHovered, ImGuiCol_ButtonActive, ImGuiCol_HeaderHovered,
                         ImGuiCol_HeaderActive});
  Paint(kPrimaryHovered, {ImGuiCol_SliderGrab, ImGuiCol_SliderGrabActive});
  // ImGui fills progress bars with the histogram colour, so this also colours the sliders that
  // SceneView draws as progress.
  Paint(kAccent, {ImGuiCol_CheckMark, ImGuiCol_PlotHistogram});
}

}  // namespace slipway
