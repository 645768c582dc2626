#include "script/Words.h"
#include "stage/Stage.h"
#include "view/GameWindow.h"
#include "view/Reach.h"

#include <QQmlComponent>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

namespace evermarch {
namespace {

/// Builds `qml` over the window's scene, for as long as the result is kept.
std::unique_ptr<QQuickItem> Added(GameWindow& window, const char* qml) {
    QQmlComponent component(window.engine());
    component.setData(QByteArray("import QtQuick\nimport Evermarch\n") + qml, {});
    std::unique_ptr<QQuickItem> added(qobject_cast<QQuickItem*>(component.create()));
    if (added == nullptr) {
        ADD_FAILURE() << component.errorString().toStdString();
    } else {
        added->setParentItem(window.rootObject());
    }
    return added;
}

/// Takes a picture, which must be refused for `refused` unless that is empty.
void ExpectShot(Stage& stage, const char* refused) {
    try {
        stage.script.RunLine("shot inspected");
        EXPECT_STREQ(refused, "") << "the picture was taken";
    } catch (const BadLine& bad) {
        const std::string reason = bad.what();
        EXPECT_NE(*refused, '\0') << reason;
        EXPECT_NE(reason.find(refused), std::string::npos) << reason;
    }
}

/// Coins beyond any game's reach, whose text the header can only hold by shrinking it below the
/// size that reads well. A picture of them is refused, as any text that shrinks so far would be.
TEST(Inspection, RefusesATextThatShrankBelowTheReadableSize) {
    const std::filesystem::path pictures = testing::TempDir() + "inspection";
    std::filesystem::create_directories(pictures);
    Stage stage(pictures);
    stage.play.StartAfresh();
    for (const char* line : {"record late", "set coins 9.99999e2333333381", "start", "frames 2",
                             "expect text Controller.coinsText 1000.00SpStSiMC-SpStSiMI-SpStSi"}) {
        stage.script.RunLine(line);
    }
    try {
        stage.script.RunLine("shot shrunk");
        ADD_FAILURE() << "the picture was taken";
    } catch (const BadLine& bad) {
        const std::string reason = bad.what();
        EXPECT_NE(reason.find("\"1000.00SpStSiMC-SpStSiMI-SpStSi\" is too small"),
                  std::string::npos)
            << reason;
    }
}

/// With the market open and runes just exchanged, the notice is moved where it would hide what
/// the player reads: each picture of it is refused.
TEST(Inspection, RefusesANoticeOverTheHeaderOrOverAText) {
    const std::filesystem::path pictures = testing::TempDir() + "inspection";
    std::filesystem::create_directories(pictures);
    struct Case {
        qreal y;
        std::string complaint;
    };
    // Across the coins and diamonds; across the sheet's title.
    for (const Case& wrong : {Case{120, "a notice covers the header"},
                              Case{300, "a notice covers the text \"Market\""}}) {
        Stage stage(pictures);
        stage.play.StartAfresh();
        for (const char* line :
             {"record late", "start", "go Market", "frames 2", "tap MarketManager.GetDiamant",
              "frames 2", "shot notice-placed"}) {
            stage.script.RunLine(line);
        }
        const QList<QQuickItem*> items = ItemsOf(*stage.Window().contentItem());
        const auto lane = std::ranges::find(items, QStringLiteral("notices"), &QObject::objectName);
        ASSERT_NE(lane, items.end());
        (*lane)->setY(wrong.y);
        try {
            stage.script.RunLine("shot notice-misplaced");
            ADD_FAILURE() << "the picture was taken with the notice at " << wrong.y;
        } catch (const BadLine& bad) {
            const std::string reason = bad.what();
            EXPECT_NE(reason.find(wrong.complaint), std::string::npos) << reason;
        }
    }
}

/// The shop over the menu, with something of a second screen added on top: only the shop's title
/// and close button may be in sight, and the menu's lie under its shade, out of sight.
TEST(Inspection, RefusesASecondTitleOrCloseButtonInSight) {
    const std::filesystem::path pictures = testing::TempDir() + "inspection";
    std::filesystem::create_directories(pictures);
    struct Case {
        const char* added;
        const char* refused;
    };
    for (const Case& stacked : {
             Case{"Item {}", ""},
             Case{"CloseButton { x: 24; y: 300; location: \"Home\" }",
                  "2 close buttons are in sight"},
             Case{"Panel { x: 40; y: 420; width: 500; height: 400; title: \"Menu\" }",
                  "2 titles are in sight"},
         }) {
        Stage stage(pictures);
        stage.play.StartAfresh();
        for (const char* line : {"record middle", "start", "go Menu", "go Shop", "frames 2"}) {
            stage.script.RunLine(line);
        }
        const std::unique_ptr<QQuickItem> added = Added(stage.Window(), stacked.added);
        ASSERT_NE(added, nullptr);
        ExpectShot(stage, stacked.refused);
    }
}

/// A row with a caption beside a number, as the forges have: a caption that breaks into more
/// lines than the row holds is refused, as is one that runs past a button's end. Lines outlined
/// on art stand where they are put.
TEST(Inspection, RefusesATextThatLeavesWhatItStandsOn) {
    const std::filesystem::path pictures = testing::TempDir() + "inspection";
    std::filesystem::create_directories(pictures);
    struct Case {
        const char* added;
        const char* refused;
    };
    for (const Case& laid : {
             Case{"Fact { x: 60; y: 900; width: 600; height: 96; caption: \"Two short\\nlines\"; "
                  "wrap: true; text: \"00:00 min\" }",
                  ""},
             Case{"Fact { x: 60; y: 900; width: 600; height: 96; caption: \"One\\nline\\ntoo "
                  "many\"; wrap: true; text: \"00:00 min\" }",
                  "the text \"One\nline\ntoo many\" leaves what it stands on"},
             Case{"Button { x: 60; y: 900; width: 300; Label { x: 200; text: \"Far out\" } }",
                  "the text \"Far out\" leaves what it stands on"},
             Case{"Picture { x: 60; y: 900; width: 300; height: 100; source: \"icons/clock\"; "
                  "Label { x: 200; text: \"Far out\" } }",
                  ""},
         }) {
        Stage stage(pictures);
        stage.play.StartAfresh();
        for (const char* line : {"record early", "start", "frames 2"}) {
            stage.script.RunLine(line);
        }
        const std::unique_ptr<QQuickItem> added = Added(stage.Window(), laid.added);
        ASSERT_NE(added, nullptr);
        ExpectShot(stage, laid.refused);
    }
}

} // namespace
} // namespace evermarch
