#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// A class-wide flag shared by every row of one renderer class, in every list.
class RowDeleteFlag : public QObject
{
    Q_OBJECT
public:
    bool value() const { return m_value; }
    void setValue(bool value);
signals:
    void changed();
private:
    bool m_value = false;
};

// One line of a recipe (an ingredient or an instruction) in an editable list:
// its text in a bordered box and a delete cross. A tap on the cross sets the
// class-wide isDelete flag; the owning screen reads it in its list's tap
// handler to tell a delete from a plain tap, and clears it once it has acted.
class LineItemRenderer : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QVariant data READ data WRITE setData NOTIFY dataChanged)
    Q_PROPERTY(QString labelText READ labelText NOTIFY dataChanged)
    Q_PROPERTY(bool labelVisible READ labelVisible NOTIFY dataChanged)
    Q_PROPERTY(QString currentState READ currentState NOTIFY currentStateChanged)
    Q_PROPERTY(QColor borderColor READ borderColor NOTIFY borderChanged)
    Q_PROPERTY(qreal borderAlpha READ borderAlpha NOTIFY borderChanged)
    Q_PROPERTY(bool isDelete READ deleteFlag WRITE setDeleteFlag NOTIFY isDeleteChanged)
    // Where the line stands with the service ("", "sending", "failed",
    // "refused") and what the row says of it.
    Q_PROPERTY(QString sendState READ sendState NOTIFY dataChanged)
    Q_PROPERTY(QString statusText READ statusText NOTIFY dataChanged)

public:
    QVariant data() const { return m_data; }
    void setData(const QVariant &data);
    QString labelText() const;
    bool labelVisible() const { return hasItem(); }
    QString sendState() const;
    QString statusText() const;

    // "normal", "hovered" or "selected"; they change nothing on screen.
    QString currentState() const { return m_state; }
    QColor borderColor() const { return m_borderColor; }
    qreal borderAlpha() const { return m_borderAlpha; }

    bool deleteFlag() const { return m_flag.value(); }
    void setDeleteFlag(bool value) { m_flag.setValue(value); }

    Q_INVOKABLE void content_clickHandler();
    Q_INVOKABLE void content_focusOutHandler();
    Q_INVOKABLE void crossImage_clickHandler();
    Q_INVOKABLE void setHovered(bool hovered);

signals:
    void dataChanged();
    void currentStateChanged();
    void borderChanged();
    void isDeleteChanged();

protected:
    LineItemRenderer(RowDeleteFlag &flag, const char *field, QObject *parent);

private:
    bool hasItem() const;
    void setState(const QString &state);
    void setBorder(const QColor &color, qreal alpha);

    RowDeleteFlag &m_flag;
    const char *m_field;
    QVariant m_data;
    QPointer<QObject> m_item;
    QString m_state = QStringLiteral("normal");
    QColor m_borderColor = QColor(QStringLiteral("#FFFFFF"));
    qreal m_borderAlpha = 0;
};
