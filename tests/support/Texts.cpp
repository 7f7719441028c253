/*
 * Converts texts between the readable form that tests use and the bytes and lines of the program,
 * and reads and writes whole files as raw bytes.
 */
#include "tests/support/Texts.h"

#include "platform/Cp1251.h"

#include <QFile>
#include <QStringList>

std::string Bytes(const std::string& text) {
    return ToCp1251(QString::fromStdString(text).toStdU16String());
}

TLines Lines(const std::string& text) {
    TLines lines;
    // Empty parts are kept: "НАЧ|" gives two lines, and an empty text gives one empty line, not
    // none.
    for (const QString& line : QString::fromStdString(text).split(u'|')) {
        lines.push_back(ToCp1251(line.toStdU16String()));
    }
    return lines;
}

std::string Readable(std::string_view bytes) {
    return QString::fromStdU16String(FromCp1251(bytes)).toStdString();
}

std::string Readable(const TLines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        // The first line is known by its address, as its content may recur. No lines and one empty
        // line read alike.
        text.append(&line == lines.data() ? "" : "|").append(Readable(line));
    }
    return text;
}

std::string Repeated(const std::string& text, int times) {
    return QByteArray::fromStdString(text).repeated(times).toStdString();
}

std::string ReadFile(const QString& fileName) {
    QFile file(fileName);
    // The marker keeps a missing file distinct from an empty one in a comparison.
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : "(no such file)";
}

void WriteFile(const QString& fileName, const std::string& bytes) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray::fromStdString(bytes)) != std::ssize(bytes)) {
        qFatal("cannot write %s", qPrintable(fileName));
    }
}
