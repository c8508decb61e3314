#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "vo/ObservableList.h"

class View;
class QQmlEngine;
class QQuickItem;
class QWindow;
Q_MOC_INCLUDE("shell/View.h")
Q_MOC_INCLUDE(<QWindow>)
Q_MOC_INCLUDE(<QQuickItem>)
class QJSEngine;

// The one owner of the screens. A covered screen is destroyed unless its
// kind is kept alive, and made anew (creation step again, with the data it
// was pushed with) when it is uncovered. The presenter (Main.qml) draws the
// entries of this model, the open pop-ups and the sign-in web views.
// A screen that leaves with a slide lives on until the slide has ended, so
// the presenter slides its own item out: a popped one as one more row past
// the top (not counted in depth), a covered one in its row.
class ViewStack : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(View *activeView READ activeView NOTIFY activeViewChanged)
    Q_PROPERTY(Transition transition READ transition NOTIFY transitionChanged)
    Q_PROPERTY(ObservableList *popups READ popups CONSTANT)
    Q_PROPERTY(ObservableList *webViews READ webViews CONSTANT)
    // The window in 160-dpi units; the presenter keeps it current.
    Q_PROPERTY(qreal screenWidth READ screenWidth WRITE setScreenWidth NOTIFY screenSizeChanged)
    Q_PROPERTY(qreal screenHeight READ screenHeight WRITE setScreenHeight NOTIFY screenSizeChanged)
    // True while the presenter slides one screen out and the next in; a
    // driver that taps by position waits for it to end. When it turns false
    // the screens that slid out are destroyed.
    Q_PROPERTY(bool transitionRunning READ transitionRunning WRITE setTransitionRunning NOTIFY transitionRunningChanged)
    // The open pop-ups' layer; while it holds one, the keyboard stays in it.
    Q_PROPERTY(QQuickItem *modalLayer READ modalLayer WRITE setModalLayer NOTIFY modalLayerChanged)

public:
    enum Transition { NoTransition, SlideLeft, SlideRight };
    Q_ENUM(Transition)
    enum Roles { ViewRole = Qt::UserRole + 1, SourceRole, IsTopRole, KindRole };

    // No default: QML must take the application's stack through create().
    explicit ViewStack(QObject *parent);
    ~ViewStack() override;

    // The window that draws the stack: its screens, pop-ups and web views.
    static QUrl windowLayout();
    // The application's single stack, which list rows and pop-ups reach.
    static ViewStack *application();
    static void setApplication(ViewStack *stack);
    static ViewStack *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void pushView(const QString &kind, const QVariant &data = {},
                              ViewStack::Transition transition = NoTransition);
    Q_INVOKABLE void popView(ViewStack::Transition transition = NoTransition);
    Q_INVOKABLE void popToFirstView();

    // A screen's own navigation: nothing happens unless `from` is the screen
    // on top, so a back button pops exactly its own screen and a reply that
    // reaches a screen already covered pushes nothing more.
    bool pushViewFrom(const QObject *from, const QString &kind, const QVariant &data = {},
                      ViewStack::Transition transition = NoTransition);
    bool popViewFrom(const QObject *from, ViewStack::Transition transition = NoTransition);

    // The stack owns the window's input: while a slide runs no press, key or
    // wheel reaches a screen, and the second press of a double tap never
    // reaches a screen that the first press brought on top.
    Q_INVOKABLE void guardInput(QWindow *window);

    int depth() const { return int(m_entries.size()); }
    View *activeView() const;
    View *viewAt(int index) const;
    QString kindAt(int index) const;
    QStringList kinds() const;
    Transition transition() const { return m_transition; }

    ObservableList *popups() const { return m_popups; }
    ObservableList *webViews() const { return m_webViews; }

    qreal screenWidth() const { return m_screenWidth; }
    qreal screenHeight() const { return m_screenHeight; }
    void setScreenWidth(qreal width);
    void setScreenHeight(qreal height);
    bool transitionRunning() const { return m_transitionRunning; }
    void setTransitionRunning(bool running);
    QQuickItem *modalLayer() const;
    void setModalLayer(QQuickItem *layer);

    // The model's rows: the stack, then the popped screens still sliding out.
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Before a push or pop changes what is on top: the presenter ends a
    // slide still running, so the screens that slid out go first.
    void aboutToChange(ViewStack::Transition transition);
    void depthChanged();
    void activeViewChanged();
    void transitionChanged();
    void screenSizeChanged();
    void transitionRunningChanged();
    void modalLayerChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool admitPointer(QEvent *event);
    bool admitKey(QWindow *window, QEvent *event);
    struct Entry
    {
        QString kind;
        QVariant data;
        QPointer<QObject> view;
    };
    View *makeView(Entry &entry);
    void coverTop();
    void uncoverTop();
    void setTransition(Transition transition);
    // The start of every push and pop: the presenter ends a running slide,
    // what slid out goes, then the new transition is set.
    void beginChange(Transition transition);
    void notifyRow(int row);
    // Destroys what slid out: the popped screens, the covered ones not kept alive.
    void endSlide();

    QList<Entry> m_entries;
    QList<Entry> m_leaving;       // popped, still sliding out
    QList<int> m_droppedWhenSlid; // rows covered, destroyed once slid out
    ObservableList *m_popups;
    ObservableList *m_webViews;
    Transition m_transition = NoTransition;
    qreal m_screenWidth = 320;
    qreal m_screenHeight = 480;
    bool m_transitionRunning = false;
    QPointer<QQuickItem> m_modalLayer;
    quint64 m_changeSerial = 0; // bumped by every push and pop
    // The last press let through: when it came and which stack it saw.
    quint64 m_lastPressTime = 0;
    quint64 m_lastPressSerial = 0;
    bool m_havePress = false;
    bool m_pressSwallowed = false;
};
