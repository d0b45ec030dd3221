/*
 * Tests SlidingStackedWidget by building a shown stack of plain pages, driving one slide request
 * and checking what the widget does right away and after the slide ends. Right away, the incoming
 * page should sit on the side it enters from and be visible, while the current index stays
 * unchanged. After the slide, the index should have moved and the pages should be back at the
 * origin. Table-driven rows cover index order, wrapping at either end, out-of-range indexes,
 * vertical mode and requests that should do nothing. Further cases cover requests made during a
 * slide, speed and easing changes, the defaults, and a page deleted mid-slide.
 */
#include "app/slidingstackedwidget.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QSignalSpy>

namespace {

// The stack fills the window, so an incoming page starts one full page away, e.g. at (200, 0) when
// it enters from the right.
constexpr int kWidth = 200;
constexpr int kHeight = 100;

// A shown stack of `pages` plain pages, fast enough that slides end quickly.
struct Stack
{
    // With pages set to 0 the stack is empty and its current index is -1. A speed of 30 makes each
    // slide's animation group last 30 ms, which speedChangeAffectsOnlyLaterSlides reads back.
    // Showing the window makes the visibility checks meaningful.
    explicit Stack(int pages)
    {
        window.resize(kWidth, kHeight);
        stack = new SlidingStackedWidget(&window);
        stack->setGeometry(0, 0, kWidth, kHeight);
        stack->setSpeed(30);
        for (int i = 0; i < pages; ++i) {
            auto *page = new QWidget;
            page->setObjectName(QStringLiteral("page%1").arg(i));
            stack->addWidget(page);
        }
        window.show();
    }
    QWidget window;
    SlidingStackedWidget *stack = nullptr;
};

// Any text other than "next" or "prev" is read with toInt, so "-4" reaches slideInIdx as -4.
void act(SlidingStackedWidget *stack, const QString &action)
{
    if (action == QLatin1String("next"))
        stack->slideInNext();
    else if (action == QLatin1String("prev"))
        stack->slideInPrev();
    else
        stack->slideInIdx(action.toInt());
}

} // namespace

class TestSlidingStackedWidget : public QObject
{
    Q_OBJECT

private slots:
    void slide_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action"); // "next", "prev" or an index for slideInIdx
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("to");
        QTest::addColumn<QPoint>("enteringAt"); // where the incoming page starts: the side it enters from

