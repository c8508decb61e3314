#pragma once

#include "shell/View.h"

class ServiceRequest;
class Reply;

// The signed-in user's own page: the greeting, the user's recipes (fetched
// anew each time the screen is built), recipe creation and sign-out.
class LoginUserView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(LoginUserViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(QString userLoginLabel READ userLoginLabel NOTIFY userLoginLabelChanged)

public:
    explicit LoginUserView(QObject *parent = nullptr);

    QString userLoginLabel() const { return m_userLoginLabel; }

    void creationComplete() override;

    Q_INVOKABLE void userRecipes_clickHandler(int index);
    // The shared recipe list reports its taps here (-1: below the last row).
    Q_INVOKABLE void list_clickHandler(int index);
    Q_INVOKABLE void createRecipeButton_clickHandler();
    Q_INVOKABLE void logoutButton_clickHandler();

    // Where the social network sends the browser once its sign-out is done.
    static QString signOutRedirect();

signals:
    void userLoginLabelChanged();

private:
    void getUserRecipesService_resultHandler(const Reply &reply);
    void getUserRecipesService_faultHandler();

    QString m_userLoginLabel;
    ServiceRequest *getUserRecipesService;
};
