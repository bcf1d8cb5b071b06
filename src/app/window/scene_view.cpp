/*
 * Draws the open scene as ImGui widgets, choosing each by the object's component and its Look. The
 * page comes first and the front dialog over it; DrawObject and DrawChildren call each other down
 * the tree and hand on a lane, the stretch that an object may fill. Clicks, picks and drags are
 * gathered in actions, which Draw hands to its caller, so that no handler changes the scene in
 * mid-walk. Text fields are the exception: ImGui edits their string in place. Draw must run inside
 * an ImGui frame.
 */
#include "app/window/scene_view.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include <imgui_stdlib.h>

#include "platform/engine/world.h"

namespace slipway {
namespace {

constexpr float kPageWidth = 600;
constexpr float kDialogWidth = 420;
constexpr float kColumnWidth = 360;
constexpr float kCrampedColumnWidth = 315;  // below it, fields get smaller type and narrower gaps
constexpr float kMargin = 28;
constexpr float kButtonPadding = 28;
constexpr ImGuiWindowFlags kBare =
    ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove;

Look LookOf(const SceneObject& object) {
  const auto style = object.GetComponent<Style>();
  return style ? style->look : Look::Normal;
}

// DrawButton and WidthOf must agree on this: the one draws such a button without a frame, the
// other adds no padding for it.
bool LooksLikeText(const SceneObject& button) {
  return LookOf(button) == Look::Title || LookOf(button) == Look::Link;
}

// Dialogs are drawn apart.
std::vector<Handle<SceneObject>> InFlow(std::vector<Handle<SceneObject>> objects) {
  // The list is the function's own copy, so the scene keeps its objects. Filtering before
  // DrawChildren counts and measures means that a hidden object leaves no gap.
  std::erase_if(objects, [](const auto& object) {
    return !object->IsActiveInScene() || LookOf(*object) == Look::Dialog;
  });
  return objects;
}

Handle<SceneObject> FrontDialog() {
  Handle<SceneObject> front;
  // With several dialogs the last one found is shown. With none the handle stays empty, and the
  // page is drawn without a veil.
  for (const auto& style : World::Instance().FindAll<Style>()) {
    if (style->look == Look::Dialog) front = style->Owner();
  }
  return front;
}

// Where something of that width begins when it is centred in the current window.
float CentredLeft(float width) { return std::floor((ImGui::GetWindowWidth() - width) / 2); }

float FitToWindow(float width) {
  // Leaves a margin of 28 on both sides: for a wish of 600, a window of 1000 gives 600 and one of
  // 500 gives 444. The lower bound keeps the width positive in a tiny window.
  return std::clamp(ImGui::GetWindowWidth() - 2 * kMargin, 1.F, width);
}

// What a dropdown needs to show any of its options whole, beside its arrow.
float WidthForOptions(const Dropdown& dropdown) {
  float widest = 0;
  for (const auto& option : dropdown.options)
    widest = std::max(widest, ImGui::CalcTextSize(option.c_str()).x);
  // The arrow's box is as wide as the frame is high. With the theme's padding of 10 and 8 and its
  // 18-pixel body font, an option 100 wide needs 10 + 100 + 34 = 144.
  return ImGui::GetStyle().FramePadding.x + widest + ImGui::GetFrameHeight();
}

}  // namespace

std::vector<DoneFunc> SceneView::Draw() {
  // Looked up before the page is drawn, because the page has to know whether to veil itself and
  // ignore input.
  const auto dialog = FrontDialog();
  DrawPage(static_cast<bool>(dialog));
  if (dialog) DrawDialog(*dialog);
  // Leaves the member empty, so that an action is handed over once.
  return std::exchange(actions, {});
}

void SceneView::DrawPage(bool veiled) {
  const ImVec2 screen = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(screen);
  // The page must not come to the front when clicked, or it would cover a dialog.
  ImGui::Begin("page", nullptr,
               kBare | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoBringToFrontOnFocus |
                   (veiled ? ImGuiWindowFlags_NoInputs : 0));

  // A short page has a fixed top, so that what appears below it moves nothing under the pointer.
  const bool isShort = pageHeight < 0.65F * screen.y;
  // On a screen 1000 high, a page of 600 starts at 300, one of 800 is centred at 100, and one of
  // 1200 starts at the margin of 28. The height is last frame's, since this frame's is known only
  // after drawing; the first frame starts from 0 and counts as short.
  const float top =
      std::floor(isShort ? 0.3F * screen.y : std::max((screen.y - pageHeight) / 2, kMargin));
  const float width = FitToWindow(kPageWidth);
  ImGui::SetCursorPosY(top);
  for (const auto& root : InFlow(World::Instance().Roots()))
    DrawObject(*root, {CentredLeft(width), width});
  // A change in height therefore moves the page one frame later.
  pageHeight = ImGui::GetCursorPosY() - top;

  if (veiled) {
    // The window's own clip rectangle stops short of its sides and would leave a strip unveiled.
    // Coming after the objects in the same draw list, the veil covers them.
    ImGui::PushClipRect({0, 0}, screen, false);
    ImGui::GetWindowDrawList()->AddRectFilled({0, 0}, screen, Theme::kVeil);
    ImGui::PopClipRect();
  }
  ImGui::End();
}

void SceneView::DrawDialog(const SceneObject& dialog) {
  ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5F, 0.5F});
  // A height of 0 lets ImGui fit the dialog to its content. The width of 420 + 2 * 28 = 476 leaves
  // the lane below exactly 420.
  ImGui::SetNextWindowSize({kDialogWidth + 2 * kMargin, 0});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {kMargin, kMargin});
  ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 10);
  ImGui::Begin(("dialog " + dialog.Name()).c_str(), nullptr, kBare);
  // Begin has already read both values. Popping them now keeps them from windows opened inside the
  // dialog, such as a dropdown's list.
  ImGui::PopStyleVar(2);
  DrawChildren(dialog, {kMargin, kDialogWidth});
  ImGui::End();
}

