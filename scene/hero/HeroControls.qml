pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

// What stands around the hero on the hero screen: the name, the switches, the four equipped items,
// and the ways to all that makes the hero stronger.
Item {
    id: controls

    // Off while a sheet or popup, with a way back of its own, lies over the hero screen.
    property bool wayBack: true

    anchors.fill: parent

    Button {
        x: 18
        y: 278
        width: 164
        height: 164
        visible: controls.wayBack && wayOut.number > 0
        icon: "icons/back"
        name: "Back to the battle"
        action: "Navigation.CharScreenOFF"
        closes: true

        OneOf { id: wayOut; names: ["Navigation.CharBackButton", "CharScreenManager.CharBackButton"] }
    }
    Button {
        x: 198
        y: 278
        width: 684
        height: 164
        name: "Name your hero"
        location: "HeroName"

        HeroName {
            x: 110
            y: 8
            width: parent.width - 220
            height: parent.height - 8
            size: Theme.largeText
            fallback: "Name your hero"
        }
        Icon { anchors { right: parent.right; margins: 28 } y: 44; size: 72; source: "icons/pencil" }
    }
    TileButton { x: 898; y: 278; tone: Theme.skyTone; picture: "icons/mirror"; caption: "Looks"; location: "Editor" }

    // Without a helmet, equipped or worn as a transmog, the switch would change nothing that is seen.
    SceneObject { id: helmetEquipped; name: "ArmoryManager.NoActiveHealItemCharScreen" }
    OneOf { id: helmetLook; names: Game.family("EquipmentManager.transmogIconHeal", 10) }
    WearSwitch {
        x: 18
        y: 458
        visible: helmetEquipped.shown || helmetLook.number > 0
        mark: "EquipmentManager.HelmetSwitchOn"
        picture: "icons/helmet"
        caption: "Helmet"
        switchOn: "EquipmentManager.HelmetOn"
        switchOff: "EquipmentManager.HelmetOff"
    }
    Shown {
        x: 18
        y: 678
        object: "CharScreenManager.TransmogOnOffButton"

        WearSwitch {
            mark: "CharScreenManager.TransmogOn"
            picture: "icons/transmog"
            caption: "Transmog"
            switchOn: "CharScreenManager.TransmogSwitchOn"
            switchOff: "CharScreenManager.TransmogSwitchOff"
        }
    }

    Row {
        x: 18
        y: 1268
        spacing: 12

        Repeater {
            model: Slots.all

            EquippedCard {}
        }
    }
    Row {
        x: 18
        y: 1548
        spacing: 12

        PowerButton {
            picture: "icons/skills"
            caption: "Skills"
            location: "Skills"
            active: "SkillManager.ActiveButton"
            badge: ["CharScreenManager.HaveSkill"]
        }
        PowerButton {
            picture: "icons/relic"
            caption: "Relics"
            location: "Relikte"
            active: "ReliktManager.ActiveButton"
            badge: ["ReliktManager.haveUpgrade2"]
        }
        PowerButton {
            picture: "icons/trophy"
            caption: "Achievements"
            location: "Achievements"
            badge: ["AchievementManager.haveAchievement"]
        }
        Item {
            width: 252
            height: 164

            TileButton {
                id: armory
                width: 252
                object: "FestungsManager.CharScreenArmoryButton"
                picture: "icons/armor"
                caption: "Armory"
                location: "Armory"
            }
            TileLock {
                tile: armory
                object: "FestungsManager.CharScreenArmoryButtonLocked"
                text: way.text
                tapAction: way.press
                tapLocation: way.destination
            }
            CastleWay { id: way; called: "armory" }
        }
    }
}
