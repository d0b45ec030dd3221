#include "app/animatedsprite.h"

#include <QTimer>

#include <limits>

namespace {
// Intervals at or below this are treated as "not set".
constexpr int kMinIntervalMs = 10;
} // namespace

AnimatedSprite::AnimatedSprite(QGraphicsItem *parent) : QObject(nullptr), QGraphicsPixmapItem(parent)
{
    m_frameTimer = new QTimer(this);
    connect(m_frameTimer, &QTimer::timeout, this, &AnimatedSprite::onTick);
}

AnimatedSprite::~AnimatedSprite()
{
    m_frameTimer->stop();
}

bool AnimatedSprite::setSpriteSheet(const QString &path)
{
    return m_spriteSheet.load(path);
}

void AnimatedSprite::setFrameCount(int n)
{
    if (n != m_frameCount && n >= 0)
        m_frameCount = n;
}

void AnimatedSprite::setFrameWidth(int w)
{
    if (w != m_frameWidth && w > 0)
        m_frameWidth = w;
}

void AnimatedSprite::setFrameHeight(int h)
{
    if (h != m_frameHeight && h > 0)
        m_frameHeight = h;
}

void AnimatedSprite::setStartX(int x)
{
    if (x != m_startX && x >= 0)
        m_startX = x;
}

void AnimatedSprite::setStartY(int y)
{
    if (y != m_startY && y >= 0)
        m_startY = y;
}

void AnimatedSprite::setFrameInterval(int ms)
{
    if (ms == m_frameInterval)
        return;
    if (ms > kMinIntervalMs) {
        m_frameInterval = ms;
        m_frameTimer->setInterval(ms); // restarts a running timer with the new interval
    } else {
        m_frameInterval = 0;
    }
}

void AnimatedSprite::setLoopCount(int n)
{
    if (n == m_loopCount)
        return;
    m_loopCount = n;
    m_frameTimer->setSingleShot(n == 0);
}

bool AnimatedSprite::isRunning() const
{
    return m_frameTimer->isActive();
}

bool AnimatedSprite::isStopped() const
{
    return !m_frameTimer->isActive();
}

void AnimatedSprite::start()
{
    if (m_frameTimer->isActive() || m_frameInterval < kMinIntervalMs)
        return;
    if (m_frameTimer->interval() != m_frameInterval)
        m_frameTimer->setInterval(m_frameInterval);
    m_frameTimer->start();
}

void AnimatedSprite::stop()
{
    if (m_frameTimer->isActive())
        m_frameTimer->stop();
}

void AnimatedSprite::onTick()
{
    // A sheet row without frames or a frame without size shows nothing; QPixmap::copy of an empty
    // rectangle would hand back the whole sheet.
    if (m_frameCount > 0 && m_frameWidth > 0 && m_frameHeight > 0) {
        const int index = m_frameCounter % m_frameCount;
        // 64-bit so large frame indices and widths cannot wrap into a rectangle that seems to fit.
        const qint64 x = qint64(index) * m_frameWidth + m_startX;
        const qint64 y = m_startY;
        const qint64 sheetWidth = m_spriteSheet.width();
        const qint64 sheetHeight = m_spriteSheet.height();
        if (x < sheetWidth && x + m_frameWidth <= sheetWidth && y < sheetHeight && y + m_frameHeight <= sheetHeight) {
            setPixmap(m_spriteSheet.copy(int(x), int(y), m_frameWidth, m_frameHeight));
            // An endless animation wraps its counter instead of overflowing; the frame order is kept.
            m_frameCounter =
                m_frameCounter == std::numeric_limits<int>::max() ? (index + 1) % m_frameCount : m_frameCounter + 1;
        }
    }
    if (m_loopCount != -1 && m_frameCounter >= m_loopCount)
        m_frameTimer->stop();
}
