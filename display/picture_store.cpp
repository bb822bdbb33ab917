/*
 * Keeps decoded images in a hash by file name, so that each name is read at most once per store.
 * The empty name and files that fail to decode are also stored, as null images, so they are never
 * retried and never reported twice.
 */
#include "display/picture_store.h"

#include <QImageReader>
#include <QtDebug>

namespace veriton {

const QImage &PictureStore::image(const QString &file)
{
    auto it = images_.find(file);
    if (it != images_.end())
        return *it;
    QImage decoded;
    if (!file.isEmpty()) {
        // Only real decode attempts are counted; cache hits and the empty name leave the count
        // unchanged.
        ++decodes_;
        QImageReader reader(file);
        if (!reader.read(&decoded))
            qWarning("Picture %s cannot be decoded: %s", qPrintable(file),
                     qPrintable(reader.errorString()));
        else if (decoded.format() != QImage::Format_RGB32 && decoded.format() != QImage::Format_ARGB32_Premultiplied)
            decoded = decoded.convertToFormat(QImage::Format_RGB32); // the painter's fast path
    }
    return *images_.insert(file, decoded);
}

} // namespace veriton
