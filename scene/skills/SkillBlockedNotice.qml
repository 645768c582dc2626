import QtQuick
import Evermarch

Notice {
    object: "SkillManager.upgradeBlockedText"
    refusal: true
    icon: "icons/lock"
    title: "This skill is 5 levels ahead"

    Label { size: Theme.smallText; text: "Raise your lowest skill first." }
}
