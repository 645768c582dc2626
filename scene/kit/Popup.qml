import QtQuick
import Evermarch

// A modal box in the middle of the screen, as tall as its content. Its close button runs
// `closeAction` with `closeTo`; with neither there is none, and the content must offer a way on.
// Under another screen it leaves the title and the close button to that one.
Item {
    id: popup

    property alias title: panel.title
    property string closeTo
    property string closeAction: closeTo === "" ? "" : "Navigation.Navigate"
    default property alias content: list.content

    anchors.fill: parent

    Cover { id: cover; edge: close.y }
    Rectangle { anchors.fill: parent; color: Theme.shadow }
    Panel {
        id: panel
        titled: !cover.beneath
        anchors.horizontalCenter: parent.horizontalCenter
        // As tall as its content wants, unless notices at the foot take its lower end.
        readonly property int fullHeight: Math.min(Theme.tallestPanel, 4 * Math.ceil((trim + list.contentHeight) / 4))

        y: Math.max(Theme.canvasHeight - Theme.tallestPanel - Theme.gap, (Theme.canvasHeight - fullHeight) / 2)
        width: 960
        height: Math.min(fullHeight, Theme.canvasHeight - Theme.gap - Covers.foot - y)
        transform: Translate { id: slide }

        ScrollList { id: list; anchors.fill: parent }
    }
    CloseButton {
        id: close
        anchors { right: panel.right; rightMargin: -24; top: panel.top; topMargin: -60 }
        transform: Translate { y: slide.y }
        visible: popup.closeAction !== "" && !cover.beneath
        action: popup.closeAction
        location: popup.closeTo
    }
    NumberAnimation {
        target: slide
        property: "y"
        from: 80
        to: 0
        duration: Theme.slideTime
        easing.type: Easing.OutBack
        running: true
    }
}
