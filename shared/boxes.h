#pragma once
// The two message boxes of the system: the error box (a beep of 1000 Hz for 200 ms, then a
// box titled "Fehler" with an OK button) and the question box (titled "Warnung" with Yes and
// No; only Yes acts).

#include <string>

#include "platform/forms/application.h"

namespace quillox {

void ErrorBox(platform::forms::TApplication& app, const std::string& text);
// True when the user answered Yes.
bool QuestionBox(platform::forms::TApplication& app, const std::string& text);

}  // namespace quillox
