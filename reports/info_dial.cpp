/*
 * Publishes the wait box's image and label fields by name.
 */
#include "reports/info_dial.h"

namespace quillox {

void TInfoDial::Publish(platform::forms::TPublished& p) {
    p.Field("Image1", Image1);
    p.Field("Label1", Label1);
}

}  // namespace quillox
