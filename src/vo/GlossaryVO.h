/*
 * Holds one glossary entry as plain values that QML can bind to. Logic code creates it with a
 * parent or keeps ownership itself, then fills it through the setters. Each property has its own
 * signal, so a change to one field refreshes only the bindings that read that field.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// One glossary entry.
class GlossaryVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(int glossaryId READ glossaryId WRITE setGlossaryId NOTIFY glossaryIdChanged)
    Q_PROPERTY(QString glossaryTitle READ glossaryTitle WRITE setGlossaryTitle NOTIFY glossaryTitleChanged)
    Q_PROPERTY(QString glossaryDescription READ glossaryDescription WRITE setGlossaryDescription NOTIFY glossaryDescriptionChanged)
    Q_PROPERTY(QString userName READ userName WRITE setUserName NOTIFY userNameChanged)
    Q_PROPERTY(QString createdOn READ createdOn WRITE setCreatedOn NOTIFY createdOnChanged)
    Q_PROPERTY(QString pictureUrl READ pictureUrl WRITE setPictureUrl NOTIFY pictureUrlChanged)

public:
    // Starts with id 0 and null texts; the fields are filled afterwards, one setter at a time.
    explicit GlossaryVO(QObject *parent = nullptr);
    int glossaryId() const { return m_glossaryId; }
    void setGlossaryId(int value);
    QString glossaryTitle() const { return m_glossaryTitle; }
    void setGlossaryTitle(const QString & value);
    QString glossaryDescription() const { return m_glossaryDescription; }
    void setGlossaryDescription(const QString & value);
    QString userName() const { return m_userName; }
    void setUserName(const QString & value);
    // Kept as text just as it was set; nothing here parses or checks the date.
    QString createdOn() const { return m_createdOn; }
    void setCreatedOn(const QString & value);
    QString pictureUrl() const { return m_pictureUrl; }
    void setPictureUrl(const QString & value);

signals:
    // Each is emitted by its own setter only, after the new value is stored.
    void glossaryIdChanged();
    void glossaryTitleChanged();
    void glossaryDescriptionChanged();
    void userNameChanged();
    void createdOnChanged();
    void pictureUrlChanged();

private:
    // 0 until an id is set, so setting 0 on a new entry sends no signal.
    int m_glossaryId = 0;
    QString m_glossaryTitle;
    QString m_glossaryDescription;
    QString m_userName;
    QString m_createdOn;
    QString m_pictureUrl;
};
