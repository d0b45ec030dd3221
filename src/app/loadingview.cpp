/*
 * Draws a busy overlay whose spinner turns only while the widget is shown: showEvent starts a
 * timer, each tick advances a step counter and schedules a repaint, and paintEvent rotates the
 * image by that step.
 */
#include "app/loadingview.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

namespace {
constexpr int kTickMs = 50;
// 20 steps of 50 ms give 1000 ms per turn, and 360 / 20 gives 18 degrees per step.
constexpr int kSteps = 20; // one turn a second
constexpr int kDegreesPerStep = 360 / kSteps;
} // namespace

LoadingView::LoadingView(QWidget *parent) : QWidget(parent)
{
    m_image.load(QStringLiteral("://resource/image/comm/loading.png"));
    m_tickTimer = new QTimer(this);
    m_tickTimer->setInterval(kTickMs);
    connect(m_tickTimer, &QTimer::timeout, this, &LoadingView::onTick);
}

bool LoadingView::isSpinning() const
{
    return m_tickTimer->isActive();
}

void LoadingView::onTick()
{
    // Wraps from 19 back to 0, so the angle stays within 0..342 degrees.
    m_counter = (m_counter + 1) % kSteps;
    update();
}

void LoadingView::keyPressEvent(QKeyEvent *event)
{
    // Swallow keys so nothing under the overlay reacts while the system is busy.
    event->accept();
}

void LoadingView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.setPen(Qt::transparent);
    painter.drawRect(rect());

    painter.save();
    painter.translate(width() / 2, height() / 2);
    // Rotation is about the widget centre after the translate; counter 7, for example, turns the
    // image by 126 degrees.
    painter.rotate(m_counter * kDegreesPerStep);
    painter.drawPixmap(-m_image.width() / 2, -m_image.height() / 2, m_image);
    painter.restore();
}

void LoadingView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_tickTimer->start();
}

void LoadingView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The counter is kept while hidden, so the next show resumes from the same angle.
    m_tickTimer->stop();
}
