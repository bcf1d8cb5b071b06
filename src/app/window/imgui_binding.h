#pragma once

#include <SDL.h>
#include <imgui.h>

#include "platform/base/c_handle.h"

namespace slipway {

// Connects Dear ImGui to SDL: input in, triangles out.
class ImGuiBinding {
 public:
  explicit ImGuiBinding(SDL_Renderer& renderer);

  // Tells whether more events may follow before the next frame. ImGui looks at its input once a
  // frame, so each press and each release needs a frame of its own.
  static bool Feed(const SDL_Event& event);

  // Load every font before the first frame.
  void BeginFrame(ImVec2 size, float elapsedSeconds);
  void DrawFrame(ImU32 background);

 private:
  void UploadFonts();

  SDL_Renderer& renderer;
  CHandle<ImGuiContext, ImGui::DestroyContext> context{ImGui::CreateContext()};
  CHandle<SDL_Texture, SDL_DestroyTexture> fonts;
  CHandle<char, SDL_free> clipboard;
};

}  // namespace slipway
