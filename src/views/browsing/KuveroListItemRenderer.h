#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class KuveroModelLocator;
class KuveroesVO;
class ViewStack;

// The recipe row every recipe list uses: picture, name, description and
// the author's name, which is a link to that author's recipes. The row
// follows later changes to its record (an edit renames it in place).
class KuveroListItemRenderer : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(KuveroListItemRendererLogic)
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString imgKuveroSource READ imgKuveroSource NOTIFY contentChanged)
    Q_PROPERTY(QString lbKuveroName READ lbKuveroName NOTIFY contentChanged)
    Q_PROPERTY(QString lbKuveroDiscrip READ lbKuveroDiscrip NOTIFY contentChanged)
    Q_PROPERTY(QString lbKuveroAuthor READ lbKuveroAuthor NOTIFY contentChanged)
    // The picture and the three labels are visible while the row has a record.
    Q_PROPERTY(bool shown READ shown NOTIFY contentChanged)

public:
    explicit KuveroListItemRenderer(QObject *parent = nullptr);

    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    KuveroesVO *record() const { return m_record; }

    QString imgKuveroSource() const;
    QString lbKuveroName() const { return m_lbKuveroName; }
    QString lbKuveroDiscrip() const { return m_lbKuveroDiscrip; }
    QString lbKuveroAuthor() const { return m_lbKuveroAuthor; }
    bool shown() const { return m_record != nullptr; }
    ViewStack *viewStack() const { return m_viewStack; }

    // The author link; the list's own tap handling runs right after it.
    Q_INVOKABLE void lbKuveroAuthor_clickHandler();

signals:
    void dataChanged();
    void contentChanged();

private:
    void refresh();

    KuveroModelLocator *const kuveroModelLocator;
    QPointer<ViewStack> m_viewStack;
    QVariant m_data;
    QPointer<KuveroesVO> m_record;
    QList<QMetaObject::Connection> m_followed;
    QString m_imagePath;
    QString m_lbKuveroName;
    QString m_lbKuveroDiscrip;
    QString m_lbKuveroAuthor;
};
