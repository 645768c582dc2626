import QtQuick
import Evermarch

Sheet {
    title: "Settings"

    Toggle {
        name: "Music"
        icon: "icons/music"
        object: "SoundManager.musicON"
        action: "SoundManager.SwitchMusicONOFF"
    }
    ButtonRow {
        id: pages

        count: 3

        MenuTile {
            width: pages.share
            picture: "icons/settings"
            caption: "Options"
            action: "SettingsManager.OptionsButton"
        }
        MenuTile {
            width: pages.share
            picture: "icons/credits"
            caption: "Credits"
            action: "SettingsManager.CreditsButton"
        }
        MenuTile {
            width: pages.share
            picture: "icons/privacy"
            caption: "Privacy"
            action: "SettingsManager.PrivacyPolicyLink"
        }
    }

    Card {
        implicitHeight: 316

        InkLabel { x: 24; y: 16; height: 64; text: "Frame rate" }
        InkLabel { anchors { right: parent.right; margins: 24 } y: 16; height: 64; object: "SettingsManager.fpsText" }
        ButtonRow {
            id: rates

            x: 24
            y: 90
            width: parent.width - 48
            count: 3

            FrameRateButton { width: rates.share; option: "30"; text: "30" }
            FrameRateButton { width: rates.share; option: "60"; text: "60" }
            FrameRateButton { width: rates.share; option: "NoLimit"; text: "No limit" }
        }
        Footnote { y: 250; align: Qt.AlignHCenter; text: "Your choice is kept, but the game runs at 60." }
    }

    SceneObject { id: overAnHour; name: "SettingsManager.playTimeHourTextShow" }
    Fact {
        visible: overAnHour.shown
        caption: "Play time"
        icon: "icons/clock"
        object: "SettingsManager.playTimeHourText"
    }
    Fact {
        caption: overAnHour.shown ? "Played since the last full hour" : "Play time"
        icon: "icons/clock"
        object: "SettingsManager.playTimeMinuteSecondText"
    }
    Fact { caption: "Display"; object: "SettingsManager.currentFpsText" }
    Fact { caption: "Version"; object: "Controller.appVersion1" }
}
