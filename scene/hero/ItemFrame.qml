import QtQuick
import Evermarch

// An item in the frame of its level's colour.
Icon {
    id: frame

    // What the names of the six colours begin with, as in "WeaponUpgradeBG" or "Heal3ArmoryBG".
    required property string colors
    // The slot's `art` word.
    required property string art
    // 0 is the empty slot, which shows a part of the bare hero.
    required property int tier

    size: 176
    source: "frames/" + ["gray", "green", "blue", "purple", "gold", "platinum"][Math.max(0, color.number - 1)]

    OneOf {
        id: color
        names: Game.variants("EquipmentManager." + frame.colors, ["Gray", "Green", "Blue", "Lila", "Gold", "Platin"])
    }
    OneOf { id: skin; names: frame.tier === 0 ? Game.family("CharScreenManager.Hautfarbe", 10) : [] }
    Icon {
        anchors.centerIn: parent
        size: 2 * Math.round(frame.size * 0.39)
        source: "items/" + frame.art + frame.tier
        recolor: Looks.dye(Looks.skins, skin.number)
    }
}
