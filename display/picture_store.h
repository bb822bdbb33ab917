#pragma once
// Decoded pictures of the content for painting: each picture file is decoded by Qt's image
// plug-ins the first time it is needed and kept for the rest of the run.

#include <QHash>
#include <QImage>
#include <QString>

namespace veriton {

class PictureStore {
public:
    // The image of a picture file; a null image for "" and for a file that cannot be decoded
    // (reported once on the program's error output).
    const QImage &image(const QString &file);
    int decodeCount() const { return decodes_; }

private:
    QHash<QString, QImage> images_;
    int decodes_ = 0;
};

} // namespace veriton
