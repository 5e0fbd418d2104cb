/*
 * Exercises Platform::FileReplacement, which opens a stream for the new contents of a file and
 * lets them take the file's place only when commit succeeds. Each test saves through it, often via
 * the replace helper. It then checks the target's bytes with fileText, its mode with modeOf and
 * the whole folder listing with namesIn, so that any stray temporary file shows up. Some tests run
 * the save in a forked child or in a separate writer program, so that the save can change user or
 * be killed part way. RecordedCalls and NoProc install themselves with FileCalls::use for their
 * lifetime and uninstall in their destructors, so neither may outlive its test.
 */
#include "Platform/FileReplacement.h"

#include "tests/support/ChildProgram.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/FullDisk.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using Platform::FileReplacement;

namespace
{
// 443 bytes lies between the new sizes written below (300 is shorter, 2000 longer), so a save that
// truncated or partly overwrote the old file would no longer compare equal.
const std::string theOldText(443, 'o');

std::string fileText(const std::string& aPath)
{
    // Read in binary mode so the bytes compare unchanged; a file that cannot be opened yields an
    // empty string, since both iterators are then at the end.
    std::ifstream in(aPath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in the folder, sorted.
std::vector<std::string> namesIn(const TemporaryFolder& aFolder)
{
    // The directory iterator also returns names starting with a dot, which is how a leftover
    // hidden temporary would appear; sorting makes the result independent of the order the system
    // lists entries in.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(aFolder.path()))
    {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

mode_t modeOf(const std::string& aPath)
{
    struct stat status;
    // lstat rather than stat, so a symbolic link reports its own type and S_ISLNK can tell that it
    // is still a link.
    EXPECT_EQ(0, ::lstat(aPath.c_str(), &status)) << aPath;
    return status.st_mode;
}

// One whole save: false when the target cannot be opened, otherwise the text is streamed in and
// the result is whether commit succeeded.
bool replace(const std::string& aPath, const std::string& aText)
{
    FileReplacement file(aPath);
    if (!file.opened())
    {
        return false;
    }
    file.stream() << aText;
    return file.commit().succeeded();
}
}

// The usual umask while it lives: it would clear the group's write bit of a
// file made anew.
class UsualUmask
{
public:
    // umask returns the previous mask, which the destructor puts back so later tests see the
    // process unchanged; 022 clears the group and other write bits, e.g. 0666 becomes 0644.
    UsualUmask() : myOld(::umask(022)) {}
    ~UsualUmask() { ::umask(myOld); }

private:
    mode_t myOld;
};

class KeptPermissions : public testing::TestWithParam<mode_t>
{
};

// The mode is set before the umask changes, and the save must carry it over: for 0664 the umask
// alone would leave 0644. Masking with 07777 drops the file type bits, and the listing shows that
// the save left only the target.
TEST_P(KeptPermissions, ReplacesTheFileWholeAndKeepsItsPermissions)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    ASSERT_EQ(0, ::chmod(path.c_str(), GetParam()));
    UsualUmask umask;
    ASSERT_TRUE(replace(path, "new"));
    EXPECT_EQ("new", fileText(path));
    EXPECT_EQ(GetParam(), modeOf(path) & 07777);
    EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder));
}

// Group-writable is what the umask would clear.
INSTANTIATE_TEST_SUITE_P(Modes, KeptPermissions, testing::Values(0640, 0664, 0666));

// No old file gives a mode here, so the umask decides; the inner scope restores the old umask
// before the checks run.
TEST(FileReplacement, ANewFileGetsWhatTheUmaskAllows)
{
    TemporaryFolder folder;
    bool replaced = false;
    {
        UsualUmask umask;
        replaced = replace(folder.pathOf("report.txt"), "text");
    }
    ASSERT_TRUE(replaced);
    EXPECT_EQ(0644u, modeOf(folder.pathOf("report.txt")) & 07777);
}

TEST(FileReplacement, AWriterThatThrowsPartWayLeavesTheOldFileAndNoTemporary)
{
    // Points inside the first buffer, at its edge and well past it.
    for (std::size_t bytes : {std::size_t{0}, std::size_t{1}, std::size_t{442}, std::size_t{8192},
                              std::size_t{8193}, std::size_t{100000}})
    {
        // Throwing out of the scope destroys the replacement without a commit. For every byte
        // count, from nothing written, through 442 (one byte short of the old file), to far past a
        // buffer, the old file must stay and the uncommitted file must not show in the folder.
        TemporaryFolder folder;
        const std::string path = folder.write("setup.vnb", theOldText);
        try
        {
            FileReplacement file(path);
            ASSERT_TRUE(file.opened());
            for (std::size_t i = 0; i < bytes; ++i)
            {
                file.stream().put('n');
            }
            throw std::runtime_error("killed");
        }
        catch (const std::runtime_error&)
        {
        }
        EXPECT_EQ(theOldText, fileText(path)) << bytes;
        EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder)) << bytes;
    }
}

