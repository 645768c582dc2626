import QtQuick
import Evermarch

// Where the attribute points came from, and how they are spent.
Popup {
    title: "Attribute points"
    closeTo: "Skills"

    component Source: Fact { icon: "icons/attribute-point" }

    Explanation {
        picture: "icons/skills"
        text: "One AP buys a level, which raises the bonus by a tenth; "
            + "every tenth level, by half. No skill can lead another by more than 5 levels."
    }
    Source { caption: "From hero levels"; object: "SkillManager.totalHeroPointsText" }
    Source { caption: "From item sets"; object: "SkillManager.totalApItemPointsText" }
    Source { caption: "From the Tome of Talent relic"; object: "SkillManager.totalRelicPointsText" }
    Source { caption: "From new stages"; object: "SkillManager.totalApStagePointsText" }
    Source { caption: "From rebirths"; object: "SkillManager.totalRebirthPointsText" }
    Explanation {
        picture: "icons/armor"
        text: "An armory item earns a mark every 5 levels. Four marks in one tier make an AP."
    }
    Explanation {
        picture: "market/stage-points"
        text: "New stages and rebirths earn AP once you buy that at the market."
    }
    Explanation {
        picture: "icons/rebirth"
        text: "Skills and AP last through a prestige. A rebirth starts them afresh."
    }
}
