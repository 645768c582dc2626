import QtQuick
import Evermarch

// Marks a way to the shadow forge while it stands empty or its runes are ready.
Badge {
    objects: Game.variants("SchattenSchmiedeManager.Have", ["ActionShadowRunesContainerEmpty", "RunesToGet"])
}
