/*
 * Tests the recent file list, both through the miniature program and on its own: how openings
 * order it and cap it at four, how it is stored in the profile under numbered File keys, how the
 * menu shows it, and how reading, writing and removal treat empty, duplicate, relative, vanished
 * and non-UTF-8 names. Each program test starts its own TestApplication on the Fixture's profile
 * and headless backend. storedEntries reads the profile directly to see what was written. Tests
 * that inspect the menu or frame call user.tick first so idle processing has refreshed them.
 */
#include "MiniatureProgram.h"

#include "Platform/Framework/CommandIds.h"
#include "Platform/Framework/RecentFileList.h"
#include "Platform/ProfileStore.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

namespace
{
using namespace Miniature;
using Platform::CommandIds;

class RecentFileTest : public Fixture, public ::testing::Test
{
protected:
    // Reads five keys though the list keeps four, so the fifth must come back as the "(none)"
    // default, showing nothing beyond four was written.
    std::vector<std::string> storedEntries() const
    {
        Platform::ProfileStore store(programName);
        std::vector<std::string> entries;
        for (int index = 1; index <= 5; ++index)
        {
            entries.push_back(store.getString("Recent File List", "File" + std::to_string(index), "(none)"));
        }
        return entries;
    }

    // Holds the .mnt files the tests open; each is written empty since only its existence matters.
    TemporaryFolder files;
};

TEST_F(RecentFileTest, OpeningsKeepTheFourNewestInTheProfileNewestFirst)
{
    std::vector<std::string> paths;
    for (const char* name : {"a.mnt", "b.mnt", "c.mnt", "d.mnt", "e.mnt"})
    {
        paths.push_back(files.write(name, ""));
    }
    {
        // Scoped so this application ends, writing its list, before the second one starts and
        // reads it back.
        TestApplication application;
        ASSERT_TRUE(start(application, {paths[0]}));
        for (std::size_t index = 1; index < paths.size(); ++index)
        {
            ASSERT_NE(nullptr, application.openDocumentFile(paths[index]));
        }
        // Opening a to e leaves e, d, c, b, with a dropped past four; reopening c moves it to the
        // top, giving c, e, d, b.
        ASSERT_NE(nullptr, application.openDocumentFile(paths[2])); // again: moves to the top
        const std::vector<std::string> expected = {paths[2], paths[4], paths[3], paths[1]};
        EXPECT_EQ(expected, application.recentFiles()->files());
        // File1 to File4 hold the same order and File5 was never written.
        EXPECT_EQ((std::vector<std::string>{paths[2], paths[4], paths[3], paths[1], "(none)"}), storedEntries());
    }
    // The next start reads them back and shows them in the menu.
    TestApplication application;
    ASSERT_TRUE(start(application));
    const Platform::Menu menu = application.frame()->menu();
    for (unsigned index = 0; index < 4; ++index)
    {
        const Platform::Menu::Item* item = menu.findCommand(CommandIds::recentFileFirst + index);
        ASSERT_NE(nullptr, item) << index;
        // Entries are numbered from 1 with an accelerator, e.g. "&1 " followed by the full path of
        // the newest file.
        EXPECT_EQ("&" + std::to_string(index + 1) + " " + application.recentFiles()->file(index), item->text);
    }
    // Only four entries exist, so the fifth id is absent from the menu.
    EXPECT_EQ(nullptr, menu.findCommand(CommandIds::recentFileFirst + 4));
    EXPECT_EQ(paths[2], application.recentFiles()->file(0));
}

// The menu lists the recent files by name: when their order changes, their
// number staying, the frame's window changes with it on the next tick.
TEST_F(RecentFileTest, ReorderedRecentFilesChangeTheFramesWindowOnTheNextTick)
{
    const std::string first = files.write("first.mnt", "");
    const std::string second = files.write("second.mnt", "");
    TestApplication application;
    ASSERT_TRUE(start(application, {first}));
    ASSERT_NE(nullptr, application.openDocumentFile(second));
    // Ticks once so the change from the opening is already applied before the generation is taken.
    user.tick();
    const Platform::Window& frame = application.frame()->window();
    // first is already listed, so adding it only moves it to the top: same count, new order.
    application.recentFiles()->add(first);
    ASSERT_EQ((std::vector<std::string>{first, second}), application.recentFiles()->files());
    const unsigned long before = frame.generation();
    user.tick();
    // A higher generation means the frame's window was rebuilt on this tick.
    EXPECT_GT(frame.generation(), before) << "the tick left the frame as it was";
}

TEST_F(RecentFileTest, AnEmptyListShowsItsPlaceDisabled)
{
    TestApplication application;
    ASSERT_TRUE(start(application));
    const Platform::Menu menu = application.frame()->menu();
    const Platform::Menu::Item* item = menu.findCommand(CommandIds::recentFileFirst);
    ASSERT_NE(nullptr, item);
    EXPECT_EQ("Recent File", item->text);
    // The placeholder stays disabled while the list is empty.
    EXPECT_FALSE(application.frame()->commandState(CommandIds::recentFileFirst)->enabled);
}

TEST_F(RecentFileTest, ARecentFileCommandOpensItsFileAndAVanishedOneLeavesTheList)
{
    const std::string first = files.write("first.mnt", "");
    const std::string second = files.write("second.mnt", "");
    TestApplication application;
    ASSERT_TRUE(start(application, {first}));
    ASSERT_NE(nullptr, application.openDocumentFile(second));
    user.tick();
    EXPECT_TRUE(application.frame()->commandState(CommandIds::recentFileFirst + 1)->enabled);

    // Entry 2 is first, since second was opened last and sits at the top.
    EXPECT_TRUE(user.command(CommandIds::recentFileFirst + 1));
    EXPECT_EQ(first, application.document()->pathName());
    // Reopening from the list moves first back to the top.
    EXPECT_EQ((std::vector<std::string>{first, second}), application.recentFiles()->files());

    std::remove(second.c_str());
    user.expectMessageBox("The file " + second + " could not be opened: No such file or directory");
    // The vanished file's entry is tried, shows the message and drops out of the list.
    user.command(CommandIds::recentFileFirst + 1);
    user.finish();
    EXPECT_EQ(first, application.document()->pathName()); // the open document stays
    EXPECT_EQ(std::vector<std::string>{first}, application.recentFiles()->files());
    // After the removal File2 to File4 are written as empty strings, and File5 stays unwritten.
    EXPECT_EQ((std::vector<std::string>{first, "", "", "", "(none)"}), storedEntries());
}

TEST(RecentFileListTest, RelativePathsAreKeptAbsoluteAndDuplicatesInTheProfileOnce)
{
    PortProfile profile;
    Platform::ProfileStore store("Listing");
    ASSERT_TRUE(store.writeString("Recent File List", "File1", "/data/one.mnt"));
    ASSERT_TRUE(store.writeString("Recent File List", "File2", ""));
    // File2 is empty and File3 repeats File1; the read below drops both.
    ASSERT_TRUE(store.writeString("Recent File List", "File3", "/data/one.mnt"));
    ASSERT_TRUE(store.writeString("Recent File List", "File4", "/data/two.mnt"));
    Platform::RecentFileList list(store, 4);
    list.read();
    EXPECT_EQ((std::vector<std::string>{"/data/one.mnt", "/data/two.mnt"}), list.files());
    list.add("relative/three.mnt");
    // The relative name is stored as an absolute path, so it starts with a slash.
    EXPECT_EQ('/', list.file(0)[0]);
    EXPECT_NE(std::string::npos, list.file(0).find("/relative/three.mnt"));
    // Entry index 1 gets display number 2; the list now holds three, one and two.
    EXPECT_EQ("&2 /data/one.mnt", list.displayName(1));
    // Index 3 is past the three entries and gives an empty name.
    EXPECT_EQ("", list.displayName(3));
}

TEST(RecentFileListTest, TwoProgramsSharingTheFileKeepEachOthersFilesNewestFirst)
{
    PortProfile profile;
    Platform::ProfileStore store("Listing");
    ASSERT_TRUE(store.writeStrings("Recent File List", {{"File1", "/data/old1.mnt"}, {"File2", "/data/old2.mnt"}}));
    Platform::RecentFileList first(store, 4);
    Platform::RecentFileList second(store, 4);
    first.read();
    second.read();
    first.add("/data/a.mnt");
    second.add("/data/b.mnt");
    // Before this, first holds a, old1, old2 and second holds b, old1, old2; the result below
    // shows the removal of old1 surviving first's earlier write.
    second.remove(2); // old1, gone for both
    // Both close, one after the other, each writing its list.
    ASSERT_TRUE(first.write());
    // The second write keeps a from the first one behind its own b, so neither program loses the
    // other's file.
    ASSERT_TRUE(second.write());
    const std::vector<std::string> merged = {"/data/b.mnt", "/data/a.mnt", "/data/old2.mnt"};
    EXPECT_EQ(merged, second.files());
    Platform::RecentFileList next(store, 4);
    next.read();
    EXPECT_EQ(merged, next.files());
    // The newest goes first and the oldest drops out beyond four.
    first.add("/data/c.mnt");
    second.add("/data/d.mnt");
    ASSERT_TRUE(first.write());
    next.read();
    // d, added last, comes ahead of c, and old2 falls out as the fifth.
    EXPECT_EQ((std::vector<std::string>{"/data/d.mnt", "/data/c.mnt", "/data/b.mnt", "/data/a.mnt"}), next.files());
}
}

