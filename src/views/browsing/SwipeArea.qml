import QtQuick
import MyKuvero

// A horizontal swipe across the item it is declared in: on release, a
// horizontal travel past the threshold that clearly exceeds the vertical
// one. Vertical flicks keep scrolling the lists inside.
DragHandler {
    id: swipe
    signal swipedLeft()   // from right to left
    signal swipedRight()  // from left to right
    property real threshold: Density.dp(60)
    property real travelX: 0
    property real travelY: 0
    target: null
    yAxis.enabled: false
    onCentroidChanged: {
        if (!active)
            return
        travelX = centroid.position.x - centroid.pressPosition.x
        travelY = centroid.position.y - centroid.pressPosition.y
    }
    onActiveChanged: {
        if (active) {
            travelX = 0
            travelY = 0
            return
        }
        if (Math.abs(travelX) >= threshold && Math.abs(travelX) > 2 * Math.abs(travelY)) {
            if (travelX < 0)
                swipedLeft()
            else
                swipedRight()
        }
    }
}
