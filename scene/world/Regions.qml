pragma Singleton
import QtQuick

// The eleven regions in the order of the road, with the words that they take in names of objects
// and of pictures.
QtObject {
    readonly property var names: ["Green Fields", "Snow Mountains", "Dark Forest", "Beach", "Desert", "Caves",
        "Swamp", "Ruins", "Dark Lands", "Dark Castle", "Infinity Ruve"]
    readonly property var words: names.map(name => name.replace(" ", ""))
    readonly property var pictures: names.map(name => name.replace(" ", "-").toLowerCase())
}
