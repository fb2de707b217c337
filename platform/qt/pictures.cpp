/*
 * Decodes an embedded picture into a pixmap and keeps it in Qt's application-wide cache, so the
 * bytes are decoded again only if the cache has dropped the entry meanwhile.
 */
#include "platform/qt/pictures.h"

#include <QPixmapCache>

#include "platform/forms/resources.h"

namespace platform::qt {

QPixmap LoadPicture(const platform::forms::TPicture& picture) {
    if (picture.Empty()) return {};
    QString key = QString::fromStdString("quillox:" + picture.resource);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap)) return pixmap;
    std::optional<std::string_view> data = platform::forms::FindResource(picture.resource);
    if (!data) return {};
    pixmap.loadFromData(reinterpret_cast<const uchar*>(data->data()), uint(data->size()));
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

}  // namespace platform::qt
