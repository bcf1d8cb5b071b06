/*
 * Carries SDL events into ImGui's input state and ImGui's finished triangles to the SDL renderer.
 * A frame runs in a fixed order: Feed until it returns false or the events run out, BeginFrame,
 * the widgets, then DrawFrame. The font atlas becomes a texture at the first BeginFrame, and the
 * drawing commands then share that texture.
 */
#include "app/window/imgui_binding.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "platform/base/error.h"

namespace slipway {
namespace {

// The keys that a text field needs.
constexpr auto kKeys =
    std::to_array<std::pair<ImGuiKey, SDL_Keycode>>({{ImGuiKey_LeftArrow, SDLK_LEFT},
                                                     {ImGuiKey_RightArrow, SDLK_RIGHT},
                                                     {ImGuiKey_Home, SDLK_HOME},
                                                     {ImGuiKey_End, SDLK_END},
                                                     {ImGuiKey_Delete, SDLK_DELETE},
                                                     {ImGuiKey_Backspace, SDLK_BACKSPACE},
                                                     {ImGuiKey_Enter, SDLK_RETURN},
                                                     {ImGuiKey_Escape, SDLK_ESCAPE},
                                                     {ImGuiKey_A, SDLK_a},
                                                     {ImGuiKey_C, SDLK_c},
                                                     {ImGuiKey_V, SDLK_v},
                                                     {ImGuiKey_X, SDLK_x},
                                                     {ImGuiKey_Z, SDLK_z}});

// Tells whether it was one of those keys.
bool FeedKey(const SDL_KeyboardEvent& event) {
  ImGuiIO& io = ImGui::GetIO();
  // The modifiers are taken before the table is searched, so pressing Ctrl alone updates them
  // although Ctrl is not in the table.
  io.KeyCtrl = (event.keysym.mod & KMOD_CTRL) != 0;
  io.KeyShift = (event.keysym.mod & KMOD_SHIFT) != 0;
  for (const auto& [key, code] : kKeys) {
    if (code != event.keysym.sym) continue;
    io.KeysDown[key] = event.state == SDL_PRESSED;
    return true;
  }
  return false;
}

ImVec2 Point(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }

}  // namespace

// The context member is created before this body runs, which is why GetIO can be used here.
ImGuiBinding::ImGuiBinding(SDL_Renderer& renderer) : renderer(renderer) {
  ImGuiIO& io = ImGui::GetIO();
  // A null name keeps ImGui from saving window positions to a file.
  io.IniFilename = nullptr;
  // KeyMap holds each key's index in KeysDown. Mapping a key to itself lets FeedKey write KeysDown
  // by ImGui key.
  for (const auto& [key, code] : kKeys) io.KeyMap[key] = key;
  // ImGui keeps this address for pasting, so the binding must stay where it was built.
  io.ClipboardUserData = this;
  io.SetClipboardTextFn = [](void*, const char* text) { SDL_SetClipboardText(text); };
  io.GetClipboardTextFn = [](void* self) -> const char* {
    auto& text = static_cast<ImGuiBinding*>(self)->clipboard;
    // SDL's copy must be freed by the caller, while ImGui only borrows it. The member holds it
    // until the next paste replaces it.
    text.reset(SDL_GetClipboardText());
    return text.get();
  };
}

bool ImGuiBinding::Feed(const SDL_Event& event) {
  ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEMOTION:
      // Moves can share a frame, since only the latest position counts.
      io.MousePos = Point(event.motion.x, event.motion.y);
      return true;
    case SDL_MOUSEWHEEL:
      // Wheel steps add up until the frame: 1 and then 0.5 scroll by 1.5.
      io.MouseWheel += event.wheel.preciseY;
      return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      io.MousePos = Point(event.button.x, event.button.y);
      if (event.button.button == SDL_BUTTON_LEFT)
        io.MouseDown[0] = event.button.state == SDL_PRESSED;
      // A press and its release fed before the same frame would leave MouseDown false, and the
      // click would be lost.
      return false;
    case SDL_TEXTINPUT:
      io.AddInputCharactersUTF8(event.text.text);
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A key from the table ends the batch for the same reason; other keys let it go on.
      return !FeedKey(event.key);
    default:
      return true;
  }
}

void ImGuiBinding::BeginFrame(ImVec2 size, float elapsedSeconds) {
  // Waiting until now lets the fonts added since construction into the atlas. One added later
  // would be missing from the texture.
  if (!fonts) UploadFonts();
  ImGui::GetIO().DisplaySize = size;
  // ImGui requires a positive step, even when two frames fall on the same instant.
  ImGui::GetIO().DeltaTime = std::max(elapsedSeconds, 1e-4F);
  ImGui::NewFrame();
}

void ImGuiBinding::UploadFonts() {
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  // The pixels belong to the atlas, so they are not freed here.
  ImGui::GetIO().Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  fonts.reset(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width,
                                height));
  if (!fonts) throw Error("The window's fonts cannot be loaded: {}", SDL_GetError());
  // The pitch is in bytes, at four to a pixel: a 512-pixel row takes 2048.
  SDL_UpdateTexture(fonts.get(), nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(fonts.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(fonts.get(), SDL_ScaleModeLinear);
}

void ImGuiBinding::DrawFrame(ImU32 background) {
  // The cast keeps the low byte: for a colour of 16, 24, 36 with green at shift 8, the shift
  // brings 24 down to it.
  const auto channel = [&](int shift) { return static_cast<Uint8>(background >> shift); };
  SDL_SetRenderDrawColor(&renderer, channel(IM_COL32_R_SHIFT), channel(IM_COL32_G_SHIFT),
                         channel(IM_COL32_B_SHIFT), SDL_ALPHA_OPAQUE);
  SDL_RenderSetClipRect(&renderer, nullptr);
  SDL_RenderClear(&renderer);

  ImGui::Render();
  const ImDrawData& frame = *ImGui::GetDrawData();
  constexpr int kStride = sizeof(ImDrawVert);
  for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
    const ImDrawVert* vertices = list->VtxBuffer.Data;
    for (const ImDrawCmd& command : list->CmdBuffer) {
      if (command.ElemCount == 0) continue;
      const ImVec4 box = command.ClipRect;
      // ImGui gives two corners, SDL wants a corner and a size: (100, 50) to (300, 90) becomes 200
      // by 40.
      const SDL_Rect clip{static_cast<int>(box.x), static_cast<int>(box.y),
                          static_cast<int>(box.z - box.x), static_cast<int>(box.w - box.y)};
      SDL_RenderSetClipRect(&renderer, &clip);
      // Position, colour and texture coordinates lie interleaved in each vertex, so the three
      // pointers start at their own field and step by a whole vertex. Solid shapes work with the
      // font texture too, because ImGui takes them from a white spot in the atlas. IdxOffset
      // counts indices, not bytes.
      SDL_RenderGeometryRaw(&renderer, fonts.get(), &vertices->pos.x, kStride,
                            reinterpret_cast<const SDL_Color*>(&vertices->col), kStride,
                            &vertices->uv.x, kStride, list->VtxBuffer.Size,
                            list->IdxBuffer.Data + command.IdxOffset,
                            static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
    }
  }
  SDL_RenderPresent(&renderer);
}

}  // namespace slipway
