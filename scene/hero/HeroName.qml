import QtQuick
import Evermarch

// The hero's name in the colour of the hero's rank.
Label {
    // Stands in while there is no name.
    property string fallback: "Wanderer"

    object: "CharScreenManager.heroNameText"
    typed: true
    text: value.trim() === "" ? fallback : value
    color: rank.color

    RankColor { id: rank; before: "PlayerName" }
}
