import QtQuick
import Evermarch

// Answers what a dead hero cannot do.
Notice {
    object: "PrestigeManager.YouAreDeadText"
    icon: "icons/skull"
    title: "You are dead!"
    borderColor: Theme.danger

    Label { text: "Revive your hero first." }
}
