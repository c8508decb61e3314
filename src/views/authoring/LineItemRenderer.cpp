/*
 * Presents one recipe line as a list row, with its text, sending state, border and the delete flag
 * it shares with other rows. setData chooses the line and subscribes to it; a change of its text
 * or sending state, or its destruction, is passed on as dataChanged. The texts are not cached but
 * worked out from the line at each read, so that signal is all QML needs to refresh them.
 */
#include "views/authoring/LineItemRenderer.h"

#include <QMetaProperty>

#include "vo/LineVO.h"

void RowDeleteFlag::setValue(bool value)
{
    if (m_value == value)
        return;
    m_value = value;
    emit changed();
}

LineItemRenderer::LineItemRenderer(RowDeleteFlag &flag, const char *field, QObject *parent)
    : QObject(parent)
    , m_flag(flag)
    , m_field(field)
{
    connect(&m_flag, &RowDeleteFlag::changed, this, &LineItemRenderer::isDeleteChanged);
}

void LineItemRenderer::setData(const QVariant &data)
{
    // Without this, a line the row showed earlier would go on triggering dataChanged here.
    if (m_item)
        disconnect(m_item, nullptr, this, nullptr);
    m_data = data;
    m_item = data.value<QObject *>();
    if (m_item) {
        // The row follows its line when the line's text changes.
        const QMetaObject *meta = m_item->metaObject();
        const int index = meta->indexOfProperty(m_field);
        if (index >= 0 && meta->property(index).hasNotifySignal()) {
            const QMetaMethod changed = meta->property(index).notifySignal();
            // The line's signal is known only at run time, so both ends are QMetaMethods. The
            // signature must match the declared signal exactly, or the lookup gives -1 and nothing
            // is connected.
            const QMetaMethod ours = metaObject()->method(metaObject()->indexOfSignal("dataChanged()"));
            connect(m_item, changed, this, ours);
        }
        connect(m_item, &QObject::destroyed, this, &LineItemRenderer::dataChanged);
        if (auto *line = qobject_cast<LineVO *>(m_item))
            connect(line, &LineVO::sendStateChanged, this, &LineItemRenderer::dataChanged);
    }
    emit dataChanged();
}

bool LineItemRenderer::hasItem() const
{
    // A variant does not notice that its object was destroyed, but the QPointer does. Plain data
    // counts when it is valid and not null.
    if (m_data.value<QObject *>())
        return !m_item.isNull();
    return m_data.isValid() && !m_data.isNull();
}

QString LineItemRenderer::labelText() const
{
    if (!hasItem())
        return QString();
    if (m_item)
        return m_item->property(m_field).toString();
    return m_data.toString();
}

void LineItemRenderer::setState(const QString &state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit currentStateChanged();
}

void LineItemRenderer::setBorder(const QColor &color, qreal alpha)
{
    // Adding 1 lets qFuzzyCompare handle an alpha of 0.
    if (m_borderColor == color && qFuzzyCompare(m_borderAlpha + 1, alpha + 1))
        return;
    m_borderColor = color;
    m_borderAlpha = alpha;
    emit borderChanged();
}

void LineItemRenderer::content_clickHandler()
{
    setState(QStringLiteral("selected"));
    setBorder(QColor(QStringLiteral("#1589FF")), 1);
}

void LineItemRenderer::content_focusOutHandler()
{
    setState(QStringLiteral("normal"));
    setBorder(QColor(QStringLiteral("#FFFFFF")), 0);
}

void LineItemRenderer::crossImage_clickHandler()
{
    m_flag.setValue(true);
}

void LineItemRenderer::setHovered(bool hovered)
{
    // A selected row ignores the pointer until it loses the focus.
    if (m_state == QLatin1String("selected"))
        return;
    setState(hovered ? QStringLiteral("hovered") : QStringLiteral("normal"));
}

QString LineItemRenderer::sendState() const
{
    auto *line = qobject_cast<LineVO *>(m_item.data());
    return line ? line->sendState() : QString();
}

QString LineItemRenderer::statusText() const
{
    auto *line = qobject_cast<LineVO *>(m_item.data());
    if (!line)
        return QString();
    switch (line->send()) {
    case LineVO::Send::Stored: break;
    case LineVO::Send::Sending:
    case LineVO::Send::Checking: return tr("Menghantar...");
    case LineVO::Send::Failed: return tr("Tidak terhantar. Ketik untuk hantar semula.");
    case LineVO::Send::Refused: {
        const QString note = line->sendNote();
        // A note "Too long" gets a full stop and a space before the hint, while "Too long!" gets
        // only the space.
        const bool ended = note.endsWith(QLatin1Char('.')) || note.endsWith(QLatin1Char('!'));
        return note + (ended ? QStringLiteral(" ") : QStringLiteral(". ")) + tr("Ketik untuk mengubahnya.");
    }
    }
    return QString();
}
