#include "platform/cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace veriton {

QByteArray toCp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251");
    QByteArray bytes = encoder.encode(text);
    return bytes;
}

QString fromCp1251(const QByteArray &bytes)
{
    QStringDecoder decoder("windows-1251");
    return decoder.decode(bytes);
}

bool encodableInCp1251(const QString &text)
{
    QStringEncoder encoder("windows-1251", QStringConverter::Flag::Stateless);
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        return false;
    return fromCp1251(bytes) == text;
}

} // namespace veriton
