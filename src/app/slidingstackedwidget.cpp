/*
 * Slides between the pages of a QStackedWidget. The public slots turn a next, previous or index
 * request into a target page and a direction. slideInWidget places that page one frame away and
 * runs two position animations in parallel that move both pages by the same offset.
 * animationDoneSlot then makes the target current and puts the old page back. m_active blocks a
 * new slide until the finish slot runs, so requests made during a slide are dropped, not queued.
 */
#include "app/slidingstackedwidget.h"

#include <QDebug>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

SlidingStackedWidget::SlidingStackedWidget(QWidget *parent) : QStackedWidget(parent)
{
    if (!parent)
        qDebug() << "ATTENTION: untested mainwindow case !";
}

SlidingStackedWidget::~SlidingStackedWidget()
{
    // The group is our child; stop it first so its finished() cannot reach a half-destroyed stack.
    if (m_group) {
        m_group->disconnect(this);
        m_group->stop();
    }
}

void SlidingStackedWidget::setSpeed(int speed)
{
    m_speed = speed;
}

void SlidingStackedWidget::setAnimation(QEasingCurve::Type animationtype)
{
    m_animationType = animationtype;
}

void SlidingStackedWidget::setVerticalMode(bool vertical)
{
    m_vertical = vertical;
}

void SlidingStackedWidget::setWrap(bool wrap)
{
    m_wrap = wrap;
}

void SlidingStackedWidget::slideInNext()
{
    if (!m_wrap && currentIndex() >= count() - 1)
        return;
    slideInIdx(currentIndex() + 1, SlideAutomatic);
}

void SlidingStackedWidget::slideInPrev()
{
    if (!m_wrap && currentIndex() <= 0)
        return;
    slideInIdx(currentIndex() - 1, SlideAutomatic);
}

void SlidingStackedWidget::slideInIdx(int idx, t_direction direction)
{
    const int n = count();
    // An empty stack has nowhere to slide to (and nothing to take a modulo of).
    if (n == 0)
        return;
    if (idx >= n) {
        // With 3 pages, slideInNext from page 2 asks for 3, which becomes 0 and still slides as a
        // forward move rather than back across the pages.
        idx = idx % n;
        direction = m_vertical ? SlideTopToBottom : SlideRightToLeft;
    } else if (idx < 0) {
        // Wrap any negative index into range, not only -1.
        idx = ((idx % n) + n) % n;
        // With 3 pages, -1 gives ((-1 % 3) + 3) % 3 = 2, reached with a backward slide.
        direction = m_vertical ? SlideBottomToTop : SlideLeftToRight;
    }
    slideInWidget(widget(idx), direction);
}

void SlidingStackedWidget::slideInWidget(QWidget *page, t_direction direction)
{
    if (m_active || !page)
        return;
    m_active = true;

    const int now = currentIndex();
    const int next = indexOf(page);
    QWidget *nowPage = currentWidget();
    // Sliding to the page already shown, to a widget not in this stack, or with no current page
    // does nothing; m_active is cleared so later slides still run.
    if (now == next || next < 0 || !nowPage) {
        m_active = false;
        return;
    }

    if (direction == SlideAutomatic) {
        if (now < next)
            direction = m_vertical ? SlideTopToBottom : SlideRightToLeft;
        else
            direction = m_vertical ? SlideBottomToTop : SlideLeftToRight;
    }

    // The incoming page is sized to the frame and placed one full frame away on the side it enters
    // from. With a 400-wide frame sliding right to left, the offset is (-400, 0), so the new page
    // starts at x=400 and both pages move 400 to the left.
    const int w = frameRect().width();
    const int h = frameRect().height();
    page->setGeometry(0, 0, w, h);

    int dx = 0;
    int dy = 0;
    switch (direction) {
    case SlideLeftToRight:
        dx = w;
        break;
    case SlideRightToLeft:
        dx = -w;
        break;
    case SlideTopToBottom:
        dy = h;
        break;
    case SlideBottomToTop:
        dy = -h;
        break;
    case SlideAutomatic:
        break;
    }
    const QPoint offset(dx, dy);

    const QPoint pnext = page->pos();
    const QPoint pnow = nowPage->pos();
    // The outgoing page's start position is kept so animationDoneSlot can move it back after it
    // has slid off the frame.
    m_savedPosition = pnow;

    page->move(pnext - offset);
    page->show();
    page->raise();

    // No parent is given here because the group takes ownership of each animation when it is
    // added.
    auto *animNow = new QPropertyAnimation(nowPage, "pos");
    animNow->setDuration(m_speed);
    animNow->setEasingCurve(m_animationType);
    animNow->setStartValue(pnow);
    animNow->setEndValue(pnow + offset);

    auto *animNext = new QPropertyAnimation(page, "pos");
    animNext->setDuration(m_speed);
    animNext->setEasingCurve(m_animationType);
    animNext->setStartValue(pnext - offset);
    animNext->setEndValue(pnext);

    auto *group = new QParallelAnimationGroup(this);
    group->addAnimation(animNow);
    group->addAnimation(animNext);
    connect(group, &QParallelAnimationGroup::finished, this, &SlidingStackedWidget::animationDoneSlot);

    m_now = now;
    m_next = next;
    m_nowPage = nowPage;
    m_nextPage = page;
    m_group = group;
    // The group and its animations are not used again once the slide ends.
    group->start(QAbstractAnimation::DeleteWhenStopped);
}

void SlidingStackedWidget::animationDoneSlot()
{
    // Pages may have been removed or deleted while sliding; follow the page, not its former index.
    if (m_nextPage && indexOf(m_nextPage) >= 0)
        setCurrentWidget(m_nextPage);
    if (m_nowPage) {
        if (m_nowPage != currentWidget())
            m_nowPage->hide();
        // The page is moved back even while hidden, so it sits in place when it is shown again.
        m_nowPage->move(m_savedPosition);
    }
    m_active = false;
    emit animationFinished();
}
