import QtQuick
import Evermarch

// The popups that open over the sheets, from the bottom up.
Item {
    anchors.fill: parent

    OnDemand { object: "Navigation.TimeskipPopUpScreen"; TimeskipChoicePopup {} }
    OnDemand { object: "Navigation.OptionsPopUp"; OptionsPopup {} }
    OnDemand { object: "Navigation.CreditsPopUp"; CreditsPopup {} }
    OnDemand { object: "Navigation.PrivacyPopUp"; PrivacyPopup {} }
    OnDemand { object: "Navigation.APInfoScreen"; PointSourcesPopup {} }
    OnDemand { object: "Navigation.DailyRewardScreen"; CalendarPopup {} }
    OnDemand { object: "Navigation.MarketInfoScreen"; MarketHelpPopup {} }
    OnDemand { object: "Navigation.HomeInfoScreen"; HomeInfoPopup {} }
    OnDemand { object: "Navigation.PrestigeInfoScreen"; PrestigeHelpPopup {} }
    OnDemand { object: "Navigation.PrestigePopUpScreen"; PrestigeChoicePopup {} }
    OnDemand { object: "Navigation.PrePrestigeScreen"; PrestigeConfirmPopup {} }
    OnDemand { object: "Navigation.RebirthInfoScreen"; RebirthHelpPopup {} }
    OnDemand { object: "Navigation.RebirthAreYouSurePopUp"; RebirthQuestionPopup {} }
    OnDemand { object: "Navigation.PreRebirthScreen"; RebirthConfirmPopup {} }
    OnDemand { object: "Navigation.HeroNameScreen"; HeroNamePopup {} }
    OnDemand { object: "Navigation.CastleNameScreen"; CastleNamePopup {} }
    OnDemand { object: "Navigation.CharScreen"; HeroItemPopups {} }
}
