#pragma once

#include "components/TextInputHint.h"
#include "shell/View.h"

class RecipeSearch;
class ServiceRequest;

// The bottom of the stack: the logo, the search by name, the latest and
// all-recipes buttons and the sign-in button, whose label follows the saved
// login on every showing.
class NewHomeView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(NewHomeViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(TextInputHint *searchTI READ searchTI CONSTANT)
    Q_PROPERTY(QString btLoginLabel READ btLoginLabel NOTIFY btLoginLabelChanged)

public:
    explicit NewHomeView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("home"); }

    TextInputHint *searchTI() const { return m_searchTI; }
    QString btLoginLabel() const { return m_btLoginLabel; }
    ServiceRequest *searchRequest() const;

    void creationComplete() override;
    void viewActivate() override;

    // Key code 13 (Enter) starts a search; other keys only edit the text.
    Q_INVOKABLE void searchTI_keyDownHandler(int keyCode);
    Q_INVOKABLE void btLogin_clickHandler();
    Q_INVOKABLE void latestKuveroButton_clickHandler();
    Q_INVOKABLE void allKuveroButton_clickHandler();

    static QString signedOutLabel() { return tr("Masuk / Daftar"); }
    static QString signedInLabel() { return tr("Saya Kuvero"); }

signals:
    void btLoginLabelChanged();
    // The layout takes the keyboard focus off the search field.
    void searchFocusReleased();

private:
    void restoreSavedLogin();
    void setBtLoginLabel(const QString &label);

    TextInputHint *m_searchTI;
    RecipeSearch *m_search;
    QString m_btLoginLabel;
};
