#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>

class QTimer;

// A scene item that plays a sprite sheet: frames of one size side by side in one row. Each tick of its
// timer cuts the next frame out of the sheet and shows it as the item's pixmap.
class AnimatedSprite : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    explicit AnimatedSprite(QGraphicsItem *parent = nullptr);
    ~AnimatedSprite() override;

    bool setSpriteSheet(const QString &path);
    void setFrameCount(int n);
    void setFrameWidth(int w);
    void setFrameHeight(int h);
    void setStartX(int x);
    void setStartY(int y);
    void setFrameInterval(int ms);
    void setLoopCount(int n);

    bool isRunning() const;
    bool isStopped() const;

    int currentFrame() const { return m_frameCounter; }
    int frameCount() const { return m_frameCount; }
    int frameWidth() const { return m_frameWidth; }
    int frameInterval() const { return m_frameInterval; }
    int frameHeight() const { return m_frameHeight; }
    int loopCount() const { return m_loopCount; }
    int startX() const { return m_startX; }
    int startY() const { return m_startY; }

public slots:
    void start();
    void stop();

private:
    void onTick();

    int m_frameCounter = 0;
    int m_frameCount = 0;
    int m_frameInterval = 0;
    int m_startX = 0;
    int m_startY = 0;
    int m_frameWidth = 0;
    int m_frameHeight = 0;
    int m_loopCount = -1;
    QTimer *m_frameTimer = nullptr;
    QPixmap m_spriteSheet;
};
