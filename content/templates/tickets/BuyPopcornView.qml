import QtQuick
import Matinee
import theme

// Opened where popcorn runs short.
BuyCurrencyContent {
    titleTerm: "UI/Buy_Popcorn_Title"
}
