/*
 * Setters of a plain property record. Each one compares first, stores the value and then emits its
 * change signal, so listeners that read back get the new value and a repeated assignment stays
 * silent. That silence also keeps two-way bindings from looping.
 */
#include "vo/UserVO.h"

UserVO::UserVO(QObject *parent)
    : QObject(parent)
{
}

void UserVO::setUserId(int value)
{
    if (m_userId == value)
        return;
    m_userId = value;
    emit userIdChanged();
}

void UserVO::setUserLogin(const QString & value)
{
    // Qt treats a null and an empty string as equal, so the null state is compared as well: going
    // from QString() to "" is stored and announced. The other string setters follow the same test.
    if (m_userLogin == value && m_userLogin.isNull() == value.isNull())
        return;
    m_userLogin = value;
    emit userLoginChanged();
}

void UserVO::setPassword(const QString & value)
{
    if (m_password == value && m_password.isNull() == value.isNull())
        return;
    m_password = value;
    emit passwordChanged();
}

void UserVO::setEmail(const QString & value)
{
    if (m_email == value && m_email.isNull() == value.isNull())
        return;
    m_email = value;
    emit emailChanged();
}

void UserVO::setJob(const QString & value)
{
    if (m_job == value && m_job.isNull() == value.isNull())
        return;
    m_job = value;
    emit jobChanged();
}

void UserVO::setLocation(const QString & value)
{
    if (m_location == value && m_location.isNull() == value.isNull())
        return;
    m_location = value;
    emit locationChanged();
}

void UserVO::setBirthday(const QString & value)
{
    if (m_birthday == value && m_birthday.isNull() == value.isNull())
        return;
    m_birthday = value;
    emit birthdayChanged();
}

void UserVO::setMembership(const QString & value)
{
    if (m_membership == value && m_membership.isNull() == value.isNull())
        return;
    m_membership = value;
    emit membershipChanged();
}

void UserVO::setCreatedOn(const QString & value)
{
    if (m_createdOn == value && m_createdOn.isNull() == value.isNull())
        return;
    m_createdOn = value;
    emit createdOnChanged();
}
