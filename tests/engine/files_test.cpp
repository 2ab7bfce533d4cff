/*
 * Tests saving and loading, from the text of INI files up to the running game, in a real temporary
 * folder. Changes gather in a Files object, commit, flush or its destructor passes them on to the
 * disk, and read_file or another Files object shows what arrived. FullDisk and StuckDisk make
 * writing fail or stall for as long as they live, so the scopes and the order of declarations in a
 * test decide when the disk works again.
 */
#include <csignal>
#include <fstream>
#include <future>
#include <thread>

#include <sys/resource.h>
#include <sys/stat.h>

#include "engine_test.hpp"

namespace vyx {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class FileLayer : public testing::Test {
protected:
    TempFolder folder;
    // Declared after the folder, so it is built from an existing path and destroyed while the
    // folder is still there for its last writes.
    Files files{folder.path()};
};

/// While it lives no file can grow beyond a few bytes.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before_);
        const rlimit tiny{4, before_.rlim_max};
        // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
        // the write fail with an error instead, so this has to come before the limit is set.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    // Possible without special rights because only the soft limit was lowered. The signal stays
    // ignored.
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

private:
    rlimit before_{};
};

/// Stands in for a file's temporary one, and holds its writer up until it is opened.
class StuckDisk {
public:
    explicit StuckDisk(const std::filesystem::path& file) : pipe_(file.string() + ".tmp") {
        // Opening a named pipe for writing blocks until someone opens it for reading, which is
        // what holds the writer up.
        mkfifo(pipe_.c_str(), 0600);
    }
    // Opening the pipe to read lets the writer go on, and reading to the end takes in what it
    // writes. The opening itself waits until there is a writer.
    ~StuckDisk() { std::ifstream(pipe_).ignore(1 << 20); }

private:
    std::string pipe_;
};

TEST(Ini, AnyTextRoundTripsAndNoneAddsAKey) {
    using namespace std::string_literals;
    // Each text serves as section, key and value at once. Written out raw, the first would add a
    // section "rank". The s suffix keeps the last one whole, which would otherwise end at its zero
    // byte.
    for (const std::string& text :
         {"a\n[rank]\npoints=9"s, " padded "s, "\"q\""s, "back\\x41\\"s, ""s, ";=]\r\0\xff"s}) {
        IniFile written;
        written.set(text, text, text);
        IniFile read;
        read.parse(written.serialise());
        EXPECT_THAT(read.sections(), ElementsAre(text));
        EXPECT_THAT(read.keys(text), ElementsAre(text));
        EXPECT_EQ(read.text(text, text, "missing"), text);
    }
}

TEST(Ini, DamageCostsOnlyTheDamagedLines) {
    IniFile file;
    file.parse(
        "stray=1\r\n[a]\r\n plain = 2.5 \r\njunk\nword=\"nan\"\n[cut\nlost=1\n[b]\nhuge=1e300\nshort=\"12");
    EXPECT_EQ(file.real("a", "plain"), 2.5);
    // "nan" is not accepted as a number, so the fallback 7 comes back.
    EXPECT_EQ(file.real("a", "word", 7), 7);
    // The broken header "[cut" also ends section "a", so the line below it is not credited to the
    // wrong section.
    EXPECT_FALSE(file.has("a", "lost"));
    // 1e300 is far beyond any whole number type and must not wrap round to a negative value.
    EXPECT_GT(file.whole("b", "huge"), 0);
    EXPECT_FALSE(file.has("b", "short"));
    // The three bytes in front are a UTF-8 byte order mark, as some editors write it. It must not
    // hide the first header.
    file.parse("\xef\xbb\xbf[edited]\nby=hand");
    EXPECT_TRUE(file.has("edited", "by"));
    file.set("a", "third", 1.0 / 3);
    // Compared exactly: a stored real is not cut to two decimals as to_text does.
    EXPECT_EQ(file.real("a", "third"), 1.0 / 3);
}

