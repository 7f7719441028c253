#include "platform/TextFile.h"

#include "platform/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

std::string ShownName(const QString& fileName) {
    return QDir::toNativeSeparators(fileName).toStdString();
}

} // namespace

TLines LoadLines(const QString& fileName) {
    QFile file(fileName);
    // Opening a pipe or a device could hold the window for ever.
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        throw EPlatformError("Cannot open file " + ShownName(fileName));
    }

    // Nothing after a byte 0 counts, so a huge binary file is not read to its end.
    constexpr qint64 chunkSize = 1 << 16;
    std::string bytes;
    QByteArray chunk;
    do {
        chunk = file.read(chunkSize);
        if (file.error() != QFile::NoError) {
            throw EPlatformError("Stream read error");
        }
        bytes.append(chunk.begin(), chunk.end());
    } while (!chunk.isEmpty() && !chunk.contains('\0'));
    return SplitLines(bytes);
}

void SaveLines(const QString& fileName, const TLines& lines) {
    const QByteArray bytes = QByteArray::fromStdString(JoinLines(lines));
    QSaveFile file(fileName);
    file.setDirectWriteFallback(true);
    if (!file.open(QIODevice::WriteOnly)) {
        throw EPlatformError("Cannot create file " + ShownName(fileName));
    }
    // commit() overlooks a failure of its own last flush, hence the explicit one.
    if (file.write(bytes) != bytes.size() || !file.flush() || !file.commit()) {
        throw EPlatformError("Stream write error");
    }
}
