import QtQuick
import Evermarch

// The hero's name in the colour of the hero's rank, empty while the hero has none.
Label {
    // Stands in for no name, where the label is a control's caption.
    property string fallback

    object: "CharScreenManager.heroNameText"
    typed: true
    text: value.trim() === "" ? fallback : value
    color: rank.color

    RankColor { id: rank; before: "PlayerName" }
}
