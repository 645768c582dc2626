import QtQuick
import Evermarch

// Where the attribute points came from, and how they are spent.
Popup {
    title: "Attribute points"
    closeTo: "Skills"

    component Source: Fact { icon: "icons/attribute-point" }

    Paragraph {
        text: "One AP buys one skill level. It raises the skill's bonus by a tenth of itself, and every "
            + "tenth level by a half. No skill can be more than 5 levels ahead of another."
    }
    Source { caption: "From hero levels"; object: "SkillManager.totalHeroPointsText" }
    Source { caption: "From item sets"; object: "SkillManager.totalApItemPointsText" }
    Source { caption: "From the Tome of Talent relic"; object: "SkillManager.totalRelicPointsText" }
    Source { caption: "From new stages"; object: "SkillManager.totalApStagePointsText" }
    Source { caption: "From rebirths"; object: "SkillManager.totalRebirthPointsText" }
    Paragraph {
        text: "An armory item earns a mark at level 5, 10, 15 and so on; four marks in one tier make an AP. "
            + "New stages and rebirths earn AP once you have bought those upgrades at the market."
    }
    Paragraph { text: "Skills and AP last through a prestige. A rebirth starts them afresh." }
}