TEST(FileReplacement, AFullDiskFailsTheCommitAndLeavesTheOldFileByteForByte)
{
    // Shorter than the old file, and longer than it but shorter than the buffer.
    for (std::size_t newSize : {std::size_t{300}, std::size_t{2000}, std::size_t{50000}})
    {
        TemporaryFolder folder;
        const std::string path = folder.write("setup.vnb", theOldText);
        const std::string fresh = folder.pathOf("fresh.txt");
        bool replaced = true;
        bool created = true;
        {
            // Both the existing target and a name not yet present are saved under the limit.
            // Neither save may succeed, and fresh.txt must not appear afterwards.
            FileSizeLimit limit(100);
            replaced = replace(path, std::string(newSize, 'n'));
            created = replace(fresh, std::string(newSize, 'n'));
        }
        EXPECT_FALSE(replaced) << newSize;
        EXPECT_FALSE(created) << newSize;
        EXPECT_EQ(theOldText, fileText(path)) << newSize;
        // Neither the half-written new file nor a temporary file is left behind.
        EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder)) << newSize;
    }
}

TEST(FileReplacement, AStreamThatFailedEarlierFailsTheCommit)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    FileReplacement file(path);
    ASSERT_TRUE(file.opened());
    file.stream() << "half";
    // A failbit set on the stream, here by hand after some text went in, must be enough to make
    // commit report failure; the target keeps its old text and nothing else is left.
    file.stream().setstate(std::ios::failbit);
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(theOldText, fileText(path));
    EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder));
}

TEST(FileReplacement, ASymbolicLinkStaysALinkAndItsTargetIsReplaced)
{
    TemporaryFolder folder;
    std::filesystem::create_directory(folder.pathOf("real"));
    const std::string target = folder.write("real/setup.vnb", theOldText);
    const std::string link = folder.pathOf("setup.vnb");
    // The first link's target is relative, so it resolves against the folder holding the link. The
    // second link points at the first by absolute path, so the save must follow two hops.
    ASSERT_EQ(0, ::symlink("real/setup.vnb", link.c_str()));
    // A link to a link, and a link to a file not there yet.
    const std::string second = folder.pathOf("second.vnb");
    ASSERT_EQ(0, ::symlink(link.c_str(), second.c_str()));
    const std::string dangling = folder.pathOf("dangling.vnb");
    ASSERT_EQ(0, ::symlink("real/new.vnb", dangling.c_str()));

    // Saving through the outer link writes the real file while both links stay links, as lstat
    // shows.
    ASSERT_TRUE(replace(second, "new"));
    EXPECT_TRUE(S_ISLNK(modeOf(link)));
    EXPECT_TRUE(S_ISLNK(modeOf(second)));
    EXPECT_EQ("new", fileText(target));

    // Through a dangling link the save creates the file the link names, and followLinks resolves
    // to that path now that it exists.
    ASSERT_TRUE(replace(dangling, "made"));
    EXPECT_TRUE(S_ISLNK(modeOf(dangling)));
    EXPECT_EQ("made", fileText(folder.pathOf("real/new.vnb")));
    EXPECT_EQ(folder.pathOf("real/new.vnb"), Platform::followLinks(dangling));
}

TEST(FileReplacement, WhatIsNoRegularFileIsNeitherOpenedNorReplaced)
{
    TemporaryFolder folder;
    const std::string fifo = folder.pathOf("fifo");
    ASSERT_EQ(0, ::mkfifo(fifo.c_str(), 0600));
    std::filesystem::create_directory(folder.pathOf("folder"));
    // A FIFO, a folder and a path whose folder does not exist: each must fail to open, commit
    // after a failed open must fail too, and nothing new appears in the folder.
    for (const std::string& path : {fifo, folder.pathOf("folder"), folder.pathOf("missing/file.txt")})
    {
        FileReplacement file(path);
        EXPECT_FALSE(file.opened()) << path;
        EXPECT_FALSE(file.commit()) << path;
    }
    // The FIFO is still a FIFO, not replaced by a regular file.
    EXPECT_TRUE(S_ISFIFO(modeOf(fifo)));
    EXPECT_EQ((std::vector<std::string>{"fifo", "folder"}), namesIn(folder));
}

