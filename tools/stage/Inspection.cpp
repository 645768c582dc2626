#include "stage/Inspection.h"

#include "view/Lettering.h"
#include "view/Picture.h"
#include "view/Plate.h"
#include "view/Reach.h"

#include <QLoggingCategory>

#include <algorithm>
#include <array>
#include <iostream>
#include <utility>

namespace evermarch {
namespace {

constexpr qreal smallestControl = 144;

// Qt's message handler is a plain function, so this cannot be anyone's member.
QStringList warnings;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // The machine's own set-up (a missing runtime folder, say) is not the scene's fault.
    const bool aboutMachine =
        message.startsWith("QStandardPaths") ||
        QLatin1StringView(context.category).startsWith(QLatin1StringView("qt.qpa"));
    if ((type == QtWarningMsg || type == QtCriticalMsg) && !aboutMachine) {
        warnings << message;
    } else {
        std::cerr << message.toStdString() << '\n';
    }
}

QRectF PlaceOf(const QQuickItem& item) {
    return item.mapRectToScene(item.boundingRect());
}

// Where a text's letters lie on the canvas, as far as the lists that hold it let them be seen.
QRectF InkOf(const Lettering& label) {
    QRectF ink = label.mapRectToScene(label.Inked());
    for (const QQuickItem* layer = label.parentItem(); layer != nullptr;
         layer = layer->parentItem()) {
        if (layer->clip()) {
            ink &= PlaceOf(*layer);
        }
    }
    return ink;
}

// What an item paints that a text may stand on: a plate or a filled rectangle, or art, on which
// texts are outlined to stand wherever they are put.
enum class Ground { none, art, plate };

Ground GroundOf(const QQuickItem& item) {
    if (!item.isVisible() || item.opacity() == 0) {
        return Ground::none;
    }
    if (qobject_cast<const Picture*>(&item) != nullptr) {
        return item.property("source").toString().isEmpty() ? Ground::none : Ground::art;
    }
    // A bar's fill moves beneath its text, which stands on the bar.
    const bool plate = qobject_cast<const Plate*>(&item) != nullptr &&
                       !item.property("restless").toBool() &&
                       (item.property("color").value<QColor>().alpha() > 0 ||
                        item.property("border").toReal() > 0);
    const bool rectangle =
        item.inherits("QQuickRectangle") && item.property("color").value<QColor>().alpha() > 0;
    return plate || rectangle ? Ground::plate : Ground::none;
}

// The nearest thing drawn beneath a text's letters: something drawn before it or one of its
// holders, under the letters' middle, or else the nearest holder that paints.
const QQuickItem* GroundBeneath(const Lettering& label) {
    const QPointF middle = label.mapToScene(label.Inked().center());
    for (const QQuickItem* layer = &label; layer->parentItem() != nullptr;
         layer = layer->parentItem()) {
        const QQuickItem& holder = *layer->parentItem();
        QList<QQuickItem*> beneath = holder.childItems();
        std::ranges::stable_sort(beneath, {}, &QQuickItem::z);
        beneath.resize(beneath.indexOf(layer));
        const auto under =
            std::find_if(beneath.crbegin(), beneath.crend(), [&middle](const QQuickItem* sibling) {
                return GroundOf(*sibling) != Ground::none && PlaceOf(*sibling).contains(middle);
            });
        if (under != beneath.crend()) {
            return *under;
        }
        if (GroundOf(holder) != Ground::none) {
            return &holder;
        }
    }
    return nullptr;
}

// Whether a text's letters, as far as they are seen, reach beyond the row, plate or panel that they
// stand on. Art and what covers the whole canvas, the fight's sky or a sheet's shade, leave them
// room all over.
bool LeavesItsGround(const Lettering& label, const QQuickItem& canvas) {
    const QQuickItem* ground = GroundBeneath(label);
    if (ground == nullptr || GroundOf(*ground) == Ground::art ||
        PlaceOf(*ground).width() >= PlaceOf(canvas).width()) {
        return false;
    }
    constexpr qreal slack = 1;
    const QRectF room = PlaceOf(*ground).adjusted(-slack, -slack, slack, slack);
    const QRectF ink = InkOf(label);
    return !ink.isEmpty() && !room.contains(ink);
}

bool WithinAny(const QQuickItem& item, const QList<QQuickItem*>& wholes) {
    return std::ranges::any_of(wholes, [&item](const QQuickItem* whole) {
        return whole == &item || whole->isAncestorOf(&item);
    });
}

// What a notice hides of the texts in sight: those of the header, and those that stand on the
// topmost screen, sheet or popup, or on the home view when none is open. What lies beneath a sheet
// is dimmed, and not read meanwhile.
QStringList HiddenTexts(const QList<QQuickItem*>& items, const QList<QQuickItem*>& notices) {
    QStringList found;
    const auto header = std::ranges::find(items, QStringLiteral("header"), &QObject::objectName);
    if (header != items.end() && (*header)->isVisible()) {
        for (const QQuickItem* notice : notices) {
            if (PlaceOf(*notice).intersects(PlaceOf(**header))) {
                found << "a notice covers the header";
            }
        }
    }
    qsizetype inSight = 0;
    for (qsizetype place = 0; place < items.size(); ++place) {
        if (items[place]->objectName() == QStringLiteral("cover") && items[place]->isVisible()) {
            inSight = place;
        }
    }
    for (const QQuickItem* item : items.sliced(inSight)) {
        const auto* label = qobject_cast<const Lettering*>(item);
        if (label == nullptr || !label->isVisible() ||
            label->property("text").toString().isEmpty() || WithinAny(*label, notices)) {
            continue;
        }
        const QRectF ink = InkOf(*label);
        if (!ink.isEmpty() && std::ranges::any_of(notices, [&ink](const QQuickItem* notice) {
                return PlaceOf(*notice).intersects(ink);
            })) {
            found << "a notice covers the text \"" + label->property("text").toString() + '"';
        }
    }
    return found;
}

// Whether the player sees a part of `item`: it is shown, and a point of it lies on the canvas and
// not beneath something drawn over it, though perhaps beneath the shade of a sheet or popup.
bool InSight(QQuickItem& item, const QList<QQuickItem*>& drawn, const QQuickItem& canvas) {
    if (!IsSeen(item)) {
        return false;
    }
    const auto seenAt = [&](QPointF point) {
        const QQuickItem* over = TappedAt(item, point);
        const bool shade =
            over != nullptr && over->width() >= canvas.width() && !over->property("whole").toBool();
        return PlaceOf(canvas).contains(point) &&
               (over == nullptr || shade || over == &item || item.isAncestorOf(over) ||
                drawn.indexOf(over) < drawn.indexOf(&item));
    };
    constexpr std::array across{0.15, 0.5, 0.85};
    return std::ranges::any_of(across, [&](qreal x) {
        return std::ranges::any_of(across, [&](qreal y) {
            return seenAt(item.mapToScene({item.width() * x, item.height() * y}));
        });
    });
}

// Only the top screen shows its title and its close button; what lies below is dimmed or covered.
QStringList StackedScreens(QQuickItem& root) {
    const QList<QQuickItem*> drawn = ItemsOf(root);
    if (root.childItems().isEmpty()) {
        return {};
    }
    const QQuickItem& canvas = *root.childItems().constFirst();
    int closers = 0;
    int titles = 0;
    for (QQuickItem* item : drawn) {
        const bool closes = item->property("closes").toBool();
        const bool title = item->objectName() == QStringLiteral("title");
        if ((closes || title) && InSight(*item, drawn, canvas)) {
            closers += closes ? 1 : 0;
            titles += title ? 1 : 0;
        }
    }
    QStringList found;
    if (closers > 1) {
        found << QStringLiteral("%1 close buttons are in sight, not only the top screen's")
                     .arg(closers);
    }
    if (titles > 1) {
        found << QStringLiteral("%1 titles are in sight, not only the top screen's").arg(titles);
    }
    return found;
}

QStringList MisplacedNotices(QQuickItem& root) {
    QStringList found;
    const QList<QQuickItem*> items = ItemsOf(root);
    const auto named = std::ranges::find(items, QStringLiteral("notices"), &QObject::objectName);
    if (named == items.end()) {
        return {"the scene has no lane for notices"};
    }
    QList<QQuickItem*> notices = items;
    notices.removeIf([](const QQuickItem* item) {
        return item->objectName() != QStringLiteral("notice") || !item->isVisible() ||
               item->height() == 0;
    });
    const QRectF canvas = PlaceOf(*(*named)->parentItem());
    for (const QQuickItem* notice : notices) {
        if (!canvas.contains(PlaceOf(*notice))) {
            found << "a notice leaves the canvas";
        }
    }
    for (QQuickItem* control : ControlsOf(root)) {
        // The fight and a sheet's shade take taps all over, and are not hidden by a notice.
        const bool ground = control->width() >= canvas.width();
        for (const QQuickItem* notice : notices) {
            const QRectF overlap = PlaceOf(*control) & PlaceOf(*notice);
            if (!ground && !overlap.isEmpty() && PointWithin(*control, overlap.center())) {
                found << "a notice covers \"" + control->property("name").toString() + '"';
            }
        }
    }
    return found + HiddenTexts(items, notices);
}

} // namespace