void SceneView::DrawObject(SceneObject& object, Lane lane) {
  // Widgets of one kind share a label such as "##toggle"; the object's address keeps their ImGui
  // IDs apart.
  ImGui::PushID(&object);
  const auto control = object.GetComponent<Control>();
  // Called even when nothing is disabled, so that EndDisabled has its match. It ends before the
  // children, which go by their own interactable.
  ImGui::BeginDisabled(control && !control->interactable);
  DrawControl(object, lane);
  ImGui::EndDisabled();
  DrawChildren(object, lane);
  ImGui::PopID();
}

void SceneView::DrawChildren(const SceneObject& parent, Lane lane) {
  const auto children = InFlow(parent.Children());
  const Look look = LookOf(parent);
  if (look != Look::Row && look != Look::Columns) {
    for (const auto& child : children) DrawObject(*child, lane);
    return;
  }

  const auto count = static_cast<float>(children.size());
  // Three columns want 1080. A window 1200 wide grants that, 360 each; one of 1000 has 944 to
  // share, 314 each, which is below 315 and so cramped.
  const float columnWidth = std::floor(FitToWindow(kColumnWidth * count) / count);
  const bool cramped = look == Look::Columns && columnWidth < kCrampedColumnWidth;
  const float gap = look == Look::Row || cramped ? ImGui::GetStyle().ItemSpacing.x : kMargin;
  const auto widthOf = [&](const SceneObject& child) {
    return look == Look::Row ? WidthOf(child) : columnWidth - gap;
  };
  // Starting at minus one gap leaves gaps only between children: three cramped columns of 314 - 14
  // = 300 make -14 + 3 * 314 = 928.
  float total = -gap;
  for (const auto& child : children) total += widthOf(*child) + gap;

  const float top = ImGui::GetCursorPosY();
  float bottom = top;
  float left = CentredLeft(total);
  // This font reaches field names and fields, which use the current one. DrawText pushes its own.
  ImGui::PushFont(cramped ? theme.note : theme.body);
  for (const auto& child : children) {
    // Each child starts again at the top, and the tallest one decides where the cursor goes
    // afterwards, so that what follows clears them all.
    ImGui::SetCursorPosY(top);
    DrawObject(*child, {left, widthOf(*child)});
    left += widthOf(*child) + gap;
    bottom = std::max(bottom, ImGui::GetCursorPosY());
  }
  ImGui::PopFont();
  ImGui::SetCursorPosY(bottom);
}

