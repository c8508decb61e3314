#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"

// The base of every screen: the state object, the stack it lives on, the data
// object it was pushed with, its busy spinner and the bottom bar.
//
// Hooks: creationComplete() runs once per instance, right after the push (or
// after it is made anew on being uncovered); viewActivate() runs each time the
// screen becomes the top screen, the first time included.
class View : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("screens are made by the view stack")
    Q_PROPERTY(KuveroModelLocator *kuveroModelLocator READ locator CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
    Q_PROPERTY(QVariant data READ data CONSTANT)
    Q_PROPERTY(bool busyVisible READ busyVisible NOTIFY busyVisibleChanged)
    // The bottom bar's highlighted button: "home", "categories", "glossary", "faq" or "".
    Q_PROPERTY(QString section READ section CONSTANT)

public:
    explicit View(QObject *parent = nullptr);

    KuveroModelLocator *locator() const { return kuveroModelLocator; }
    ViewStack *viewStack() const { return m_viewStack; }
    QString kind() const { return m_kind; }
    QVariant data() const { return m_data; }
    bool busyVisible() const { return m_busyVisible; }
    virtual QString section() const { return QString(); }

    // Called by the stack before creationComplete().
    void attach(ViewStack *stack, const QString &kind, const QVariant &data);

    virtual void creationComplete() {}
    virtual void viewActivate() {}

    // This screen's own navigation: does nothing once the screen is no longer
    // on top (a second tap, or a reply that arrives after the user moved on).
    bool push(const QString &kind, const QVariant &data = {},
              ViewStack::Transition transition = ViewStack::NoTransition);
    bool pop(ViewStack::Transition transition = ViewStack::NoTransition);
    void popToFirst();
    bool isOnTop() const { return m_viewStack && m_viewStack->activeView() == this; }

    // Bottom bar.
    Q_INVOKABLE void homeButton_clickHandler();
    Q_INVOKABLE void categoriesButton_clickHandler();
    Q_INVOKABLE void glossaryButton_clickHandler();
    Q_INVOKABLE void faqButton_clickHandler();

    // A tap on a recipe list: runs `open` unless an author link inside the row
    // took this very tap first (pushViewCheck); clears the flag either way.
    template<typename F>
    void listTap(F open)
    {
        if (!kuveroModelLocator->pushViewCheck())
            open();
        kuveroModelLocator->setPushViewCheck(false);
    }

    // The busy spinner (ViewFrame draws it): showBusy() places it centred on
    // the screen (offsets 0), on top of the content, 100 x 100, red, and makes
    // it visible; hideBusy() makes it invisible and leaves it in place. It
    // never blocks input: buttons and lists stay usable while it turns.
    void showBusy();
    void hideBusy();

signals:
    void busyVisibleChanged();

protected:
    KuveroModelLocator *const kuveroModelLocator;

private:
    ViewStack *m_viewStack = nullptr;
    QString m_kind;
    QVariant m_data;
    bool m_busyVisible = false;
};
