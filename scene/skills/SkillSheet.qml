pragma ComponentBehavior: Bound
import QtQuick
import Evermarch

Sheet {
    title: "Skills"
    closeTo: "Charakter"
    helpTo: "APInfo"

    head: Item {
        width: parent?.width ?? 0
        height: points.height

        SceneObject { id: unspent; name: "SkillManager.currentSkillPointsText" }
        SceneObject { id: earned; name: "SkillManager.totalSkillPointsText" }
        SceneObject { id: stagesPay; name: "SkillManager.showNextAPStageText" }
        Purse { id: points; width: 380; icon: "icons/attribute-point"; text: unspent.text + earned.text + " AP" }
        InkCaption {
            anchors { fill: parent; leftMargin: points.width + Theme.gap }
            align: Qt.AlignRight
            object: "SkillManager.nextStagePointsText"
            text: stagesPay.shown ? value : "Each hero level earns 1 AP."
        }
    }

    Repeater {
        model: [
            { word: "strength", buy: "Strength", blocked: "strength", art: "strength",
              name: "Strength", raises: "damage" },
            { word: "armor", buy: "Armor", blocked: "armor", art: "armor",
              name: "Armor", raises: "defence" },
            { word: "lifePoints", buy: "LifePoints", blocked: "lp", art: "life",
              name: "Life points", raises: "health" },
            { word: "regeneration", buy: "Regeneration", blocked: "reg", art: "regeneration",
              name: "Regeneration", raises: "healing" }
        ]

        SkillCard {
            required property var modelData

            skill: modelData
        }
    }
    Item {
        width: parent?.width ?? 0
        height: Theme.touch

        Shown {
            anchors.fill: parent
            object: "SkillManager.AutoSkillButton"

            SceneObject { id: switchedOff; name: "SkillManager.AutoSkillButtonOFF" }
            Toggle {
                object: "SkillManager.AutoSkillButtonON"
                action: "SkillManager.SwitchAutoSkill"
                icon: "icons/auto"
                name: switchedOff.shown ? "Auto-skill" : "Auto-skill raises the lowest"
            }
        }
        Lock { object: "SkillManager.LockedAutoSkill"; text: "Auto-skill opens at stage " + value }
    }
    OfferCard {
        picture: "icons/reset"
        tileColor: Theme.frame
        title.text: "Reset skills"
        detail { object: "ReliktManager.gemsText"; text: "Gems: " + detail.value }
        effect.text: "Returns all your AP"

        BuyButton {
            anchors.fill: parent
            action: "SkillManager.SkillReset"
            name: "Reset skills"
            affordable: "SkillManager.ToResetBackground"
            label: "SkillManager.skillResetButtonText"
            gain: "Reset"
            currency: "icons/gem"
        }
    }
}