TEST(FileReplacement, AReadOnlyFileIsNotReplaced)
{
    TemporaryFolder folder;
    ASSERT_EQ(0, ::chmod(folder.path().c_str(), 0777)); // the folder would allow the rename
    const std::string path = folder.write("setup.vnb", theOldText);
    // Made read-only after being written, so the only reason left to refuse the save is the file's
    // own mode.
    ASSERT_EQ(0, ::chmod(path.c_str(), 0444));
    // Root may write to any file: the replacement runs as nobody then.
    const uid_t nobody = 65534;
    // setuid changes the whole process, so it is done in a forked child; _exit ends the child
    // without running the test framework's exit handling or the objects copied from the parent.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        if (::geteuid() == 0 && ::setuid(nobody) != 0)
        {
            ::_exit(2);
        }
        FileReplacement file(path);
        // Exit codes: 0 when opening failed with EACCES, 1 when it opened, 3 for any other
        // failure, 2 when dropping to nobody failed.
        const Platform::SystemResult<> opened = file.opened();
        ::_exit(opened ? 1 : opened.errorNumber() == EACCES ? 0 : 3);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // WIFEXITED rules out a child that died from a signal before its exit code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ(theOldText, fileText(path));
    EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder));
}

TEST(FileReplacement, AKilledWriteLeavesTheOldFileWholeAndNoTemporary)
{
    TemporaryFolder folder;
    const std::string path = folder.write("Tessiva.ini", theOldText);
    // A file whose name extends the target's and a dot-named lock file sit beside it. They are
    // part of the before listing and must come through both killed saves and the next save
    // untouched.
    folder.write("Tessiva.ini.keep", "other");
    folder.write(".Tessiva.ini.lock", "");
    const std::vector<std::string> before = namesIn(folder);
    // Killed in the middle of its writes, and after naming its file but before the rename.
    for (const std::string mode : {"replace", "killed-after-naming"})
    {
        {
            // The writer program acknowledges each line with wrote, so after 50 lines of 100
            // characters about 5000 bytes have gone into the replacement, and what follows lands
            // in the middle of a save.
            ChildProgram writer(VORNA_FILE_WRITER, {mode, path});
            std::string answer;
            for (int line = 0; line < 50; ++line)
            {
                ASSERT_TRUE(writer.writeLine(std::string(100, 'n')));
                ASSERT_TRUE(writer.readLine(answer));
                ASSERT_EQ("wrote", answer);
            }
            if (mode == "replace")
            {
                // After SIGKILL mid-write the listing is exactly as before: the file being written
                // had no name in the folder.
                writer.kill(SIGKILL);
                EXPECT_EQ(before, namesIn(folder)) << mode;
            }
            else
            {
                // In this mode the writer dies on its own inside the commit, after the temporary
                // got a name, so exactly one extra entry remains.
                EXPECT_EQ(-1, writer.finish()); // it died in the commit
                EXPECT_EQ(before.size() + 1, namesIn(folder).size()) << mode;
            }
        }
        // Neither kind of death may touch the target's contents.
        EXPECT_EQ(theOldText, fileText(path)) << mode;
    }
    // The next save of the same file clears what the killed one left.
    ASSERT_TRUE(replace(path, theOldText));
    EXPECT_EQ(before, namesIn(folder));
    EXPECT_EQ(theOldText, fileText(path));
}

TEST(FileReplacement, ASaveRemovesOnlyItsOwnLeftoversNotAUsersFilesBesideTheTarget)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    // Names a user may give, some of them as long as a temporary name.
    const std::vector<std::string> users{".setup.vnb.backup", ".setup.vnb.~part~ab.def", ".setup.vnb.~part~abcdefg",
                                         ".setup.vnb.~part~abcde", ".setup.vnb.~part~abcdef.old"};
    for (const std::string& name : users)
    {
        folder.write(name, "mine");
    }
    const std::vector<std::string> before = namesIn(folder);
    // What a killed save leaves behind, as the next save finds it.
    folder.write(".setup.vnb.~part~Ab3dE9", "half");
    // The leftover's suffix after ~part~ has six characters. The user names differ from it in
    // length (five or seven), contain a dot, or carry a further extension. All of them must
    // survive with their content, while the leftover is removed.
    ASSERT_TRUE(replace(path, "new"));
    EXPECT_EQ("new", fileText(path));
    EXPECT_EQ(before, namesIn(folder));
    for (const std::string& name : users)
    {
        EXPECT_EQ("mine", fileText(folder.pathOf(name))) << name;
    }
}

