import QtQuick
import MyKuvero

EmailComposeView {
    objectName: "EmailSupportView"
    heading: qsTr("Hubungi Kami")
    intro: qsTr("Ada soalan atau masalah? Tulis kepada kami dan kami akan membalas secepat mungkin.")
}
