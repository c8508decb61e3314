#pragma once

#include "components/AlertPopUp.h"
#include "service/ServiceRequest.h"

class KuveroModelLocator;

// The confirmation before a signed-in user's recipe is deleted. It sends the
// delete itself and stays open while the request runs.
class AlertWithButton : public AlertPopUp
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AlertWithButtonLogic)
    QML_UNCREATABLE("opened by the own-recipe screen")

public:
    explicit AlertWithButton(QObject *parent = nullptr);

    void show();
    void center();
    Q_INVOKABLE void btYes_clickHandler();
    Q_INVOKABLE void btNo_clickHandler();
    QString layout() const override { return QStringLiteral("AlertWithButton"); }

private:
    void deleteRecipeService_resultHandler(const Reply &reply);
    void deleteRecipeService_faultHandler();

    KuveroModelLocator *kuveroModelLocator;
    ServiceRequest *deleteRecipeService;
};
