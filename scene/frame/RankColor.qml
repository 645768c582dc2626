import QtQuick
import Evermarch

// The colour of the hero's rank, from the four objects `before` + "Brown" + `after` and so on.
OneOf {
    required property string before
    property string after
    readonly property color color: Theme.rankColors[Math.max(0, number - 1)]

    names: Game.variants("ExpSystem." + before, Ranks.words, after)
}
