/*
 * Checks that lines survive being saved and loaded byte for byte, and that each failure arrives as
 * an exception with an exact message. Real files in a temporary folder are used, with file rights
 * and a size limit set through the system to bring the failures about. The fixture gives each test
 * an earlier file, so a failed save can be shown to have left it alone.
 */
#include "platform/TextFile.h"

#include "platform/Error.h"
#include "tests/support/Texts.h"

#include <gmock/gmock.h>

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

auto FailsWith(const QString& message) {
    return testing::ThrowsMessage<EPlatformError>(testing::StrEq(message.toStdString()));
}

// File rights mean nothing to root, so these tests run as somebody else.
class TextFile : public testing::Test {
protected:
    // The saved user id stays 0, which is what lets TearDownTestSuite become root again.
    static void SetUpTestSuite() { ASSERT_TRUE(getuid() != 0 || setresuid(65534, 65534, 0) == 0); }
    static void TearDownTestSuite() { std::ignore = setresuid(0, 0, 0); }

    TextFile() { WriteFile(File, "old\r\n"); }

    // Folder has to come before File, whose path is made from it.
    QTemporaryDir Folder{"/tmp/quendril-XXXXXX"};
    QString File = Folder.filePath("мой алгоритм.txt");
};

TEST_F(TextFile, KeepsEveryByteButTheBreaks) {
    std::string line;
    for (int code = 1; code < 256; ++code) {
        // A count of 0 leaves out the two break characters, which could not come back as part of a
        // line.
        line.append(code == '\r' || code == '\n' ? 0 : 1, static_cast<char>(code));
    }
    SaveLines(File, {line, ""});
    EXPECT_EQ(ReadFile(File), line + "\r\n\r\n");
    EXPECT_EQ(LoadLines(File), (TLines{line, ""}));
}

TEST_F(TextFile, AFailedSaveLeavesTheEarlierFileWhole) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit fullDisk{100, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const int length : {200, 200'000}) { // the short one fails only when it is flushed
        setrlimit(RLIMIT_FSIZE, &fullDisk);
        EXPECT_THAT([&] { SaveLines(File, {std::string(length, 'x')}); }, FailsWith("Stream write error"));
        // The limit holds for the whole process, so it is lifted before anything else is written.
        setrlimit(RLIMIT_FSIZE, &usual);
        EXPECT_EQ(ReadFile(File), "old\r\n");
        // Hidden files are counted too, so a leftover temporary file would show up.
        EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }
}

TEST_F(TextFile, TheRightsOfTheFileDecideNotThoseOfItsFolder) {
    chmod(qPrintable(Folder.path()), 0555);
    SaveLines(File, {"new"});
    EXPECT_THAT([&] { SaveLines(File + "2", {}); }, FailsWith("Cannot create file " + File + "2"));
    // The folder must be writable again for its files to be removed at the end.
    chmod(qPrintable(Folder.path()), 0755);

    QFile::setPermissions(File, QFile::ReadOwner);
    EXPECT_THAT([&] { SaveLines(File, {"newer"}); }, FailsWith("Cannot create file " + File));
    EXPECT_EQ(ReadFile(File), "new\r\n");
}

TEST_F(TextFile, WhatCannotBeReadIsReported) {
    const QString pipe = Folder.filePath("pipe.txt");
    // Opening a pipe that nobody writes to would normally block, so it has to be refused and not
    // waited for.
    mkfifo(qPrintable(pipe), 0600);
    QFile::setPermissions(File, {});
    for (const QString& name : {File, pipe, Folder.path(), Folder.filePath("missing.txt")}) {
        EXPECT_THAT([&] { LoadLines(name); }, FailsWith("Cannot open file " + name));
    }
}

TEST(TextFileReading, AFailureAfterOpeningIsReported) {
    // This file can be opened, but reading it from address 0 fails.
    EXPECT_THAT([] { LoadLines("/proc/self/mem"); }, FailsWith("Stream read error"));
}

} // namespace
