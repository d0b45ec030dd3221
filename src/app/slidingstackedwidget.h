#pragma once

#include <QEasingCurve>
#include <QPoint>
#include <QPointer>
#include <QStackedWidget>

class QParallelAnimationGroup;

// A page stack whose slots slide the current page out while the target page slides in. The inherited
// QStackedWidget operations still switch pages at once.
class SlidingStackedWidget : public QStackedWidget
{
    Q_OBJECT

public:
    enum t_direction
    {
        SlideLeftToRight = 0,
        SlideRightToLeft = 1,
        SlideTopToBottom = 2,
        SlideBottomToTop = 3,
        SlideAutomatic = 4,
    };
    Q_ENUM(t_direction)

    explicit SlidingStackedWidget(QWidget *parent = nullptr);
    ~SlidingStackedWidget() override;

    int speed() const { return m_speed; }
    QEasingCurve::Type animation() const { return m_animationType; }
    bool isVerticalMode() const { return m_vertical; }
    bool wrap() const { return m_wrap; }
    // True from the start of a slide until animationFinished().
    bool isSliding() const { return m_active; }

public slots:
    void setSpeed(int speed);
    void setAnimation(QEasingCurve::Type animationtype);
    void setVerticalMode(bool vertical = true);
    void setWrap(bool wrap);

    void slideInNext();
    void slideInPrev();
    void slideInIdx(int idx, SlidingStackedWidget::t_direction direction = SlideAutomatic);

signals:
    void animationFinished();

protected slots:
    void animationDoneSlot();

private:
    void slideInWidget(QWidget *page, t_direction direction);

    int m_speed = 1000;
    QEasingCurve::Type m_animationType = QEasingCurve::OutQuart;
    bool m_vertical = false;
    int m_now = 0;
    int m_next = 0;
    bool m_wrap = true;
    QPoint m_savedPosition;
    bool m_active = false;

    // The pages of the running slide; guarded so a page deleted mid-slide is not touched afterwards.
    QPointer<QWidget> m_nowPage;
    QPointer<QWidget> m_nextPage;
    QPointer<QParallelAnimationGroup> m_group;
};
