import QtQuick
import Matinee
import theme

// Asks a yes-or-no question over the screen that it dims; either answer closes it.
Dialog {
    AlertWindowView { confirmButton: yes; unconfirmButton: no; alertText: alert; questionText: question }

    Heading { id: alert; horizontalAlignment: Text.AlignHCenter }
    Body { id: question; horizontalAlignment: Text.AlignHCenter }
    Item { implicitHeight: Theme.spaceS }
    PrimaryButton { id: yes; term: "UI/Yes" }
    QuietButton { id: no; term: "UI/No" }
}
