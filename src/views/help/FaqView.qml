import QtQuick
import QtQuick.Controls
import MyKuvero

ViewFrame {
    id: screen
    objectName: "FaqView"

    Heading {
        id: top
        objectName: "faqLabel"
        text: qsTr("Soalan Lazim (FAQ)")
        backName: "faqViewBackButton"
        onBack: screen.view.faqViewBackButton_clickHandler()
        Accessible.name: text
    }

    Flickable {
        id: scroller
        objectName: "faqScroller"
        anchors.top: top.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: column.height + Density.dp(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollIndicator.vertical: ScrollIndicator {}

        Column {
            id: column
            x: (parent.width - width) / 2
            y: Density.dp(12)
            width: Math.min(scroller.width - Density.dp(24), Density.dp(560))
            spacing: Density.dp(14)

            Repeater {
                model: [
                    { q: qsTr("Apa itu MyKuvero?"),
                      a: qsTr("MyKuvero ialah komuniti memasak di rumah. Setiap resipi dipanggil kuvero: anda boleh lihat gambarnya, bahan-bahan dan cara penyediaan, dan kongsi dengan kawan-kawan.") },
                    { q: qsTr("Bagaimana nak cari kuvero?"),
                      a: qsTr("Taip nama kuvero di kotak carian di Home dan tekan Enter. Anda juga boleh pilih satu daripada 20 Categories, atau lihat kuvero terbaru dan semua kuvero dari Home.") },
                    { q: qsTr("Perlu ke saya daftar?"),
                      a: qsTr("Tidak. Semua kuvero boleh dilihat tanpa akaun. Daftar melalui butang Masuk / Daftar di Home jika anda mahu menulis kuvero sendiri.") },
                    { q: qsTr("Boleh saya masuk dengan akaun Facebook?"),
                      a: qsTr("Boleh. Di halaman Masuk, tekan butang Facebook dan log masuk di halaman Facebook. Anda akan terus masuk ke halaman anda.") },
                    { q: qsTr("Bagaimana nak kongsi kuvero di Facebook?"),
                      a: qsTr("Buka kuvero dan tekan ikon Facebook. Jika diminta, log masuk ke Facebook; pautan kuvero akan dipos ke wall anda dan mesej \"Kuvero berkongsi berjaya!\" akan keluar.") },
                    { q: qsTr("Boleh saya e-mel kuvero kepada kawan?"),
                      a: qsTr("Boleh. Tekan \"E-mel kuvero ini\" pada kuvero, isi alamat e-mel kawan anda dan tekan Hantar. Mesej akan dibuka dalam aplikasi e-mel telefon anda; anda boleh ubah subjek dan mesej dahulu.") },
                    { q: qsTr("Bagaimana nak tulis kuvero sendiri?"),
                      a: qsTr("Log masuk, kemudian tekan butang cipta kuvero di halaman anda. Isi nama, hidangan dan keterangan, pilih gambar dari galeri, kemudian tambah bahan-bahan dan langkah-langkah satu demi satu.") },
                    { q: qsTr("Bagaimana nak ubah atau padam kuvero saya?"),
                      a: qsTr("Buka kuvero anda dari halaman anda dan tekan \"Ubah kuvero\" atau \"Padam kuvero\". Untuk padam satu bahan atau langkah, tekan tanda pangkah di sebelahnya.") },
                    { q: qsTr("Apa itu Glossary?"),
                      a: qsTr("Glossary ialah senarai istilah masakan dengan gambar, contohnya menumis, mengukus atau santan pekat. Tekan ikon Glossary di bawah skrin.") },
                    { q: qsTr("Kenapa keluar mesej \"please check your internet connection\"?"),
                      a: qsTr("MyKuvero perlu sambungan Internet untuk mendapatkan kuvero. Semak Wi-Fi atau data mudah alih anda, kemudian cuba lagi.") }
                ]
                delegate: Column {
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: Density.dp(4)
                    Text {
                        objectName: "faqQuestion" + index
                        textFormat: Text.PlainText
                        width: parent.width
                        text: modelData.q
                        wrapMode: Text.WordWrap
                        font.pixelSize: Density.dp(15)
                        font.bold: true
                        color: "#8B1A1A"
                        Accessible.role: Accessible.Heading
                        Accessible.name: text
                        TabStop {
                            role: Accessible.Heading
                            name: parent.text
                            description: modelData.a
                        }
                    }
                    Text {
                        objectName: "faqAnswer" + index
                        textFormat: Text.PlainText
                        width: parent.width
                        text: modelData.a
                        wrapMode: Text.WordWrap
                        font.pixelSize: Density.dp(13)
                        color: "#3B2314"
                        Accessible.name: text
                    }
                }
            }

            Text {
                width: parent.width
                text: qsTr("Masih ada soalan?")
                font.pixelSize: Density.dp(15)
                font.bold: true
                color: "#8B1A1A"
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            LinkText {
                objectName: "supportLink"
                width: parent.width
                wrapMode: Text.WordWrap
                text: qsTr("Hubungi kami melalui e-mel")
                onClicked: screen.view.supportLink_clickHandler()
            }
        }
    }
}
