import QtQuick
import MyKuvero

ViewFrame {
    id: screen
    objectName: "EmailSupportView"
}
