#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "vo/ObservableList.h"

class View;
class QQmlEngine;
Q_MOC_INCLUDE("views/View.h")
class QJSEngine;

// The one owner of the screens. A covered screen is destroyed unless its
// kind is kept alive, and made anew (creation step again, with the data it
// was pushed with) when it is uncovered. The presenter (Main.qml) draws the
// entries of this model, the open pop-ups and the sign-in web views.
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
    // driver that taps by position waits for it to end.
    Q_PROPERTY(bool transitionRunning READ transitionRunning WRITE setTransitionRunning NOTIFY transitionRunningChanged)

public:
    enum Transition { NoTransition, SlideLeft, SlideRight };
    Q_ENUM(Transition)
    enum Roles { ViewRole = Qt::UserRole + 1, SourceRole, IsTopRole, KindRole };

    // No default: QML must take the application's stack through create().
    explicit ViewStack(QObject *parent);
    ~ViewStack() override;

    // The application's single stack, which list rows and pop-ups reach.
    static ViewStack *application();
    static void setApplication(ViewStack *stack);
    static ViewStack *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE void pushView(const QString &kind, const QVariant &data = {},
                              ViewStack::Transition transition = NoTransition);
    Q_INVOKABLE void popView(ViewStack::Transition transition = NoTransition);
    Q_INVOKABLE void popToFirstView();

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

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    // Before a push or pop changes what is on top, while the outgoing screen
    // is still drawn: the presenter takes its picture to slide it out.
    void aboutToChange(ViewStack::Transition transition);
    void depthChanged();
    void activeViewChanged();
    void transitionChanged();
    void screenSizeChanged();
    void transitionRunningChanged();

private:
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
    void notifyRow(int row);

    QList<Entry> m_entries;
    ObservableList *m_popups;
    ObservableList *m_webViews;
    Transition m_transition = NoTransition;
    qreal m_screenWidth = 320;
    qreal m_screenHeight = 480;
    bool m_transitionRunning = false;
};
