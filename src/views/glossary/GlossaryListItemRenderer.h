#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class ViewStack;

// One glossary entry row: picture, term, description and author. Given no
// entry it empties its controls and hides them. A tap on the row has no
// action of its own; the list's selection opens the entry.
class GlossaryListItemRenderer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlossaryListItemRendererLogic)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    // The picture's full address (empty when the entry has no picture).
    Q_PROPERTY(QString imgGlossary READ imgGlossary NOTIFY dataChanged)
    Q_PROPERTY(QString lbGlossaryName READ lbGlossaryName NOTIFY dataChanged)
    Q_PROPERTY(QString lbGlossaryDiscrip READ lbGlossaryDiscrip NOTIFY dataChanged)
    Q_PROPERTY(QString lbGlossaryAuthor READ lbGlossaryAuthor NOTIFY dataChanged)
    Q_PROPERTY(bool controlsVisible READ controlsVisible NOTIFY dataChanged)

public:
    explicit GlossaryListItemRenderer(QObject *parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    QString imgGlossary() const { return m_imgGlossary; }
    QString lbGlossaryName() const { return m_lbGlossaryName; }
    QString lbGlossaryDiscrip() const { return m_lbGlossaryDiscrip; }
    QString lbGlossaryAuthor() const { return m_lbGlossaryAuthor; }
    bool controlsVisible() const { return m_controlsVisible; }
    ViewStack *viewStack() const { return m_viewStack; }

signals:
    void dataChanged();

private:
    QPointer<ViewStack> m_viewStack;
    QVariant m_data;
    QString m_imgGlossary;
    QString m_lbGlossaryName;
    QString m_lbGlossaryDiscrip;
    QString m_lbGlossaryAuthor;
    bool m_controlsVisible = false;
};
