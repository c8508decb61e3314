/*
 * Keeps a recipe row in step with its record. setData moves the signal connections from the old
 * record to the new one, and refresh copies the record's texts into members that the getters
 * return. A change to one of the followed fields, or the end of the record, runs refresh again.
 */
#include "views/browsing/KuveroListItemRenderer.h"

#include "common/MyKuveroUrlConstant.h"
#include "model/KuveroModelLocator.h"
#include "shell/ViewStack.h"
#include "views/browsing/AuthorLink.h"
#include "vo/KuveroesVO.h"

KuveroListItemRenderer::KuveroListItemRenderer(QObject *parent)
    : QObject(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
{
}

void KuveroListItemRenderer::setData(const QVariant &data)
{
    if (!m_viewStack)
        m_viewStack = ViewStack::application();
    // A reused row must let go of its former record first; otherwise changes to that one would
    // still trigger refresh here, and connections would pile up with each reuse.
    for (const QMetaObject::Connection &connection : std::as_const(m_followed))
        disconnect(connection);
    m_followed.clear();
    m_data = data;
    m_record = qobject_cast<KuveroesVO *>(data.value<QObject *>());
    if (m_record) {
        const auto follow = [this](auto signal) {
            m_followed.append(connect(m_record.data(), signal, this, &KuveroListItemRenderer::refresh));
        };
        follow(&KuveroesVO::imageURLChanged);
        follow(&KuveroesVO::kuveroNameChanged);
        follow(&KuveroesVO::kuveroDescriptionChanged);
        follow(&KuveroesVO::userNameChanged);
        // Never read a record that is being destroyed.
        m_followed.append(connect(m_record.data(), &QObject::destroyed, this, [this] {
            // With no record, refresh takes its clearing branch and shown() turns false, so the
            // row goes blank.
            m_record = nullptr;
            refresh();
        }));
    }
    refresh();
    emit dataChanged();
}

void KuveroListItemRenderer::refresh()
{
    if (m_record) {
        m_imagePath = m_record->imageURL();
        m_lbKuveroName = m_record->kuveroName();
        m_lbKuveroDiscrip = m_record->kuveroDescription();
        m_lbKuveroAuthor = m_record->userName();
    } else {
        m_imagePath.clear();
        m_lbKuveroName.clear();
        m_lbKuveroDiscrip.clear();
        m_lbKuveroAuthor.clear();
    }
    emit contentChanged();
}

QString KuveroListItemRenderer::imgKuveroSource() const
{
    // Without a path the result is empty rather than the bare base URL, which names no picture.
    return m_imagePath.isEmpty() ? QString() : MyKuveroUrlConstant::URL() + m_imagePath;
}

void KuveroListItemRenderer::lbKuveroAuthor_clickHandler()
{
    AuthorLink::open(kuveroModelLocator, m_viewStack, m_lbKuveroAuthor);
}
