import QtQuick
import MyKuvero

ButtonSkin {
    picture: "right_right"
}
