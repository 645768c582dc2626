/*
 * Runs saving, preferences and the claim on a data folder against a real temporary folder, because
 * the point is how they cope with pipes, links, size limits and killed processes. FileReplacer
 * saves through DiskFiles by way of a draft, and the tests judge the result by the content read
 * back and by counting directory entries, so that a forgotten draft shows. The saves over an
 * occupied draft and the killed claim run in child processes, whose traces on disk the parent then
 * checks.
 */
#include "disk/DataFolder.h"
#include "disk/DiskFiles.h"
#include "platform/FileReplacer.h"
#include "platform/MemoryLog.h"
#include "platform/Preferences.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>

#include <sys/resource.h>
#include <sys/stat.h>

namespace evermarch {
namespace {

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer.
    std::string path = testing::TempDir() + "evermarch-XXXXXX";
    return ::mkdtemp(path.data());
}

/// Empty when the folder can be had.
std::string Refusal(const std::filesystem::path& path) {
    try {
        // The claim ends with this scope, so a successful probe leaves the folder free again.
        const DataFolder claim(path);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
}

struct DiskTest : testing::Test {
    ~DiskTest() override { std::filesystem::remove_all(folder); }

    std::string Content(std::string_view path) {
        // Starts non-empty so that a Read that appends, or leaves the string alone, fails the
        // comparison.
        std::string content = "left over";
        EXPECT_FALSE(files.Read(path, content));
        return content;
    }

    // Must be declared before files, which is built from it.
    std::filesystem::path folder = MakeTemporaryFolder();
    DiskFiles files{folder};
    MemoryLog log;
};

TEST_F(DiskTest, ReplacesFilesWholeInAnyFolder) {
    // The long text goes first: if the short one were merely written over it, the long one's tail
    // would remain.
    const std::string large(100'000, 'x');
    for (const char* path : {"Top.txt", "Saves/Hero.txt"}) {
        FileReplacer file(files, log, path);
        EXPECT_FALSE(files.Exists(path));
        EXPECT_TRUE(file.Replace(large));
        EXPECT_EQ(Content(path), large);
        EXPECT_TRUE(file.Replace("short"));
        EXPECT_EQ(Content(path), "short");
    }
    // Top.txt, Saves and Saves/Hero.txt make three; a draft left in either folder would make four.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder), {}), 3);
}

TEST_F(DiskTest, TellsMissingFromUnreadable) {
    std::string content;
    EXPECT_TRUE(IsMissing(files.Read("Saves/Hero.txt", content)));

    // Permissions would not stop root, but nobody can read a folder as a file.
    std::filesystem::create_directories(folder / "Saves/Hero.txt");
    const std::error_code error = files.Read("Saves/Hero.txt", content);
    EXPECT_TRUE(error && !IsMissing(error));
    EXPECT_TRUE(files.Exists("Saves/Hero.txt"));

    // Nor a pipe, which must not keep the game waiting.
    ASSERT_EQ(::mkfifo((folder / "Saves/Pipe.txt").c_str(), 0600), 0);
    const std::error_code pipe = files.Read("Saves/Pipe.txt", content);
    EXPECT_TRUE(pipe && !IsMissing(pipe));
}

/// Whatever stands where a draft is written, the save goes on, and nothing keeps it waiting: the
/// child dies of the alarm if anything does. A folder with something in it is left as it is.
TEST_F(DiskTest, ADraftIsWrittenWhateverStandsInItsPlace) {
    const auto make = [this](std::string_view kind, const std::filesystem::path& path) {
        std::filesystem::create_directories(folder / "Saves");
        if (kind == "pipe") {
            return ::mkfifo(path.c_str(), 0600) == 0;
        }
        if (kind == "folder") {
            return std::filesystem::create_directory(path);
        }
        if (kind == "full folder") {
            return std::filesystem::create_directories(path / "kept");
        }
        // The target does not exist, so a save that followed the link would create "elsewhere".
        std::filesystem::create_symlink(folder / "elsewhere", path);
        return true;
    };
    for (const std::string_view kind : {"pipe", "folder", "full folder", "link"}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(make(kind, folder / "Saves/Hero.txt.tmp"));
        const auto save = [this] {
            ::alarm(5);
            MemoryLog quiet;
            // The child's memory is lost to the parent, so the result travels in the exit code.
            // std::exit does not unwind, hence the fixture does not remove the folder that the
            // parent still has to look at.
            std::exit(FileReplacer(files, quiet, "Saves/Hero.txt").Replace("saved") ? 0 : 1);
        };
        EXPECT_EXIT(save(), testing::ExitedWithCode(0), "");
        EXPECT_EQ(Content("Saves/Hero.txt"), "saved");
        EXPECT_FALSE(files.Exists("elsewhere"));
        EXPECT_EQ(files.Exists("Saves/Hero.txt.tmp"), kind == "full folder");
        EXPECT_EQ(files.Exists("Saves/Hero.txt.tmp/kept"), kind == "full folder");
        // No draft is left beside the file.
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Saves"), {}),
                  kind == "full folder" ? 2 : 1);
        std::filesystem::remove_all(folder / "Saves");
    }
}

TEST_F(DiskTest, PreferencesThatCannotBeReadAreSetAsideAsTheyAre) {
    namespace fs = std::filesystem;
    const fs::path path = folder / Preferences::fileName;
    const fs::path kept = folder / "Preferences.txt.kept-1";
    for (const fs::file_type kind : {fs::file_type::directory, fs::file_type::fifo}) {
        if (kind == fs::file_type::directory) {
            fs::create_directories(path / "inside");
        } else {
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        }
        Preferences preferences(files, log);
        preferences.SetString("user_name", "Ada");
        preferences.Save();
        EXPECT_EQ(fs::symlink_status(kept).type(), kind);
        EXPECT_EQ(fs::exists(kept / "inside"), kind == fs::file_type::directory);
        EXPECT_EQ(Content(Preferences::fileName), "user_name=Ada\n");
        fs::remove_all(kept);
        fs::remove(path);
    }
}

TEST_F(DiskTest, RunningOutOfRoomLeavesTheOldFileAndNoDraft) {
    FileReplacer file(files, log, "Hero.txt");
    ASSERT_TRUE(file.Replace("old"));

    rlimit usual{};
    ::getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit
    // again.
    const rlimit tight{1000, usual.rlim_max};
    // By default this signal kills the process; ignored, it lets the write past 1000 bytes fail
    // with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &tight);
    const bool replaced = file.Replace(std::string(2000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_FALSE(replaced);
    EXPECT_EQ(Content("Hero.txt"), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(DiskTest, OnlyOneGameHasADataFolderAtATime) {
    const std::filesystem::path data = folder / "not/there/yet";
    {
        const DataFolder first(data);
        // Both claims come from this process, so the lock must hold within one process too;
        // classic POSIX record locks would not.
        EXPECT_NE(Refusal(data).find("another copy"), std::string::npos);
    }
    EXPECT_EQ(Refusal(data), "");
}

TEST_F(DiskTest, TheClaimDiesWithItsProcess) {
    const auto claimAndDie = [this] {
        const DataFolder claim(folder);
        // SIGKILL runs no destructor, so the claim has to end without any help from the process; a
        // file left behind must not count as one.
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(claimAndDie(), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Refusal(folder), "");
}

TEST_F(DiskTest, AnUnusableDataFolderIsNamed) {
    ASSERT_FALSE(files.Write("file", ""));
    // A regular file can neither be the data folder nor have one below it.
    for (const auto& path : {folder / "file", folder / "file/below", std::filesystem::path()}) {
        EXPECT_NE(Refusal(path).find('"' + path.string() + '"'), std::string::npos) << path;
    }
}

} // namespace
} // namespace evermarch
