import QtQuick
import Evermarch

// A screen that slides up over the view, as tall as its content and scrolling beyond that. Its
// close button and the shade around it go to `closeTo`; the header above stays in sight. Under
// another sheet or popup it keeps only its panel, dimmed, and leaves its title and buttons to that.
Item {
    id: sheet

    property alias title: panel.title
    property string closeTo: "Home"
    property string closeAction: "Navigation.Navigate"
    // The location of its help, if it has one.
    property string helpTo
    property string helpAction: "Navigation.Navigate"
    // Off for a sheet that changes what is seen above it.
    property alias shaded: cover.shaded
    // Stays above the list: balances, tabs.
    property alias head: headColumn.data
    default property alias content: list.content

    anchors.fill: parent

    Cover { id: cover; shaded: true; leavesSpot: !shaded; edge: shaded ? close.y : Theme.headerHeight }
    Tappable {
        anchors { fill: parent; topMargin: Theme.headerHeight }
        action: sheet.closeAction
        location: sheet.closeTo
        name: "Close"

        Rectangle { anchors.fill: parent; visible: sheet.shaded; color: Theme.shadow }
    }
    Panel {
        id: panel
        // As tall as its content wants. Notices at the foot take its lower end, and its top stays.
        readonly property int fullHeight: Math.min(Theme.tallestPanel, 2 * Math.ceil((trim + list.y + list.contentHeight) / 2))

        titled: !cover.beneath
        anchors { left: parent.left; right: parent.right; margins: 16 }
        y: parent.height - 16 - fullHeight
        height: fullHeight - Covers.foot
        transform: Translate { id: slide }

        Column { id: headColumn; width: parent.width; spacing: Theme.gap }
        ScrollList {
            id: list
            y: headColumn.height > 0 ? headColumn.height + Theme.gap : 0
            width: parent.width
            height: parent.height - y
        }
    }
    CloseButton {
        id: close
        anchors { right: panel.right; rightMargin: 12; top: panel.top; topMargin: -60 }
        transform: Translate { y: slide.y }
        visible: !cover.beneath
        action: sheet.closeAction
        location: sheet.closeTo
    }
    Button {
        anchors { left: panel.left; leftMargin: 12; top: panel.top; topMargin: -60 }
        transform: Translate { y: slide.y }
        width: Theme.touch
        visible: sheet.helpTo !== "" && !cover.beneath
        tone: Theme.skyTone
        icon: "icons/help"
        name: "Help"
        action: sheet.helpTo === "" ? "" : sheet.helpAction
        location: sheet.helpTo
    }
    NumberAnimation {
        target: slide
        property: "y"
        from: 240
        to: 0
        duration: Theme.slideTime
        easing.type: Easing.OutCubic
        running: true
    }
}