namespace
{
// Records the calls of a commit that order matters for, in the order made.
class RecordedCalls : public Platform::FileCalls
{
public:
    // Installs this object as the hook for the file calls of every FileReplacement on construction
    // and clears it on destruction, so it records only saves made while it lives.
    RecordedCalls() { Platform::FileCalls::use(this); }
    ~RecordedCalls() override { Platform::FileCalls::use(nullptr); }

    int sync(int aDescriptor) override
    {
        // fstat on the descriptor tells the folder apart from the file being synced.
        struct stat status;
        ::fstat(aDescriptor, &status);
        calls.push_back(S_ISDIR(status.st_mode) ? "sync folder" : "sync file");
        // Each override records first and then forwards to the base FileCalls, so the save itself
        // still happens.
        return FileCalls::sync(aDescriptor);
    }
    int rename(int aFolder, const std::string& aFrom, const std::string& aTo) override
    {
        calls.push_back("rename");
        return FileCalls::rename(aFolder, aFrom, aTo);
    }

    std::vector<std::string> calls;
};
}

TEST(FileReplacement, TheFileIsOnTheDiskBeforeTheRenameAndTheFolderAfterIt)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    RecordedCalls recorded;
    ASSERT_TRUE(replace(path, "new"));
    // The file's data reaches the disk before the rename makes it the target, and the folder is
    // synced after the rename so that the new name is kept; exactly these three recorded calls
    // occur, in this order.
    EXPECT_EQ((std::vector<std::string>{"sync file", "rename", "sync folder"}), recorded.calls);
    EXPECT_EQ("new", fileText(path));
}

TEST(FileReplacement, AFailureKeepsTheSystemsReason)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    {
        // Under FullDisk opening still succeeds; the failure and its ENOSPC come only at commit.
        FullDisk full;
        FileReplacement file(path);
        ASSERT_TRUE(file.opened());
        file.stream() << "new";
        const Platform::SystemResult<> committed = file.commit();
        EXPECT_FALSE(committed);
        EXPECT_EQ(ENOSPC, committed.errorNumber());
    }
    {
        FileSizeLimit limit(100);
        FileReplacement file(path);
        // This save does not check opened, and it writes 50000 bytes against the limit of 100, so
        // the commit reports EFBIG.
        file.stream() << std::string(50000, 'n');
        const Platform::SystemResult<> committed = file.commit();
        EXPECT_FALSE(committed);
        EXPECT_EQ(EFBIG, committed.errorNumber());
    }
    // A missing folder fails already at opening, with ENOENT.
    FileReplacement missing(folder.pathOf("missing/setup.vnb"));
    EXPECT_EQ(ENOENT, missing.opened().errorNumber());
    // What is there in place of a regular file is told as the reason.
    std::filesystem::create_directory(folder.pathOf("folder"));
    EXPECT_EQ(EISDIR, FileReplacement(folder.pathOf("folder")).opened().errorNumber());
    // After all four failures the target and the folder listing are unchanged.
    EXPECT_EQ(theOldText, fileText(path));
    EXPECT_EQ((std::vector<std::string>{"folder", "setup.vnb"}), namesIn(folder));
}

TEST(FileReplacement, ASaveDoesNotWaitForAFolderLockSomeoneElseHolds)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    // A lock of its own open folder stands for another program's.
    Platform::SystemResult<std::unique_ptr<Platform::FolderLock>> other = Platform::FolderLock::take(folder.path());
    ASSERT_TRUE(other);
    // The save runs on its own thread so that a save blocked on the lock cannot hang the test
    // body; it is given ten seconds.
    std::future<bool> saved = std::async(std::launch::async, [&path]() { return replace(path, "new"); });
    const bool ended = saved.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    other->reset(); // lets a save that waits end, so that the test does
    EXPECT_TRUE(ended) << "the save waited for the lock";
    // get comes after the lock is released, so it returns even if the save had waited.
    EXPECT_TRUE(saved.get());
    EXPECT_EQ("new", fileText(path));
    EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder));
}

