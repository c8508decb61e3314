import QtQuick
import QtQuick.Dialogs
import Qt.labs.platform as Labs
import MyKuvero

// The desktop picture picker: a file dialog for pictures only, open while
// the app's picker asks for a picture. Draws nothing when another picker is wired.
Item {
    id: root
    readonly property QtObject picker: PicturePickerSeam.dialog

    FileDialog {
        id: dialog
        objectName: "picturePickerDialog"
        title: qsTr("Pilih Gambar")
        fileMode: FileDialog.OpenFile
        currentFolder: Labs.StandardPaths.writableLocation(Labs.StandardPaths.PicturesLocation)
        nameFilters: root.picker ? root.picker.nameFilters : []
        onAccepted: root.picker.accept(selectedFile)
        onRejected: root.picker.reject()
    }

    Component.onCompleted: if (root.picker && root.picker.open) dialog.open()

    Connections {
        target: root.picker
        ignoreUnknownSignals: true
        function onOpenChanged() {
            if (root.picker.open)
                dialog.open()
            else if (dialog.visible)
                dialog.close() // answered elsewhere (the picker was told the choice directly)
        }
    }
}
