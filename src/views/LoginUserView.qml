import QtQuick
import MyKuvero

Screen {
    id: screen
    objectName: "LoginUserView"
}
