import QtQuick
import MyKuvero

// The buttons of the login page (and the pop-ups): the gradient face, text only.
ButtonSkin {
    picture: ""
}
