import QtQuick
import QtWebView
import MyKuvero

// One sign-in web view, placed at its viewport (window pixels). It hides once
// the social client has seen its sign-in end.
Item {
    id: root
    property var webView
    objectName: "facebookWebView"
    x: webView ? webView.viewport.x : 0
    y: webView ? webView.viewport.y : 0
    width: webView ? webView.viewport.width : 0
    height: webView ? webView.viewport.height : 0
    visible: webView ? webView.shown : false

    WebView {
        anchors.fill: parent
        url: root.webView ? root.webView.url : ""
        onUrlChanged: if (root.webView) root.webView.reportUrl(url)
    }
}
