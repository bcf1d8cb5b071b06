#pragma once

#include "platform/engine/controls.h"

namespace sample {

// Asks for consent, and then counts the visit in the player's data on the backend.
class HomeScreen : public slipway::Component {
 public:
  slipway::Handle<slipway::Label> logbook;
  slipway::Handle<slipway::Label> news;

 private:
  void OnFirstFrame() override;
  void OnConsent();
  void OnLogbookRead(bool succeeded);
  void OnLogbookWritten(bool succeeded);

  long visits = 0;
};

}  // namespace sample
