/*
 * Stores settings in files held in memory and mostly reads them back through a new Preferences, so
 * that a check sees what reached the file and not what an object still remembers. Other tests
 * count file operations or make the files unreadable, read-only or failing. They are mended before
 * the test looks at what survived.
 */
#include "platform/Preferences.h"

#include "platform/MemoryFiles.h"
#include "platform/MemoryLog.h"

#include <gtest/gtest.h>

namespace evermarch {
namespace {

using namespace std::string_view_literals;

struct PreferencesTest : testing::Test {
    void Store(std::string_view key, std::string_view value) {
        Preferences preferences(files, log);
        preferences.SetString(key, value);
        preferences.Save();
    }
    std::string Stored(std::string_view key) {
        return std::string(Preferences(files, log).GetString(key));
    }

    MemoryFiles files;
    MemoryLog log;
};

TEST_F(PreferencesTest, AnyTextSurvivesAsKeyAndAsValue) {
    // The texts hold what could upset a file of lines: the equals sign, line breaks, backslashes,
    // spaces at the edge, a zero byte and a byte that is not UTF-8. The suffix sv keeps the zero
    // byte from ending its text.
    const auto texts = {""sv,          "Ada"sv,   " a=b\nc=d\r\n"sv, "back\\n\\e\\"sv,
                        "Jörð 勇者"sv, "\0\xff"sv};
    for (const std::string_view text : texts) {
        // Each call works with a new object, so it must also carry over the lines stored by the
        // earlier ones.
        Store(text, text);
    }
    const Preferences next(files, log);
    for (const std::string_view text : texts) {
        EXPECT_TRUE(next.Has(text));
        EXPECT_EQ(next.GetString(text), text);
    }
    // One text contains "c=d" after a line break. If that break were written as it is, the rest
    // would be read back as a key of its own.
    EXPECT_FALSE(next.Has("c"));
    EXPECT_EQ(next.GetString("c"), "");
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(PreferencesTest, WritesOnlyWhenAValueChanged) {
    Store("name", "Ada");
    Preferences preferences(files, log);
    // Counted after the file was read, so that only the work of saving can change the number.
    const auto before = files.Operations();
    preferences.SetString("name", "Ada");
    preferences.Delete("never set");
    preferences.Save();
    EXPECT_EQ(files.Operations(), before);

    preferences.Delete("name");
    preferences.Save();
    const auto after = files.Operations();
    preferences.Save();
    EXPECT_EQ(files.Operations(), after);
    EXPECT_FALSE(Preferences(files, log).Has("name"));
}

TEST_F(PreferencesTest, ADamagedLineCostsOnlyItself) {
    // The first line has no equals sign, and the last ends in a backslash with nothing after it to
    // escape.
    files.Put(Preferences::fileName, "rubbish\nname=Ada\n\ncut=short\\");
    EXPECT_EQ(Stored("name"), "Ada");
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAsItIsForANewOne) {
    Store("name", "Ada");
    files.MakeUnreadable(Preferences::fileName);
    Store("time", "noon");
    EXPECT_EQ(Stored("time"), "noon");
    EXPECT_EQ(Stored("name"), "");

    files.Mend();
    std::string kept;
    // Read answers with an error, so false means that it succeeded.
    EXPECT_FALSE(files.Read("Preferences.txt.kept-1", kept));
    EXPECT_EQ(kept, "name=Ada\n");
    ASSERT_EQ(log.errors.size(), 1U);
    EXPECT_NE(log.errors[0].find("kept as Preferences.txt.kept-1"), std::string::npos);
}

TEST_F(PreferencesTest, AnUnreadableFileThatCannotBeSetAsideIsNeverSavedOver) {
    Store("name", "Ada");
    files.MakeUnreadable(Preferences::fileName);
    files.MakeReadOnly("");
    // The old file can be neither read nor moved away. The new value is given up here, because
    // saving it would destroy settings that nobody has seen.
    Store("time", "noon");
    files.Mend();
    EXPECT_EQ(Stored("name"), "Ada");
    EXPECT_FALSE(files.Exists("Preferences.txt.kept-1"));
    EXPECT_EQ(log.errors.size(), 1U);
}

TEST_F(PreferencesTest, AFailingDiskIsLoggedOnceSparedAndTriedAgain) {
    Store("name", "Ada");
    Preferences preferences(files, log);
    const int frames = 600;
    const auto saveEveryFrame = [&preferences] {
        for (int frame = 0; frame < frames; ++frame) {
            preferences.Save();
        }
    };
    files.FailOperation(2, MemoryFiles::Fault::forGood);
    preferences.SetString("name", "Grace");
    saveEveryFrame();
    // 600 saves may cost fewer than 60 file operations, so a failed save must not be repeated on
    // every frame.
    EXPECT_LT(files.Operations(), frames / 10);
    EXPECT_EQ(log.errors.size(), 1U);

    files.Mend();
    // The failed save must have left the old file whole.
    EXPECT_EQ(Stored("name"), "Ada");
    // The value is not set again: it has to be still waiting from the failed save.
    saveEveryFrame();
    files.CutPower();
    EXPECT_EQ(Stored("name"), "Grace");
}

} // namespace
} // namespace evermarch
