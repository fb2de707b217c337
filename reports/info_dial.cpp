/*
 * Publishes just the generated components, as the box binds no handlers.
 */
#include "reports/info_dial.h"

namespace quillox {

void TInfoDial::Publish(platform::forms::TPublished& p) { PublishComponents(p); }

}  // namespace quillox
