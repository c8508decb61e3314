#pragma once

#include "shell/View.h"

// One glossary entry in full: the entry of glossaryList at glossaryListIndex.
// Everything shown is already in the record; nothing is requested. An index
// outside the list shows an empty entry.
class GlossaryDetailView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlossaryDetailViewLogic)
    QML_UNCREATABLE("made by the view stack")
    // The picture's full address (empty when there is none).
    Q_PROPERTY(QString glossaryDetailImage READ glossaryDetailImage NOTIFY entryChanged)
    Q_PROPERTY(QString glossaryTitleLabel READ glossaryTitleLabel NOTIFY entryChanged)
    Q_PROPERTY(QString userName READ userName NOTIFY entryChanged)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY entryChanged)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY entryChanged)
    Q_PROPERTY(bool hasEntry READ hasEntry NOTIFY entryChanged)

public:
    explicit GlossaryDetailView(QObject *parent = nullptr);

    void creationComplete() override;

    QString glossaryDetailImage() const { return m_glossaryDetailImage; }
    QString glossaryTitleLabel() const { return m_glossaryTitleLabel; }
    QString userName() const { return m_userName; }
    QString dateLabel() const { return m_dateLabel; }
    QString descriptionText() const { return m_descriptionText; }
    bool hasEntry() const { return m_hasEntry; }

    Q_INVOKABLE void glossaryDetailPageBackButton_clickHandler();

    // The entry's date as the screen shows it: the one reader of the
    // service's dates (ServiceDate).
    static QString dateDisplay(const QString &createdOn);

signals:
    void entryChanged();

private:
    QString m_glossaryDetailImage;
    QString m_glossaryTitleLabel;
    QString m_userName;
    QString m_dateLabel;
    QString m_descriptionText;
    bool m_hasEntry = false;
};
