#include "support/failing_files.h"

#include <QFile>

namespace veriton::test {

bool FailingFiles::refuse(QString *error) const
{
    if (error)
        *error = reason;
    return false;
}

bool FailingFiles::setNormal(const QString &path, QString *error)
{
    return readOnly ? refuse(error) : LocalFiles::setNormal(path, error);
}

bool FailingFiles::remove(const QString &path, QString *error)
{
    return readOnly ? refuse(error) : LocalFiles::remove(path, error);
}

bool FailingFiles::append(const QString &path, const QByteArray &bytes, QString *error)
{
    return readOnly ? refuse(error) : LocalFiles::append(path, bytes, error);
}

bool FailingFiles::replace(const QString &path, const QByteArray &bytes, QString *error)
{
    ++replaceCalls;
    if (readOnly)
        return refuse(error);
    if (stoppedReplaces > 0) {
        --stoppedReplaces;
        QFile beside(path + QStringLiteral(".new"));
        beside.open(QIODevice::WriteOnly | QIODevice::Truncate);
        beside.write(bytes);
        beside.close();
        if (betweenSteps)
            betweenSteps();
        return refuse(error);
    }
    return LocalFiles::replace(path, bytes, error);
}

} // namespace veriton::test
