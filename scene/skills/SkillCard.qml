import QtQuick
import Evermarch

// One skill. Its button turns gold before a tenth level, which gains five times as much.
OfferCard {
    id: card

    required property var skill
    readonly property string prefix: "SkillManager." + skill.word

    picture: "skills/" + skill.art
    tileColor: Theme.frameShade
    title.text: skill.name
    detail { object: prefix + "SkillLevelText"; text: "Level " + detail.value }
    effect { object: prefix + "SkillPowerText"; text: effect.value + " " + skill.raises }

    SceneObject { id: toBuy; name: card.prefix + "SkillToBuy" }
    SceneObject { id: tenthLevel; name: card.prefix + "SkillToBuy10" }
    SceneObject { id: blocked; name: "SkillManager." + card.skill.blocked + "SkillBlocked" }
    SceneObject { id: step; name: card.prefix + "SkillPowerToGetText" }
    BuyButton {
        anchors.fill: parent
        action: "SkillManager.Buy" + card.skill.buy + "Skill"
        name: "Raise " + card.skill.name
        tone: blocked.shown ? Theme.offTone
            : tenthLevel.shown ? Theme.goldTone : toBuy.shown ? Theme.goTone : Theme.offTone
        currency: blocked.shown ? "icons/lock" : "icons/attribute-point"
        // The step is a share of the bonus so far, not points added to it.
        gain: blocked.shown ? "5 levels ahead" : step.text + " of bonus"
        price: blocked.shown ? "Raise others" : "-1"
    }
}