TEST_F(FileLayer, ReadingCreatesNothingAndUnknownKeysAreKept) {
    EXPECT_EQ(files.ini("absent.ini").real("a", "b", 3), 3);
    ASSERT_TRUE(replace_file(folder / "data.dat", "[future]\nkey=kept\n"));
    files.ini("data.dat").set("rank", "XP", 2);
    EXPECT_TRUE(files.flush());
    EXPECT_FALSE(files.exists("absent.ini"));
    EXPECT_EQ(read_file(folder / "data.dat"), "[future]\nkey=\"kept\"\n[rank]\nXP=\"2\"\n");
}

TEST_F(FileLayer, EveryOperationSeesThePendingWrites) {
    // Both references are held throughout, so copy, rename and discard have to update the loaded
    // objects in place.
    IniFile& data = files.ini("data.dat");
    IniFile& backup = files.ini("backup.dat");
    data.set("rank", "XP", 1);
    EXPECT_TRUE(files.exists("data.dat"));
    data.set("rank", "XP", 2);
    EXPECT_TRUE(files.copy("data.dat", "backup.dat"));
    EXPECT_EQ(backup.whole("rank", "XP"), 2);

    files.write("levels/new.dat", "[rank]\nXP=3");
    EXPECT_THAT(files.list("levels"), ElementsAre("new.dat"));
    EXPECT_TRUE(files.rename("levels/new.dat", "data.dat"));
    EXPECT_EQ(data.whole("rank", "XP"), 3);

    data.set("rank", "XP", 4);
    // Drops the pending 4 and also the file with the 3 that was renamed here, so the copy below
    // has no source and leaves the backup at 2.
    files.discard("data.dat");
    EXPECT_FALSE(data.has("rank"));
    EXPECT_FALSE(files.exists("data.dat"));
    EXPECT_FALSE(files.copy("data.dat", "backup.dat"));
    EXPECT_EQ(backup.whole("rank", "XP"), 2);
}

TEST_F(FileLayer, TheLastOfManyWritesIsOnTheDiskAtExit) {
    {
        Files short_lived(folder.path());
        for (int xp = 1; xp <= 500; ++xp) {
            short_lived.ini("data.dat").set("rank", "XP", xp);
            // The last value is not committed, which leaves it to the destructor at the end of the
            // scope.
            if (xp < 500) short_lived.commit();
        }
    }
    EXPECT_EQ(files.ini("data.dat").whole("rank", "XP"), 500);
}

