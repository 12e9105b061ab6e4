import QtQuick
import Matinee
import theme

// Opened by the end of an episode when no ticket is left: everything on it gives tickets, so the ad tile, which gives
// popcorn, stays out.
BuyCurrencyContent {
    titleTerm: "UI/Buy_Tickets_Title"
    showsAdTile: false
}
