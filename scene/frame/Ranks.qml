pragma Singleton
import QtQuick

// The four ranks of the hero and of a minion, with the words that they take in names of objects
// and of pictures.
QtObject {
    readonly property var words: ["Brown", "Silver", "Gold", "Platin"]
    readonly property var pictures: words.map(word => word.toLowerCase())
}
