import QtQuick

// Shows as many of its `wanted` children as its `room` holds. A newcomer is seen at once, and if
// there are too many they take turns.
Column {
    id: lane

    required property real room
    // Smaller notices, where they must leave much in sight.
    property bool compact: false
    readonly property var wanted: Array.from(children).filter(notice => notice.wanted)
    // The wanted ones, those whose turn it is first.
    property var queue: []
    readonly property var seated: {
        let left = room + spacing
        return queue.filter((notice, place) => {
            left -= notice.height + spacing
            return left >= 0 || place === 0
        })
    }

    spacing: 8
    onWantedChanged: queue = wanted.filter(notice => !queue.includes(notice))
                                   .concat(queue.filter(notice => notice.wanted))
    onSeatedChanged: {
        Array.from(children).forEach(notice => notice.visible = seated.includes(notice))
        if (seated.length < queue.length)
            turn.restart()
        else
            turn.stop()
    }

    // Not a Timer: that goes by the wall clock, and the notices by the game's frames.
    NumberAnimation {
        id: turn

        property real gone

        target: turn
        property: "gone"
        from: 0
        to: 1
        duration: 1300
        onFinished: lane.queue = lane.queue.slice(lane.seated.length).concat(lane.seated)
    }
}