        // The expected targets follow the remainder of the index by the page count: on three
        // pages, 7 goes to 1 and -4 goes to 2. A forward slide enters from the right, or from the
        // top in vertical mode.
        const QPoint fromRight(kWidth, 0), fromLeft(-kWidth, 0), fromTop(0, -kHeight), fromBottom(0, kHeight);
        QTest::newRow("forward enters from the right") << 0 << "1" << true << false << 1 << fromRight;
        QTest::newRow("2 to 0 enters from the left") << 2 << "0" << true << false << 0 << fromLeft;
        QTest::newRow("0 to 2 enters from the right") << 0 << "2" << true << false << 2 << fromRight;
        QTest::newRow("next on the last page wraps") << 2 << "next" << true << false << 0 << fromRight;
        QTest::newRow("prev on page 0 wraps") << 0 << "prev" << true << false << 2 << fromLeft;
        // The wrap setting does not stop an index of count or -1 from wrapping, as this row and
        // the next one expect.
        QTest::newRow("index count wraps even without wrap") << 1 << "3" << false << false << 0 << fromRight;
        QTest::newRow("index -1 wraps even without wrap") << 1 << "-1" << false << false << 2 << fromLeft;
        QTest::newRow("index far below zero") << 0 << "-4" << true << false << 2 << fromLeft;
        QTest::newRow("index far above count") << 0 << "7" << true << false << 1 << fromRight;
        QTest::newRow("vertical forward enters from the top") << 0 << "2" << true << true << 2 << fromTop;
        QTest::newRow("vertical back enters from the bottom") << 2 << "1" << true << true << 1 << fromBottom;
        QTest::newRow("vertical wrap forward") << 2 << "next" << true << true << 0 << fromTop;
        QTest::newRow("vertical wrap back") << 0 << "-1" << true << true << 2 << fromBottom;
    }

    void slide()
    {
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(bool, wrap);
        QFETCH(bool, vertical);
        QFETCH(int, to);
        QFETCH(QPoint, enteringAt);

        Stack s(3);
        s.stack->setCurrentIndex(from);
        s.stack->setWrap(wrap);
        s.stack->setVerticalMode(vertical);
        QWidget *outgoing = s.stack->currentWidget();
        QWidget *incoming = s.stack->widget(to);
        // The outgoing page must start at the origin, so its position after the slide can be
        // compared against the same point.
        QCOMPARE(outgoing->pos(), QPoint(0, 0));
        QSignalSpy finished(s.stack, &SlidingStackedWidget::animationFinished);

        act(s.stack, action);
        // These checks run before any event is processed, so the incoming page has to be placed
        // and shown within the call itself.
        QVERIFY(s.stack->isSliding());
        QCOMPARE(incoming->pos(), enteringAt);
        QVERIFY(incoming->isVisible());
        // The stack's current page changes only when the slide ends.
        QCOMPARE(s.stack->currentIndex(), from);

        // QTRY_COMPARE processes events until the 30 ms animation group has finished.
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(s.stack->currentIndex(), to);
        QVERIFY(!s.stack->isSliding());
        QVERIFY(!outgoing->isVisible());
        QCOMPARE(outgoing->pos(), QPoint(0, 0));
        QCOMPARE(incoming->pos(), QPoint(0, 0));
        // The incoming page ends at full size, so a slide leaves no page offset or shrunk.
        QCOMPARE(incoming->size(), QSize(kWidth, kHeight));
    }

    void requestsThatDoNothing_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("wrap");

        QTest::newRow("to the current page") << 3 << 1 << "1" << true;
        QTest::newRow("next on the last page without wrap") << 3 << 2 << "next" << false;
        QTest::newRow("prev on page 0 without wrap") << 3 << 0 << "prev" << false;
        QTest::newRow("next on a single page") << 1 << 0 << "next" << true;
        // An empty stack reports -1 as its current index, so these rows start from -1 and expect
        // it to stay there.
        QTest::newRow("empty stack: index 0") << 0 << -1 << "0" << true;
        QTest::newRow("empty stack: index -5") << 0 << -1 << "-5" << true;
        QTest::newRow("empty stack: next") << 0 << -1 << "next" << true;
        QTest::newRow("empty stack: prev") << 0 << -1 << "prev" << true;
    }

    void requestsThatDoNothing()
    {
        QFETCH(int, pages);
        QFETCH(int, from);
        QFETCH(QString, action);
        QFETCH(bool, wrap);

        Stack s(pages);
        s.stack->setCurrentIndex(from);
        s.stack->setWrap(wrap);
        QSignalSpy finished(s.stack, &SlidingStackedWidget::animationFinished);

        act(s.stack, action);
        QVERIFY(!s.stack->isSliding());
        QCOMPARE(s.stack->currentIndex(), from);
        // A refused request creates no animation group at all, not just one that never runs.
        QVERIFY(s.stack->findChildren<QParallelAnimationGroup *>().isEmpty());
        QCOMPARE(finished.count(), 0);
    }

    void requestDuringSlideIsDropped()
    {
        Stack s(3);
        QSignalSpy finished(s.stack, &SlidingStackedWidget::animationFinished);
        // The second and third requests arrive while the first slide runs and are dropped, so only
        // one finished signal arrives and page 2 is never shown.
        s.stack->slideInNext();
        s.stack->slideInNext();
        s.stack->slideInIdx(2);
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(s.stack->currentIndex(), 1);
        QVERIFY(!s.stack->isSliding());
        QVERIFY(!s.stack->widget(2)->isVisible());

        // Idle again: the next request runs.
        s.stack->slideInNext();
        QTRY_COMPARE(finished.count(), 2);
        QCOMPARE(s.stack->currentIndex(), 2);
    }

    void speedChangeAffectsOnlyLaterSlides()
    {
        Stack s(3);
        QSignalSpy finished(s.stack, &SlidingStackedWidget::animationFinished);
        s.stack->slideInNext();
        // Speed and easing are changed mid-slide, but the running group keeps its 30 ms duration.
        s.stack->setSpeed(40);
        s.stack->setAnimation(QEasingCurve::Linear);
        auto *running = s.stack->findChild<QParallelAnimationGroup *>();
        QVERIFY(running);
        QCOMPARE(running->duration(), 30);
        QTRY_COMPARE(finished.count(), 1);

        s.stack->slideInNext();
        auto *later = s.stack->findChild<QParallelAnimationGroup *>();
        QVERIFY(later);
        QCOMPARE(later->duration(), 40);
        // The first animation of the group is expected to be a page's property animation, which
        // carries the easing curve.
        auto *pageAnimation = qobject_cast<QPropertyAnimation *>(later->animationAt(0));
        QVERIFY(pageAnimation);
        QCOMPARE(pageAnimation->easingCurve().type(), QEasingCurve::Linear);
        QTRY_COMPARE(finished.count(), 2);
        // The finished groups are not kept.
        QTRY_VERIFY(s.stack->findChildren<QParallelAnimationGroup *>().isEmpty());
    }

    void defaults()
    {
        // The defaults expected here are a speed of 1000, OutQuart easing, horizontal mode and
        // wrapping.
        SlidingStackedWidget stack(nullptr); // the parentless case works as usual
        QCOMPARE(stack.speed(), 1000);
        QCOMPARE(stack.animation(), QEasingCurve::OutQuart);
        QVERIFY(!stack.isVerticalMode());
        QVERIFY(stack.wrap());
        QVERIFY(!stack.isSliding());
    }

    void pageDeletedDuringSlide_data()
    {
        QTest::addColumn<bool>("deleteIncoming");
        QTest::newRow("incoming page") << true;
        QTest::newRow("outgoing page") << false;
    }

    void pageDeletedDuringSlide()
    {
        QFETCH(bool, deleteIncoming);
        Stack s(3);
        QSignalSpy finished(s.stack, &SlidingStackedWidget::animationFinished);
        // The survivor is the other page of the slide 0 to 1: page 0 when the incoming page is
        // deleted, page 1 when the outgoing one is.
        QPointer<QWidget> survivor = deleteIncoming ? s.stack->widget(0) : s.stack->widget(1);
        s.stack->slideInIdx(1);
        // Deleting a child page removes it from the stack, so the count drops from 3 to 2.
        delete (deleteIncoming ? s.stack->widget(1) : s.stack->widget(0));

        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!s.stack->isSliding());
        QVERIFY(survivor);
        QVERIFY(s.stack->currentWidget());
        QCOMPARE(s.stack->count(), 2);
        // Still usable afterwards.
        const int before = s.stack->currentIndex();
        s.stack->slideInNext();
        QTRY_COMPARE(finished.count(), 2);
        QVERIFY(s.stack->currentIndex() != before);
    }
};

OSTREL_GUI_TEST_MAIN(TestSlidingStackedWidget)
#include "tst_slidingstackedwidget.moc"