QStringList Blemishes(QQuickItem& root) {
    QStringList found = MisplacedNotices(root);
    found << StackedScreens(root);
    for (const QQuickItem* control : ControlsOf(root)) {
        const QString name = control->property("name").toString();
        const QString title = QStringLiteral("the control \"%1\" (%2)")
                                  .arg(name, control->property("action").toString());
        if (control->isVisible() &&
            std::min(control->width(), control->height()) < smallestControl) {
            found << title + " is too small";
        }
        if (control->isVisible() && name.isEmpty()) {
            found << title + " has no name";
        }
    }
    for (const QQuickItem* item : ItemsOf(root)) {
        const auto* label = qobject_cast<const Lettering*>(item);
        if (label == nullptr || !label->isVisible()) {
            continue;
        }
        const QString title = "the text \"" + label->property("text").toString() + '"';
        const bool typed = label->property("typed").toBool();
        // A text that shrank to fit must still read well, however large it was meant to be.
        const qreal size = label->FittedSize();
        if (size < Lettering::readableSize) {
            found << title + QStringLiteral(" is too small (%1 units)").arg(size);
        }
        if (label->IsCut() && !typed) {
            found << title + " does not fit";
        }
        if (!root.childItems().isEmpty() &&
            LeavesItsGround(*label, *root.childItems().constFirst())) {
            found << title + " leaves what it stands on";
        }
    }
    return found;
}

void CollectWarnings() {
    qInstallMessageHandler(Collect);
}

QStringList TakeWarnings() {
    return std::exchange(warnings, {});
}

} // namespace evermarch
