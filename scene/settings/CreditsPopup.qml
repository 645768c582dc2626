import QtQuick
import Evermarch

Popup {
    title: "Credits"
    closeTo: "Settings"

    Picture { width: parent.width; height: 260; source: "brand/logo" }
    Explanation { picture: "icons/palette"; text: "Game, art and words by the Evermarch team." }
    Explanation { picture: "icons/music"; text: "The music is The Wayfarer's Waltz, written for this game." }
    Explanation {
        picture: "icons/pencil"
        text: "The font is League Spartan by Micah Rich, Caroline Hadilaksono and Tyler "
            + "Finck of The League of Moveable Type, under the SIL Open Font License 1.1."
    }
    Explanation {
        picture: "icons/hammer"
        text: "Built with Qt 6 (Quick, SVG and Multimedia) by The Qt Company and "
            + "its contributors, under the GNU Lesser General Public License 3."
    }
    Paragraph { align: Qt.AlignHCenter; size: Theme.text; text: "Thank you for playing!" }
}
