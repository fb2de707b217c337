/*
 * Both boxes run through the caller's application object; the question box turns every answer
 * other than Yes into false.
 */
#include "shared/boxes.h"

namespace quillox {

using namespace platform::forms;

void ErrorBox(TApplication& app, const std::string& text) {
    app.Beep(1000, 200);
    app.MessageBox(text, "Fehler", TMsgButtons::Ok, TMsgIcon::Error);
}

bool QuestionBox(TApplication& app, const std::string& text) {
    return app.MessageBox(text, "Warnung", TMsgButtons::YesNo, TMsgIcon::Warning) ==
           TMsgResult::Yes;
}

}  // namespace quillox
