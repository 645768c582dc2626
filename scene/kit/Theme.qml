pragma Singleton
import QtQuick

// Every colour and shared measure of the scene. The canvas is 1080 x 1920 units, three to a dp.
QtObject {
    readonly property color ink: "#231a2e"
    readonly property color bar: "#2f2442"
    readonly property color well: "#1b1426"
    readonly property color frame: "#5a4780"
    readonly property color frameShade: "#43345c"
    readonly property color paper: "#fbeed2"
    readonly property color row: "#f1ddb4"
    readonly property color rowEdge: "#d6ba82"
    readonly property color ribbon: "#d43f4f"
    readonly property color go: "#58c25e"
    readonly property color goShade: "#358049"
    readonly property color danger: "#f0525f"
    readonly property color dangerShade: "#b8372f"
    readonly property color off: "#a9a3b5"
    readonly property color offShade: "#7d7690"
    readonly property color gold: "#ffc94a"
    readonly property color goldShade: "#c98f24"
    readonly property color sky: "#4f9be0"
    readonly property color skyShade: "#3369ad"
    readonly property color experience: "#7d8bff"
    readonly property color diamond: "#5fd4f4"
    readonly property color gem: "#b266f0"
    readonly property color gemShade: "#7d3fb8"
    readonly property color soul: "#5ff0d2"
    readonly property color white: "#ffffff"
    readonly property color shadow: "#a6231a2e"
    readonly property color veil: "#8c231a2e"
    readonly property color night: "#000000"

    // Text on paper: captions, gains and losses.
    readonly property color faded: "#6b5232"
    readonly property color good: "#22642f"
    readonly property color bad: "#a3232f"

    // Brown, silver, gold and platinum.
    readonly property var rankColors: ["#e0a066", "#d5deea", gold, "#9ff0e6"]

    readonly property var coinIcons: [
        "icons/coin-copper", "icons/coin-silver", "icons/coin-gold", "icons/coin-platinum"
    ]

    // The face and the lower edge of a button.
    readonly property var plainTone: [frame, frameShade]
    readonly property var goTone: [go, goShade]
    readonly property var dangerTone: [danger, dangerShade]
    readonly property var offTone: [off, offShade]
    readonly property var goldTone: [gold, goldShade]
    readonly property var skyTone: [sky, skyShade]
    readonly property var gemTone: [gem, gemShade]

    readonly property int canvasWidth: 1080
    readonly property int canvasHeight: 1920
    readonly property int headerHeight: 260
    readonly property int footerHeight: 196
    // With its ribbon and close button, a sheet or popup then stays clear of the header.
    readonly property int tallestPanel: canvasHeight - headerHeight - 80
    readonly property int touch: 144
    readonly property int gap: 16
    readonly property int line: 6

    readonly property int smallText: 36
    readonly property int text: 44
    readonly property int largeText: 54
    readonly property int hugeText: 84

    readonly property int slideTime: 160
}
