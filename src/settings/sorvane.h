#pragma once

// The whole player-settings framework, for a scene that builds a settings screen.

#include "settings/controllers/dropdown_controllers.h"
#include "settings/controllers/quality_settings_controller.h"
#include "settings/controllers/slider_controllers.h"
#include "settings/controllers/toggle_controllers.h"
#include "settings/settings_profile.h"
#include "settings/sorvane_runner.h"
#include "settings/ui/settings_buttons.h"
