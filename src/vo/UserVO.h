/*
 * Declares a QObject record whose fields are exposed to QML as readable, writable and notifying
 * properties. Getters are inline and return the stored member; setters live in the .cpp and emit
 * the matching signal only on a real change. QML can name the type but not create it, so instances
 * come from C++ and may be owned through the parent passed to the constructor.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The signed-in user. `password` holds the service's digest: memory only, never shown, sent or saved.
class UserVO : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("records are made by the logic")
    Q_PROPERTY(int userId READ userId WRITE setUserId NOTIFY userIdChanged)
    Q_PROPERTY(QString userLogin READ userLogin WRITE setUserLogin NOTIFY userLoginChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    Q_PROPERTY(QString job READ job WRITE setJob NOTIFY jobChanged)
    Q_PROPERTY(QString location READ location WRITE setLocation NOTIFY locationChanged)
    Q_PROPERTY(QString birthday READ birthday WRITE setBirthday NOTIFY birthdayChanged)
    Q_PROPERTY(QString membership READ membership WRITE setMembership NOTIFY membershipChanged)
    Q_PROPERTY(QString createdOn READ createdOn WRITE setCreatedOn NOTIFY createdOnChanged)

public:
    explicit UserVO(QObject *parent = nullptr);
    // The getters return by value; for the strings that is a cheap, implicitly shared copy.
    int userId() const { return m_userId; }
    void setUserId(int value);
    QString userLogin() const { return m_userLogin; }
    void setUserLogin(const QString & value);
    QString password() const { return m_password; }
    void setPassword(const QString & value);
    QString email() const { return m_email; }
    void setEmail(const QString & value);
    QString job() const { return m_job; }
    void setJob(const QString & value);
    QString location() const { return m_location; }
    void setLocation(const QString & value);
    QString birthday() const { return m_birthday; }
    void setBirthday(const QString & value);
    QString membership() const { return m_membership; }
    void setMembership(const QString & value);
    QString createdOn() const { return m_createdOn; }
    void setCreatedOn(const QString & value);

signals:
    // The signals carry no value: a listener calls the getter, which already returns the new one.
    void userIdChanged();
    void userLoginChanged();
    void passwordChanged();
    void emailChanged();
    void jobChanged();
    void locationChanged();
    void birthdayChanged();
    void membershipChanged();
    void createdOnChanged();

private:
    // Setting 0 on a fresh record emits nothing, since the value does not change.
    int m_userId = 0;
    // The strings start out null, not merely empty, and the setters keep the two states apart.
    QString m_userLogin;
    QString m_password;
    QString m_email;
    QString m_job;
    QString m_location;
    QString m_birthday;
    QString m_membership;
    QString m_createdOn;
};
