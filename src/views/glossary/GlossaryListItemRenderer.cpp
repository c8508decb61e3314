/*
 * Turns the record handed to a list row into the strings and visibility flag its QML binds to,
 * refreshed together through one dataChanged signal.
 */
#include "views/glossary/GlossaryListItemRenderer.h"

#include "common/MyKuveroUrlConstant.h"
#include "shell/ViewStack.h"
#include "vo/GlossaryVO.h"

GlossaryListItemRenderer::GlossaryListItemRenderer(QObject *parent)
    : QObject(parent)
{
}

void GlossaryListItemRenderer::setData(const QVariant &data)
{
    if (!m_viewStack)
        m_viewStack = ViewStack::application();
    m_data = data;
    // Anything but a GlossaryVO, a null or invalid variant included, casts to nullptr and takes
    // the clearing branch, so a row given new data keeps no text of its former entry.
    const auto *entry = qobject_cast<GlossaryVO *>(data.value<QObject *>());
    if (entry) {
        m_imgGlossary = entry->pictureUrl().isEmpty() ? QString() : MyKuveroUrlConstant::URL() + entry->pictureUrl();
        m_lbGlossaryName = entry->glossaryTitle();
        m_lbGlossaryDiscrip = entry->glossaryDescription();
        m_lbGlossaryAuthor = entry->userName();
    } else {
        m_imgGlossary.clear();
        m_lbGlossaryName.clear();
        m_lbGlossaryDiscrip.clear();
        m_lbGlossaryAuthor.clear();
    }
    m_controlsVisible = entry != nullptr;
    emit dataChanged();
}
