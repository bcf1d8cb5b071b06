#pragma once

#include <string>

#include "platform/base/callbacks.h"
#include "platform/engine/controls.h"
#include "platform/engine/scene_object.h"

// For the functions that build scenes. A display draws the active controls in the order of the
// object tree, one below the other; a slider, toggle or dropdown is labelled with its object's
// name.

namespace slipway {

// How a display should draw an object.
enum class Look {
  Normal,
  Title,     // a label or a button, as a large heading
  Note,      // a label, small and dim
  Primary,   // the button that the player most likely wants
  Link,      // a button, as small coloured text
  Progress,  // a slider, as a bar that only shows
  Row,       // children side by side, each as wide as it needs
  Columns,   // children side by side, in equal widths
  Dialog,    // children in a box in front of the rest, which takes no input meanwhile
  Spinner,   // an open ring that turns with the object
};

class Style : public Component {
 public:
  explicit Style(Look look) : look(look) {}

  Look look;
};

Handle<SceneObject> AddChild(Handle<SceneObject> parent, std::string name,
                             Look look = Look::Normal);
Handle<Label> AddLabel(Handle<SceneObject> parent, const std::string& text,
                       Look look = Look::Normal);
Handle<Button> AddButton(Handle<SceneObject> parent, const std::string& text, DoneFunc onClick,
                         Look look = Look::Normal);

}  // namespace slipway
