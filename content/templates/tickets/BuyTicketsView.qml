import QtQuick
import Matinee
import theme

// Opened by the end of an episode when no ticket is left.
BuyCurrencyContent {
    titleTerm: "UI/Buy_Tickets_Title"
}
