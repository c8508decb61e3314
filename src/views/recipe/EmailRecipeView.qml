import QtQuick
import MyKuvero

EmailComposeView {
    objectName: "EmailRecipeView"
    heading: qsTr("E-mel Kuvero")
    intro: qsTr("Kongsi kuvero ini dengan rakan. Isi alamat e-mel penerima, kemudian tekan Hantar.")
}
