#pragma once

#include "service/ServiceRequest.h"
#include "shell/View.h"

// The glossary, one page at a time. The page on show lives in the state
// object (glossaryPageNumber, glossaryList), so a new instance shows the page
// last loaded without asking again. The paging buttons refill the list in
// place; the page-strip cells (GlossaryPaginationItemRenderer) push or pop.
class GlossaryView : public View
{
    Q_OBJECT
    QML_NAMED_ELEMENT(GlossaryViewLogic)
    QML_UNCREATABLE("made by the view stack")
    Q_PROPERTY(QString pageIndexlabel READ pageIndexlabel NOTIFY pageChanged)
    // The buttons' tests, for their enabled look: first/previous, next/last.
    Q_PROPERTY(bool canPageBack READ canPageBack NOTIFY pageChanged)
    Q_PROPERTY(bool canPageForward READ canPageForward NOTIFY pageChanged)
    // The selected entry row; -1 while none is.
    Q_PROPERTY(int selectedIndex READ selectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)

public:
    enum class Swipe { None, Left, Right };

    explicit GlossaryView(QObject *parent = nullptr);
    QString section() const override { return QStringLiteral("glossary"); }

    QString pageIndexlabel() const;
    bool canPageBack() const;
    bool canPageForward() const;
    int selectedIndex() const { return m_selectedIndex; }
    void setSelectedIndex(int index);

    Q_INVOKABLE void first_clickHandler();
    Q_INVOKABLE void bk_clickHandler();
    Q_INVOKABLE void nxt_clickHandler();
    Q_INVOKABLE void last_clickHandler();
    Q_INVOKABLE void glossaryPageBackButton_clickHandler();

    // A finished horizontal drag over the list, in 160-dpi units: a swipe
    // left shows the next page, a swipe right the previous one, each only
    // where its button would act.
    Q_INVOKABLE void swipe_handler(qreal dx, qreal dy);
    static Swipe classifySwipe(qreal dx, qreal dy);
    static constexpr qreal kSwipeMinTravel = 60;

    void glossaryDisplayList_changeHandler();
    void serviceCall();

    ServiceRequest *const getNextGlossaries;

signals:
    void pageChanged();
    void selectedIndexChanged();

private:
    void stepBack();    // previous page, emptying the list at once
    void stepForward(); // next page, emptying the list at once
    void getNextGlossaries_resultHandler(const Reply &reply);
    void getNextGlossaries_faultHandler();

    int m_selectedIndex = -1;
};
