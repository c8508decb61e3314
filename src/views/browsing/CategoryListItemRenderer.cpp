/*
 * Backs one category row: setData copies the name and picture out of the category, and a tap
 * stores the name as the search string and starts a RecipeSearch with it. The callbacks given to
 * that search drive this row's spinner and tell it whether the view active at the tap is still the
 * active one, so m_tappedOn has to be set before the search starts.
 */
#include "views/browsing/CategoryListItemRenderer.h"

#include "model/KuveroModelLocator.h"
#include "shell/Settle.h"
#include "shell/ViewStack.h"
#include "views/browsing/RecipeSearch.h"
#include "shell/View.h"
#include "vo/CategoryVO.h"

CategoryListItemRenderer::CategoryListItemRenderer(QObject *parent)
    : QObject(parent)
    , kuveroModelLocator(KuveroModelLocator::getInstance())
    , m_search(new RecipeSearch(
          this, [this](bool busy) { setBusy(busy); },
          [this] { return m_viewStack && m_tappedOn && m_viewStack->activeView() == m_tappedOn; }))
{
}

ServiceRequest *CategoryListItemRenderer::request() const
{
    return m_search->request();
}

void CategoryListItemRenderer::setData(const QVariant &data)
{
    if (!m_viewStack) {
        m_viewStack = ViewStack::application();
        m_search->setViewStack(m_viewStack);
    }
    m_data = data;
    // Data that holds no category gives null here, which empties both texts and makes shown()
    // false.
    const auto *category = qobject_cast<const CategoryVO *>(data.value<QObject *>());
    m_categoryName = category ? category->categoryName() : QString();
    m_imageSource = category ? category->categoryImageURL() : QString();
    // A recycled row shows another category: the spinner was the old one's.
    setBusy(false);
    emit dataChanged();
}

void CategoryListItemRenderer::clickHandler()
{
    // A second tap while this row's request is busy is dropped.
    if (Settle::busy(m_search->request()))
        return;
    if (!shown())
        return;
    m_tappedOn = m_viewStack ? m_viewStack->activeView() : nullptr;
    kuveroModelLocator->setSearchString(m_categoryName);
    m_search->start(m_categoryName);
}

void CategoryListItemRenderer::setBusy(bool busy)
{
    if (m_busyVisible == busy)
        return;
    m_busyVisible = busy;
    emit busyVisibleChanged();
}
