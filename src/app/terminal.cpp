/*
 * Keeps the log and the status from running into each other on a shared terminal. A log line first
 * wipes the status, and the status is then drawn again below it.
 */
#include "app/terminal.h"

#include <iostream>

#include <sys/ioctl.h>
#include <unistd.h>

namespace slipway {

Terminal::Terminal() : redraws(::isatty(STDOUT_FILENO) == 1) {}

Terminal::~Terminal() {
  if (IsStatusOnScreen()) std::cout << std::endl;
}

void Terminal::Write(LogLevel level, std::string_view text, const SceneObject* context) {
  if (level >= LogLevel::Error) lastError = text;
  if (IsStatusOnScreen()) Redraw("");
  std::cerr << FormatLogLine(level, text, context) + '\n';
  if (IsStatusOnScreen()) Redraw(status);
}

void Terminal::ShowStatus(const std::string& text) {
  if (text == status) return;
  status = text;
  if (redraws) {
    Redraw(status);
  } else {
    std::cout << status << std::endl;
  }
}

void Terminal::Redraw(std::string_view text) const {
  // A line that wrapped could not be drawn over.
  if (winsize size{}; ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0) {
    // One column stays free: at 80 columns, 79 characters are kept, so the cursor does not reach
    // the edge.
    text = text.substr(0, size.ws_col - 1);
  }
  std::cout << "\r\x1b[K" << text << std::flush;
}

}  // namespace slipway
