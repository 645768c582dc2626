pragma Singleton
import QtQuick

// Counts what lies over the home view. `Cover` keeps the counts.
QtObject {
    property int any: 0
    // Those that leave nothing of it in sight.
    property int whole: 0
    // Those that darken all below the header.
    property int shaded: 0
}