TEST_F(FileLayer, AFullDiskIsReportedAndLeavesTheOldFileWhole) {
    ASSERT_TRUE(files.save("map", "the old map"));
    bool saved = true;
    bool flushed = true;
    {
        // The limit holds for every file of the process, a redirected test log included, so the
        // results are kept and checked after it is lifted.
        const FullDisk full;
        saved = files.save("map", "a new map");
        files.write("map", "a newer map");
        flushed = files.flush();
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(flushed);
    // Two writes failed, but the name is reported once.
    EXPECT_THAT(files.take_failures(), ElementsAre("map"));
    EXPECT_EQ(files.read("map"), "the old map");
    EXPECT_THAT(files.list("levels"), IsEmpty());
    EXPECT_FALSE(files.exists("map.tmp"));
}

TEST_F(FileLayer, WhatAFullDiskRefusedIsSavedAtExit) {
    {
        Files game(folder.path());
        // Declared after the game and so destroyed before it: the limit is gone by the time the
        // game's destructor tries again.
        const FullDisk full;
        game.ini("data.dat").set("rank", "XP", 7);
        game.flush();
    }
    EXPECT_EQ(files.ini("data.dat").whole("rank", "XP"), 7);
}

TEST_F(FileLayer, AFileThatCannotBeReadIsNotWrittenOverWithDefaults) {
    // Too long to be read, which unlike a lack of rights also holds for the superuser.
    constexpr std::size_t size = 17 << 20;
    ASSERT_TRUE(files.save("data.dat", "[rank]\nXP=900\n"));
    std::filesystem::resize_file(folder / "data.dat", size);
    // Setting a key must not turn the unreadable file into one with just this key. The change is
    // refused and reported, and the size stays as it was.
    files.ini("data.dat").set("rank", "level", 1);
    files.flush();
    EXPECT_THAT(files.take_failures(), ElementsAre("data.dat"));
    EXPECT_EQ(std::filesystem::file_size(folder / "data.dat"), size);

    // Discarding gives the old content up on purpose, after which the name can be written again.
    files.discard("data.dat");
    files.ini("data.dat").set("rank", "level", 2);
    EXPECT_EQ(files.read("data.dat"), "[rank]\nlevel=\"2\"\n");
}

TEST_F(FileLayer, ASecretIsOnlyTheOwnersEvenOverATemporaryFileLeftByAKilledGame) {
    const auto secret = folder.path() / "key";
    std::ofstream(secret.string() + ".tmp") << "left over";
    ::chmod((secret.string() + ".tmp").c_str(), 0644);
    // The mode given when a file is opened counts only if that creates it, so the 0644 of the
    // leftover must not pass to the secret.
    ASSERT_TRUE(replace_file(secret, "hidden", Readers::owner));
    struct stat status {};
    ASSERT_EQ(::stat(secret.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600U);
    EXPECT_EQ(read_file(secret), "hidden");
}

TEST_F(FileLayer, TwoGamesInOneFolderNeverMixTheirWrites) {
    const auto save_often = [this](const std::string& bytes) {
        Files game(folder.path());
        for (int count = 0; count < 30; ++count) {
            const bool saved = game.save("shared", bytes);
            const auto found = game.read("shared").value_or("");
            // Either game's bytes may be found, but they have to be 9000 times the same letter.
            // The check for empty comes first because front needs a character.
            if (!saved || found.empty() || found != std::string(bytes.size(), found.front())) return false;
        }
        return true;
    };
    auto other = std::async(std::launch::async, save_often, std::string(9000, 'a'));
    EXPECT_TRUE(save_often(std::string(9000, 'b')));
    EXPECT_TRUE(other.get());
}

using Fight = EngineTest;

TEST_F(Fight, NeverWaitsForTheDiskWhichTakesTheChangesInTheirOrder) {
    ASSERT_TRUE(files().save("a", "old"));
    room().in_play = true;
    {
        const StuckDisk stuck(folder / "saves/m");
        // In this order "z" gets through, "m" stalls at the pipe and "a" waits behind it. Sorted
        // by name, "a" would be written first.
        for (const char* name : {"z", "m", "a"}) ini(name).set("rank", "XP", 1);
        step();
        // Gives the writer in the background 20 seconds or more before the test fails.
        for (int tries = 0; !read_file(folder / "saves/z") && tries < 20000; ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(read_file(folder / "saves/z"));
        // Would hang here if a frame in play waited for the disk.
        step(100);
        EXPECT_EQ(read_file(folder / "saves/a"), "old");
    }
    // Out of play a step waits until the changes are written, so it may only come after the pipe
    // is released.
    room().in_play = false;
    step();
    EXPECT_EQ(read_file(folder / "saves/a"), ini("a").serialise());
}

TEST_F(FileLayer, NoPathLeavesTheFolder) {
    Files inner(folder / "inner");
    ASSERT_TRUE(files.save("secret", "mine"));
    for (const std::string& path : {std::string("../secret"), std::string("a/../../secret"),
                                    (folder / "secret").string(), std::string()}) {
        EXPECT_FALSE(inner.read(path)) << path;
        EXPECT_FALSE(inner.save(path, "theirs")) << path;
        EXPECT_FALSE(inner.remove(path)) << path;
    }
    EXPECT_EQ(files.read("secret"), "mine");
    // Four bytes do not fit the limit of 3, and nothing is returned rather than a part.
    EXPECT_FALSE(files.read("secret", 3));
}

}  // namespace
}  // namespace vyx
