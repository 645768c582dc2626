import QtQuick
import Evermarch

// Answers what a dead hero cannot do.
Notice {
    object: "PrestigeManager.YouAreDeadText"
    refusal: true
    icon: "icons/skull"
    title: "You are dead!"

    Label { text: "Revive your hero first." }
}
