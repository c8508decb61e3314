import QtQuick
import QtQuick.Controls
import MyKuvero

// A list of recipe rows bound to a list of the state object: one column of
// rows on a phone, a grid of cards in the wide layout. A tap on a row, or
// below the last row (index -1), goes to view.list_clickHandler.
GridView {
    id: list
    objectName: "list"
    property QtObject view
    property string emptyText: qsTr("Tiada Kuvero untuk dipaparkan.")
    readonly property real rowHeight: Density.dp(104)
    readonly property real gap: Density.dp(8)
    readonly property int columns: Density.columns(width / Density.scale, 380)
    clip: true
    reuseItems: true
    cellWidth: Math.floor(width / columns)
    cellHeight: rowHeight + gap
    // A covered screen that stays alive keeps only the rows on show.
    cacheBuffer: visible ? Density.dp(520) : 0
    topMargin: gap
    boundsBehavior: Flickable.StopAtBounds
    ScrollHint { flickable: list }
    Accessible.role: Accessible.List
    Accessible.name: qsTr("Senarai Kuvero")
    // One Tab stop: the arrow keys move along the rows, Return opens one.
    activeFocusOnTab: true
    keyNavigationEnabled: true

    // A covered screen may hand the list no rows until it is on top again;
    // back with the same list, it shows the rows where the user left them.
    property var shownList: null
    property real shownY: 0
    property real restoreY: NaN
    // (A model being taken away still names itself, with no rows left.)
    onContentYChanged: if (model && model === shownList && count > 0 && isNaN(restoreY)) shownY = contentY
    onModelChanged: {
        if (!model)
            return
        if (model === shownList) {
            restoreY = shownY
            Qt.callLater(list.restoreScroll)
        } else {
            shownList = model
            shownY = contentY
        }
    }
    function restoreScroll() {
        if (isNaN(restoreY))
            return
        forceLayout()
        contentY = restoreY
        restoreY = NaN
    }

    KuveroListSkin {
        parent: list
        anchors.fill: parent
        z: -1
        fillColor: "#80FFFDF8"
    }

    delegate: KuveroListItemRenderer {
        width: list.cellWidth
        height: list.rowHeight
    }
    footer: Item {
        width: list.width
        // Down to the bottom edge while the rows leave room.
        height: Math.max(Density.dp(24), list.height - list.topMargin
                         - Math.ceil(list.count / list.columns) * list.cellHeight)
        Text {
            objectName: "emptyText"
            textFormat: Text.PlainText
            anchors.centerIn: parent
            width: parent.width - Density.dp(32)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            visible: list.count === 0 && !(list.view && list.view.busyVisible) && !(list.model && list.model.awaiting)
            text: list.emptyText
            color: "#75604F"
            font.pixelSize: Density.dp(15)
        }
        // A tap below the rows, not a control of its own.
        TapHandler {
            objectName: "blankTap"
            onTapped: if (list.view) list.view.list_clickHandler(-1)
        }
    }
}