void SceneView::DrawControl(SceneObject& object, Lane lane) {
  // An object gets one control, the first match in this chain, so the order matters for an object
  // with several of these components.
  if (const auto label = object.GetComponent<Label>()) {
    DrawText(object, label->text, lane);
  } else if (const auto button = object.GetComponent<Button>()) {
    DrawButton(*button, lane);
  } else if (const auto slider = object.GetComponent<Slider>()) {
    DrawSlider(*slider, lane);
  } else if (const auto dropdown = object.GetComponent<Dropdown>()) {
    DrawFieldName(object, lane, WidthForOptions(*dropdown));
    DrawDropdown(*dropdown);
  } else if (const auto toggle = object.GetComponent<Toggle>()) {
    DrawFieldName(object, lane);
    // ImGui flips a local copy; the toggle itself changes when the action is run.
    if (bool isOn = toggle->isOn; ImGui::Checkbox("##toggle", &isOn))
      actions.emplace_back(WhilePresent(toggle, &Toggle::Flip));
  } else if (const auto input = object.GetComponent<TextInput>()) {
    ImGui::SetCursorPosX(lane.left);
    ImGui::SetNextItemWidth(lane.width);
    ImGui::InputText("##input", &input->text);
  } else if (LookOf(object) == Look::Spinner) {
    DrawSpinner(object, lane);
  }
}

void SceneView::DrawButton(Button& button, Lane lane) {
  const SceneObject& object = button.Owner();
  bool clicked = false;
  if (LooksLikeText(object)) {
    DrawText(object, button.text, lane);
    // This asks about the last item drawn, so it must directly follow DrawText. ImGui reports no
    // click on a disabled item.
    clicked = ImGui::IsItemClicked();
  } else {
    const bool primary = LookOf(object) == Look::Primary;
    ImGui::PushStyleColor(ImGuiCol_Button, primary ? Theme::kPrimary : Theme::kButton);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered,
                          primary ? Theme::kPrimaryHovered : Theme::kButtonHovered);
    // With text 90 wide the button is 90 + 2 * 28 = 146, and in a lane of 600 starting at 100 it
    // begins at 327.
    ImGui::SetCursorPosX(std::floor(lane.left + (lane.width - WidthOf(object)) / 2));
    clicked = ImGui::Button(button.text.c_str(), {WidthOf(object), 0});
    ImGui::PopStyleColor(2);
  }
  if (clicked) actions.emplace_back(WhilePresent(button, &Button::Click));
}

void SceneView::DrawSlider(Slider& slider, Lane lane) {
  float value = slider.Value();
  if (LookOf(slider.Owner()) == Look::Progress) {
    ImGui::SetCursorPosX(lane.left);
    // ImGui takes a fraction from 0 to 1 here, and the value is passed as it is, without regard to
    // the slider's minimum and maximum.
    ImGui::ProgressBar(value, {lane.width, 10}, "");
    return;
  }
  DrawFieldName(slider.Owner(), lane);
  // The format rounds only what is shown: a drag to 37.4 reads 37, but 37.4 is passed on.
  if (ImGui::SliderFloat("##slider", &value, slider.Minimum(), slider.Maximum(), "%.0f",
                         ImGuiSliderFlags_NoInput | ImGuiSliderFlags_NoRoundToFormat)) {
    actions.emplace_back(WhilePresent(slider, [value](Slider& dragged) { dragged.Drag(value); }));
  }
}

void SceneView::DrawDropdown(Dropdown& dropdown) {
  // A closed list returns false, and EndCombo may be called only after true.
  if (!ImGui::BeginCombo("##dropdown", dropdown.Caption().c_str())) return;
  for (int option = 0; option < std::ssize(dropdown.options); ++option) {
    // The index keeps two options with the same text apart.
    ImGui::PushID(option);
    if (ImGui::Selectable(dropdown.options[option].c_str(), option == dropdown.position)) {
      actions.emplace_back(
          WhilePresent(dropdown, [option](Dropdown& picked) { picked.Pick(option); }));
    }
    ImGui::PopID();
  }
  ImGui::EndCombo();
}

