pragma Singleton
import QtQuick

// The skins, hair and faces that the player chooses from. A colour is a base, a shade and a
// highlight, and the art is drawn in the first of each list.
QtObject {
    readonly property var skins: [
        { name: "Fair", tones: ["#f6c79b", "#e0a674", "#ffe3c4"] },
        { name: "Pale", tones: ["#fde3cf", "#ecbfa4", "#fff5ea"] },
        { name: "Olive", tones: ["#e2b07a", "#c48e58", "#f5d0a2"] },
        { name: "Tan", tones: ["#cd9160", "#ac7044", "#e6b385"] },
        { name: "Brown", tones: ["#ab7048", "#8a5434", "#c99064"] },
        { name: "Dark", tones: ["#85553a", "#69402b", "#a5714f"] },
        { name: "Moss", tones: ["#93cc6a", "#6ca84c", "#bce594"] },
        { name: "Frost", tones: ["#94c8f2", "#6ca0d8", "#c6e6ff"] },
        { name: "Violet", tones: ["#bd9ae8", "#9a74cc", "#dcc4fa"] },
        { name: "Ember", tones: ["#ee7c68", "#cc584c", "#ffa890"] }
    ]
    readonly property var hairColors: [
        { name: "Brown", tones: ["#8a4b26", "#6b371a", "#b9713d"] },
        { name: "Blond", tones: ["#f2c14e", "#cf9430", "#ffe699"] },
        { name: "Black", tones: ["#3d3852", "#2d283e", "#696488"] },
        { name: "Red", tones: ["#d9502e", "#a8361f", "#f58a55"] }
    ]
    readonly property var hairCuts: [{ name: "Spiky" }, { name: "Ponytail" }, { name: "Curls" }]
    readonly property var faces: [{ name: "Smile" }, { name: "Fierce" }, { name: "Lashes" }, { name: "Wink" }]

    // A picture's `recolor` for that colour of the list, from 1.
    function dye(colors: var, number: int): var {
        const swaps = {}
        colors[Math.max(1, number) - 1].tones.forEach((tone, index) => swaps[colors[0].tones[index]] = tone)
        return swaps
    }
}
