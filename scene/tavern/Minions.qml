pragma Singleton
import QtQuick

// The tavern's four minions, with the beginnings of their objects' names.
QtObject {
    readonly property var all: [
        describe(1, "Olaf", "the axeman"),
        describe(2, "Robin", "the archer"),
        describe(3, "Merlin", "the wizard"),
        describe(4, "Gabriel", "the knight")
    ]

    function describe(number: int, name: string, calling: string): var {
        return {
            number, name, calling,
            art: "minions/minion" + number,
            location: "Minion" + number,
            upper: "TaverneManager.Minion" + number,
            lower: "TaverneManager.minion" + number
        }
    }
}
