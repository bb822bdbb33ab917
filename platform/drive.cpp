#include "platform/services.h"

namespace veriton {

QString Drive::resolve(const QString &drivePath) const
{
    QString relative = drivePath;
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (relative.startsWith(QLatin1Char('/')))
        relative.remove(0, 1);
    const QString root = rootPath();
    return root.endsWith(QLatin1Char('/')) ? root + relative : root + QLatin1Char('/') + relative;
}

} // namespace veriton