// A file name from another system need not be UTF-8: the title and the menu
// show its odd bytes as replacement characters, and the file still opens by
// its real name.
TEST_F(RecentFileTest, AFileNameThatIsNoUtf8IsShownWithReplacementCharactersAndStillOpens)
{
    // The file exists under its raw bytes, which are not valid UTF-8.
    const std::string odd = files.write("r\xFCn.mnt", "");
    const std::string other = files.write("other.mnt", "");
    TestApplication application;
    ASSERT_TRUE(start(application, {odd}));
    ASSERT_EQ(odd, application.document()->pathName());
    user.tick();
    const std::string shownName = "r\xEF\xBF\xBDn.mnt";
    EXPECT_EQ(shownName, application.document()->title());
    // The frame title must begin with the shown document name followed by " - ".
    EXPECT_EQ(0u, application.frame()->window().text().find(shownName + " - "))
        << application.frame()->window().text();

    ASSERT_NE(nullptr, application.openDocumentFile(other));
    user.tick();
    const Platform::Menu menu = application.frame()->menu();
    const Platform::Menu::Item* item = menu.findCommand(CommandIds::recentFileFirst + 1);
    ASSERT_NE(nullptr, item);
    // The menu entry shows the full path with the same substitution.
    EXPECT_EQ("&2 " + files.pathOf(shownName), item->text);
    EXPECT_TRUE(user.command(CommandIds::recentFileFirst + 1));
    // Opening from the menu reaches the file by its real bytes, not by the shown name.
    EXPECT_EQ(odd, application.document()->pathName());
}

// A file opened while the settings could not be written is written on the
// way out, once they can; an unchanged list is not written again.
TEST_F(RecentFileTest, AFileNotWrittenWhenOpenedIsWrittenOnTheWayOut)
{
    const std::string path = files.write("a.mnt", "");
    const std::string ini = Platform::ProfileStore(programName).filePath();
    // A directory at the profile's file path makes every settings write during the start fail.
    std::filesystem::create_directories(ini); // a folder where the file should be
    TestApplication application;
    ASSERT_TRUE(start(application, {path}));
    // The opening was noted in the list but could not be stored.
    EXPECT_TRUE(application.recentFiles()->unwritten());
    std::filesystem::remove(ini);
    // With the directory gone, the way out can write the pending list.
    application.exitInstance();
    EXPECT_FALSE(application.recentFiles()->unwritten());
    EXPECT_EQ((std::vector<std::string>{path, "", "", "", "(none)"}), storedEntries());
    // Nothing changed since: the next way out leaves the file alone.
    std::filesystem::remove(ini);
    application.exitInstance();
    EXPECT_FALSE(std::filesystem::exists(ini));
}