TEST(FileReplacement, AFolderThatMayBeWrittenButNotReadTakesASave)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    ASSERT_EQ(0, ::chmod(path.c_str(), 0666));
    // 0333 lets the folder be written and entered but not listed, so the save must work without
    // reading the folder's entries.
    ASSERT_EQ(0, ::chmod(folder.path().c_str(), 0333));
    // Root may read any folder: the save runs as nobody then.
    const uid_t nobody = 65534;
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        if (::geteuid() == 0 && ::setuid(nobody) != 0)
        {
            ::_exit(2);
        }
        ::_exit(replace(path, "new") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // Read permission comes back before any assertion can end the test, so the checks below and
    // the folder's cleanup can list it.
    ASSERT_EQ(0, ::chmod(folder.path().c_str(), 0700));
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(0, WEXITSTATUS(status));
    EXPECT_EQ("new", fileText(path));
    EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder));
}

namespace
{
// Fails to name an unnamed file, as where /proc is not mounted.
class NoProc : public Platform::FileCalls
{
public:
    NoProc() { Platform::FileCalls::use(this); }
    ~NoProc() override { Platform::FileCalls::use(nullptr); }

    // Every link call fails as if /proc were missing, which drives the save to its fallback of
    // copying into a named file.
    int link(int, int, const std::string&) override
    {
        errno = ENOENT;
        return -1;
    }
};
}

TEST(FileReplacement, AFileThatCannotBeNamedIsCopiedToANamedOne)
{
    TemporaryFolder folder;
    const std::string path = folder.write("setup.vnb", theOldText);
    // Group-writable, which the umask would clear from the named copy.
    ASSERT_EQ(0, ::chmod(path.c_str(), 0664));
    const std::string text(200000, 'n'); // more than one piece of the copy
    {
        UsualUmask umask;
        NoProc noProc;
        // The umask and the hook both last only through this save.
        ASSERT_TRUE(replace(path, text));
    }
    EXPECT_EQ(text, fileText(path));
    // The copy keeps the old group-writable mode rather than the 0644 that umask 022 would give a
    // new file.
    EXPECT_EQ(0664u, modeOf(path) & 07777);
    EXPECT_EQ(std::vector<std::string>{"setup.vnb"}, namesIn(folder));
}

TEST(FileReplacement, AChildThatEndsItsInputCommits)
{
    TemporaryFolder folder;
    const std::string path = folder.write("report.txt", theOldText);
    // The writer program in replace mode writes each line it reads into a replacement of path.
    ChildProgram writer(VORNA_FILE_WRITER, {"replace", path});
    std::string answer;
    ASSERT_TRUE(writer.writeLine("first"));
    ASSERT_TRUE(writer.readLine(answer));
    EXPECT_EQ(theOldText, fileText(path)); // nothing shows before the commit
    // finish ends the writer's input and waits for it. Exit code 0 means it committed, and the
    // line arrives with its newline.
    EXPECT_EQ(0, writer.finish());
    EXPECT_EQ("first\n", fileText(path));
    EXPECT_EQ(std::vector<std::string>{"report.txt"}, namesIn(folder));
}

namespace
{
// A name of aLength bytes ending in ".vnb"; aWide makes it of two-byte characters where it can.
std::string longName(std::size_t aLength, bool aWide)
{
    const std::string extension = ".vnb";
    std::string name;
    while (name.size() + extension.size() < aLength)
    {
        // A two-byte piece is added only while at least two bytes remain before the extension,
        // otherwise one n, so the length comes out exact: for 255 wide, 125 pieces fill 250 bytes,
        // one n makes 251, and .vnb brings it to 255.
        name += aWide && aLength - extension.size() - name.size() >= 2 ? "\xC3\xA9" : "n";
    }
    return name + extension;
}
}

// The temporary file beside a target of the longest names a folder takes
// still fits in it, named (no /proc) or not, and leaves nothing behind.
TEST(FileReplacement, EveryNameTheFolderTakesCanBeSaved)
{
    for (const bool named : {false, true})
    {
        // Lengths up to 255, the longest file name a usual Linux folder takes.
        for (const std::size_t length : {241u, 242u, 250u, 254u, 255u})
        {
            for (const bool wide : {false, true})
            {
                const std::string name = longName(length, wide);
                ASSERT_EQ(length, name.size());
                TemporaryFolder folder;
                const std::string path = folder.write(name, theOldText);
                // optional keeps the hook alive only in the named case and removes it at the end
                // of each pass.
                std::optional<NoProc> noProc;
                if (named)
                {
                    noProc.emplace();
                }
                ASSERT_TRUE(replace(path, "new")) << length << (named ? " named" : "") << (wide ? " wide" : "");
                EXPECT_EQ("new", fileText(path));
                // In every combination the folder holds just the target afterwards.
                EXPECT_EQ(std::vector<std::string>{name}, namesIn(folder)) << length;
            }
        }
    }
}