void SceneView::DrawText(const SceneObject& object, const std::string& text, Lane lane) const {
  const Look look = LookOf(object);
  ImGui::PushFont(FontOf(object));
  ImGui::PushStyleColor(ImGuiCol_Text, look == Look::Link   ? Theme::kAccent
                                       : look == Look::Note ? Theme::kDimText
                                                            : Theme::kText);
  const float wrapWidth = lane.width + 1;  // a text that just fits must not wrap
  // Measured after PushFont, since ImGui measures in the current font. A wrapped text gets the
  // width of its longest line and is centred as one block.
  const float width = ImGui::CalcTextSize(text.c_str(), nullptr, false, wrapWidth).x;
  ImGui::SetCursorPosX(std::floor(lane.left + (lane.width - width) / 2));
  // Counting from the cursor gives the text the same room as in the measurement, so it breaks at
  // the same places.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + wrapWidth);
  ImGui::TextUnformatted(text.c_str());
  ImGui::PopTextWrapPos();
  ImGui::PopStyleColor();
  ImGui::PopFont();
}

// Leaves the cursor, and the next item's width, ready for the field itself. Fields line up, unless
// the name or the field needs more than its share; the name comes first.
void SceneView::DrawFieldName(const SceneObject& object, Lane lane, float fieldNeeds) {
  const float nameNeeds =
      ImGui::CalcTextSize(object.Name().c_str()).x + ImGui::GetStyle().ItemInnerSpacing.x;
  // In a lane of 360 the name's share is 151. A dropdown that needs 250 cuts it to 110, but a name
  // that needs 130 still gets 130, and the dropdown makes do with 230.
  const float nameWidth =
      std::floor(std::max(std::min(lane.width * 0.42F, lane.width - fieldNeeds), nameNeeds));
  ImGui::SetCursorPosX(lane.left);
  // Lowers the name to the height of the text inside the framed field beside it.
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted(object.Name().c_str());
  ImGui::SameLine();
  ImGui::SetCursorPosX(lane.left + nameWidth);
  ImGui::SetNextItemWidth(lane.width - nameWidth);
}

void SceneView::DrawSpinner(SceneObject& object, Lane lane) {
  constexpr float kRadius = 20;
  ImGui::SetCursorPosX(lane.left + lane.width / 2 - kRadius);
  // Drawing on the canvas takes screen coordinates, unlike the lane, and leaves the cursor alone.
  // The corner is read first, then Dummy reserves the space.
  const ImVec2 corner = ImGui::GetCursorScreenPos();
  ImGui::Dummy({2 * kRadius, 2 * kRadius});
  // The object's own rotation in the scene turns the arc; the view keeps no animation state.
  const float angle = glm::roll(object.GetTransform().Rotation());
  ImDrawList& canvas = *ImGui::GetWindowDrawList();
  // A stroke of 4 around radius 18 reaches out to 20, just inside the reserved square.
  canvas.PathArcTo({corner.x + kRadius, corner.y + kRadius}, kRadius - 2, angle,
                   angle + glm::radians(270.F));
  canvas.PathStroke(Theme::kAccent, ImDrawFlags_None, 4);
}

ImFont* SceneView::FontOf(const SceneObject& object) const {
  const Look look = LookOf(object);
  if (look == Look::Title) return theme.title;
  return look == Look::Note || look == Look::Link ? theme.note : theme.body;
}

float SceneView::WidthOf(const SceneObject& object) const {
  const auto label = object.GetComponent<Label>();
  const auto button = object.GetComponent<Button>();
  // Other controls have no natural width and take a full column in a row.
  if (!label && !button) return kColumnWidth;
  const ImFont& font = *FontOf(object);
  // Measures with the object's own font, since rows are laid out before DrawText pushes it.
  const float text =
      font.CalcTextSizeA(font.FontSize, FLT_MAX, 0, (label ? label->text : button->text).c_str()).x;
  // Rounding up keeps the text within its lane: 90.3 gives 91 for a link and 91 + 56 = 147 for a
  // framed button.
  return std::ceil(text) + (label || LooksLikeText(object) ? 0 : 2 * kButtonPadding);
}

}  // namespace slipway
