import QtQuick
import Evermarch

// Marks a way to the soul forge while it stands empty or has an upgrade to buy.
Badge {
    objects: Game.variants("SeelenSchmiedeManager.Have", ["ActionContainerEmpty", "CapUpgrade", "SoulstoneUpgrade"])
}
