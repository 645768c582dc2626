/*
 * Runs a script's lines against a real window and turns what goes wrong there into a BadLine. A
 * line that looks at the view settles it first, which also builds the window if there is none;
 * then it looks up items, sends input or takes a picture. Qt's warnings gather in one list for the
 * whole process, and Complain throws whatever was taken from it. The window lives no longer than
 * its game: GameEnding drops it, and the next use builds another.
 */
#include "stage/Stage.h"

#include "stage/ContactSheet.h"
#include "stage/Inspection.h"
#include "view/GameBridge.h"
#include "view/GameWindow.h"
#include "view/Reach.h"

#include <QInputMethodEvent>
#include <QQmlEngine>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QTest>

#include <iostream>
#include <utility>

namespace evermarch {
namespace {

// Also the units of the areas that `clip` takes.
constexpr QSize phoneSize(540, 960);
/// For a screen that is built in the background; the wait ends when it is there.
constexpr int patientMilliseconds = 60'000;
constexpr int sheetColumns = 8;

void Complain(const QStringList& complaints) {
    if (!complaints.isEmpty()) {
        throw BadLine(complaints.join("\n  ").toStdString());
    }
}

/// The nearest list or map around the item that can be dragged.
QQuickItem* ScrollerOf(const QQuickItem& item) {
    // The search starts at the parent, so a list is not its own scroller. One that is not
    // interactive is passed over for the next one out.
    QQuickItem* outer = item.parentItem();
    while (outer != nullptr &&
           !(outer->inherits("QQuickFlickable") && outer->property("interactive").toBool())) {
        outer = outer->parentItem();
    }
    return outer;
}

} // namespace

Stage::Stage(std::filesystem::path pictures, bool wholeScene)
    : script(play, std::cout), pictures_(std::move(pictures)), wholeScene_(wholeScene) {
    // Comes before any window is built, so that warnings from loading the scene count too.
    CollectWarnings();
    // The play and the lines added below keep this address, so a Stage must stay where it was
    // built.
    play.spectator = this;
    AddLines();
    AddPictureLines();
}

// Defined here because the unique_ptr needs the whole GameWindow to delete it, and the header only
// declares that class.
Stage::~Stage() = default;

void Stage::RunFile(const std::filesystem::path& file) {
    play.StartAfresh();
    script.RunFile(file);
    // Catches warnings that came after the last line that settled the view.
    Complain(TakeWarnings());
}

// Builds the window on first use, so a script that never looks at the view opens none.
GameWindow& Stage::Window() {
    if (window_ == nullptr) {
        window_ = std::make_unique<GameWindow>(play.Game(), play.World(), wholeScene_);
        Complain(TakeWarnings());
        window_->resize(phoneSize);
        window_->show();
        window_->requestActivate();
        if (!QTest::qWaitForWindowExposed(window_.get())) {
            throw BadLine("the window did not open");
        }
        // This window was built too late for the frames so far. One of no length stands in for
        // them without letting time pass.
        if (hadFrame_) {
            window_->FrameDone(0);
        }
    }
    return *window_;
}

void Stage::FrameDone(float seconds) {
    hadFrame_ = true;
    if (window_ != nullptr) {
        window_->FrameDone(seconds);
        // Without a running event loop, processEvents leaves what deleteLater was called on alive,
        // so it is deleted here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The window holds on to this game and its world, so it goes first. The flag is cleared so that
// the next window gets no frame before its own game had one.
void Stage::GameEnding() {
    window_.reset();
    hadFrame_ = false;
}

void Stage::Settle() {
    Window().Bridge().Publish();
    // Returns as soon as nothing is left to build.
    window_->engine()->incubationController()->incubateFor(patientMilliseconds);
    // Four steps of 0.25 move the animations on by 1 in all. Between steps, events and deletions
    // that the last one caused are dealt with, which one long step would leave undone.
    for (int round = 0; round < 4; ++round) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        window_->AdvanceAnimations(0.25F);
    }
    window_->grabWindow(); // Lays everything out.
    Complain(TakeWarnings());
}

void Stage::AddLines() {
    script.Add("tap", [this](Words& words) {
        const QList<QQuickItem*> controls = ControlsMeant(words);
        // Starts at the end of the list and stops at the first control that could be tapped, so
        // one line taps one control at most.
        if (std::none_of(controls.rbegin(), controls.rend(),
                         [this](auto* one) { return Tap(*one); })) {
            throw BadLine("no such control is in reach");
        }
    });
    script.Add("reach", [this](Words& words) {
        const QList<QQuickItem*> controls = ControlsMeant(words);
        if (std::ranges::none_of(controls, [this](auto* one) { return ScrollIntoReach(*one); })) {
            throw BadLine("no such control is in reach");
        }
    });
    script.Add("covered", [this](Words& words) {
        // Passes as well when no visible control matches at all.
        if (std::ranges::any_of(ControlsMeant(words),
                                [this](auto* one) { return ScrollIntoReach(*one); })) {
            throw BadLine("that control is in reach");
        }
    });
    script.Add("back", [this](Words&) {
        Settle();
        // Settle has made sure that window_ is set, here and in the lines below.
        QTest::keyClick(window_.get(), Qt::Key_Escape);
    });
    script.Add("keys", [this](Words& words) {
        Settle();
        // The text arrives in one piece, as from an on-screen keyboard, and goes to whatever has
        // the focus.
        QInputMethodEvent typing;
        typing.setCommitString(QString::fromUtf8(words.Rest()));
        QCoreApplication::sendEvent(window_->focusObject(), &typing);
    });
    script.Add("sees", [this](Words& words) {
        Settle();
        const QString text = QString::fromUtf8(words.Rest());
        // The whole text must match, not a part of it. It may be scrolled out of sight, as only
        // isVisible is asked.
        if (std::ranges::none_of(ItemsOf(*window_->contentItem()), [&](const QQuickItem* item) {
                return item->isVisible() && item->property("text") == text;
            })) {
            throw BadLine("that text is nowhere in the view");
        }
    });
}

QList<QQuickItem*> Stage::ControlsMeant(Words& words) {
    Settle();
    const QString meant = QString::fromUtf8(words.Rest()).trimmed();
    const bool byName = meant.startsWith('"');
    // "Class.Action PLACE" is split at the first blank, while "PLACE" alone means going there. For
    // a name in quotes both halves go unused, so a dot in it does no harm.
    const QString action = meant.contains('.') ? meant.section(' ', 0, 0) : "Navigation.Navigate";
    const QString location = meant.contains('.') ? meant.section(' ', 1) : meant;
    // A slip of the pen would otherwise count as covered.
    const auto among = [](const auto& names, const QString& name) {
        return std::ranges::count(names, name.toStdString()) > 0;
    };
    // Going somewhere is checked by its location, any other action by its own name only.
    if (!byName && !(action == "Navigation.Navigate" ? among(play.Game().Locations(), location)
                                                     : among(play.Game().ActionNames(), action))) {
        throw BadLine("there is no such action or location");
    }
    QList<QQuickItem*> controls = ControlsOf(*window_->contentItem());
    controls.removeIf([&](const QQuickItem* control) {
        const bool same = byName ? '"' + control->property("name").toString() + '"' == meant
                                 : control->property("action") == action &&
                                       control->property("location") == location;
        return !same || !control->isVisible();
    });
    return controls;
}

bool Stage::Tap(QQuickItem& control) {
    if (!ScrollIntoReach(control)) {
        return false;
    }
    // There is a value, since ScrollIntoReach has just ended with the same question and nothing
    // has moved since.
    pointer.Tap(*window_, PointInReach(control).value());
    return true;
}

// Drags the nearest list until the control lies wholly inside it and can be tapped, or until
// dragging is no use. The answer is whether some point can be tapped at the end, so a control that
// shows only in part still counts, and one outside any list is just looked at.
bool Stage::ScrollIntoReach(QQuickItem& control) {
    constexpr int mostDrags = 80;
    QQuickItem* scroller = ScrollerOf(control);
    const auto middleOf = [](const QQuickItem& item) {
        return item.mapToScene(item.boundingRect().center());
    };
    for (int drags = 0; scroller != nullptr && drags < mostDrags; ++drags) {
        const QRectF room = scroller->mapRectToScene(scroller->boundingRect());
        const QRectF place = control.mapRectToScene(control.boundingRect());
        if (room.contains(place) && PointInReach(control)) {
            break;
        }
        // A drag that would begin on another screen is one that no player can make.
        if (!PointWithin(*scroller, room.center())) {
            break;
        }
        // The list follows the pointer, so a control below the middle needs a drag upwards. In a
        // room 400 high, a control 1000 below the middle gives -1000, cut to -180; the rest is
        // left to later rounds. The limit of 0.45 keeps the drag's end inside the room.
        const QPointF way = room.center() - middleOf(control);
        pointer.Drag(*scroller, room.center(),
                     room.center() +
                         QPointF(std::clamp(way.x(), -room.width() * 0.45, room.width() * 0.45),
                                 std::clamp(way.y(), -room.height() * 0.45, room.height() * 0.45)));
        Settle();
        // The control stayed put: the list is at its end, or the way left was too short for
        // Pointer::Drag to act on. Another round would do the same.
        if (middleOf(control) == place.center()) {
            break;
        }
    }
    return PointInReach(control).has_value();
}

void Stage::AddPictureLines() {
    script.Add("shot", [this](Words& words) {
        // Written first, so that a blemish can be looked at.
        Write(Shoot(), words.Next("the picture's name"));
        Inspect();
    });
    script.Add("clip", [this](Words& words) {
        const auto next = [&words] { return ParseNumber<int>(words.Next("the area")); };
        // Values in braces are read from left to right, so the words are x, y, width and height in
        // that order.
        const QRect area{next(), next(), next(), next()};
        const QImage whole = Shoot();
        // The grabbed picture may have more pixels than the window has units, so it is brought to
        // the phone's size before the area is cut out.
        clippings_
            << whole.scaled(phoneSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).copy(area);
        Inspect();
    });
    script.Add("sheet", [this](Words& words) {
        if (clippings_.isEmpty()) {
            throw BadLine("nothing was clipped");
        }
        // Empties the clippings, so the next sheet starts afresh.
        Write(ContactSheet(std::exchange(clippings_, {}), sheetColumns),
              words.Next("the picture's name"));
    });
}

QImage Stage::Shoot() {
    Settle();
    return window_->grabWindow();
}

void Stage::Inspect() {
    Complain(TakeWarnings() + Blemishes(*window_->contentItem()));
}

void Stage::Write(const QImage& picture, std::string_view name) const {
    // The suffix also tells QImage::save which format to write.
    const std::filesystem::path file = pictures_ / (std::string(name) + ".png");
    if (!picture.save(QString::fromStdString(file.string()))) {
        throw BadLine("cannot write " + file.string());
    }
}

} // namespace evermarch
