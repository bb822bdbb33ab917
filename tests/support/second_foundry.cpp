#include "support/second_foundry.h"

#include <QDirIterator>
#include <QFile>
#include <QFontDatabase>
#include <QtEndian>

namespace veriton::test {

namespace {

// The maker of a TrueType face is the vendor field of its "OS/2" table, which the font
// database reads as the foundry.
constexpr qsizetype VendorOffset = 58;

QString installedFace(const QString &fileName)
{
    QDirIterator it(QStringLiteral("/usr/share/fonts"), {fileName}, QDir::Files, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

// The offset of the table `tag` in the font file, -1 when it has none.
qsizetype tableOffset(const QByteArray &font, const QByteArray &tag)
{
    if (font.size() < 12)
        return -1;
    const int tables = qFromBigEndian<quint16>(font.constData() + 4);
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * qsizetype(i);
        if (entry + 16 > font.size())
            return -1;
        if (font.mid(entry, 4) == tag)
            return qFromBigEndian<quint32>(font.constData() + entry + 8);
    }
    return -1;
}

} // namespace

bool addItalicOnlyFoundry(const QByteArray &vendor, QString *why)
{
    const QString source = installedFace(QStringLiteral("LiberationSans-Italic.ttf"));
    QFile in(source);
    if (source.isEmpty() || !in.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("LiberationSans-Italic.ttf is not installed (fonts-liberation)");
        return false;
    }
    QByteArray font = in.readAll();
    const qsizetype os2 = tableOffset(font, QByteArrayLiteral("OS/2"));
    if (os2 < 0 || os2 + VendorOffset + 4 > font.size() || vendor.size() != 4) {
        *why = QStringLiteral("no vendor field in ") + source;
        return false;
    }
    font.replace(os2 + VendorOffset, 4, vendor);
    if (QFontDatabase::addApplicationFontFromData(font) < 0) {
        *why = QStringLiteral("the font database refuses the copy of ") + source;
        return false;
    }
    return true;
}

} // namespace veriton::test
