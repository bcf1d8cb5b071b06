#include "platform/engine/ui.h"

#include <utility>

namespace slipway {

Handle<SceneObject> AddChild(Handle<SceneObject> parent, std::string name, Look look) {
  const auto child = parent->CreateChild(std::move(name));
  if (look != Look::Normal) child->AddComponent<Style>(look);
  return child;
}

Handle<Label> AddLabel(Handle<SceneObject> parent, const std::string& text, Look look) {
  return AddChild(parent, text, look)->AddComponent<Label>(text);
}

Handle<Button> AddButton(Handle<SceneObject> parent, const std::string& text, DoneFunc onClick,
                         Look look) {
  const auto button = AddChild(parent, text, look)->AddComponent<Button>(text);
  button->Clicked().Subscribe(std::move(onClick));
  return button;
}

}  // namespace slipway
