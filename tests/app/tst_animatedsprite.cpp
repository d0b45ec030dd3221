/*
 * Tests AnimatedSprite against a striped sheet written once to a temporary directory, so the
 * top-left pixel of the shown pixmap tells which stripe a frame was cut from. Ticks are driven by
 * firing the sprite's own timer directly, which makes the frame tables exact. The loop-count and
 * scene tests let the real timer run and wait with QTRY_VERIFY. The setter tests cover rejected
 * values and the interval floor that gates start.
 */
#include "app/animatedsprite.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A 140 x 83 sheet of four 35 px stripes, so every cut shows where it came from.
const QList<QColor> kStripes = {Qt::red, Qt::green, Qt::blue, Qt::yellow};

QString writeSheet(const QTemporaryDir &dir)
{
    // Stripes start at x 0, 35, 70 and 105, so a 70 px frame at x 0 reads red and one at x 70
    // reads blue.
    QImage sheet(140, 83, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int i = 0; i < kStripes.size(); ++i)
        painter.fillRect(i * 35, 0, 35, 83, kStripes.at(i));
    painter.end();
    const QString path = dir.filePath(QStringLiteral("sheet.png"));
    sheet.save(path);
    return path;
}

// One tick of the sprite's own frame timer, without waiting for it.
void tick(AnimatedSprite &sprite)
{
    // Fires the first QTimer child found, so the sprite's frame timer is taken to be its only
    // timer; the direct connection runs the tick before this returns.
    QMetaObject::invokeMethod(sprite.findChild<QTimer *>(), "timeout", Qt::DirectConnection);
}

QColor shownColor(const AnimatedSprite &sprite)
{
    const QPixmap shown = sprite.pixmap();
    // An invalid colour stands for nothing shown and matches the none entries of the tables.
    return shown.isNull() ? QColor() : shown.toImage().pixelColor(0, 0);
}

} // namespace

class TestAnimatedSprite : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sheet;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_sheet = writeSheet(m_dir);
    }

    void initialState()
    {
        AnimatedSprite sprite(nullptr);
        QCOMPARE(sprite.currentFrame(), 0);
        QCOMPARE(sprite.frameInterval(), 0);
        QCOMPARE(sprite.loopCount(), -1);
        QCOMPARE(sprite.startX(), 0);
        QCOMPARE(sprite.startY(), 0);
        QVERIFY(sprite.isStopped());
        QVERIFY(sprite.pixmap().isNull());
        // Both casts succeed only if the sprite is a QObject-based AnimatedSprite that also
        // inherits the pixmap item class.
        QVERIFY(sprite.qt_metacast("AnimatedSprite"));
        QVERIFY(sprite.qt_metacast("QGraphicsPixmapItem"));
    }

    void frames_data()
    {
        QTest::addColumn<bool>("sheetLoads");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<QSize>("frameSize");
        QTest::addColumn<QPoint>("start");
        QTest::addColumn<QList<QColor>>("shownAfterEachTick"); // invalid: nothing shown yet
        QTest::addColumn<int>("counter");

        const QColor none;
        const QColor red = Qt::red, green = Qt::green, blue = Qt::blue, yellow = Qt::yellow;
        QTest::newRow("two halves alternate")
            << true << 2 << QSize(70, 83) << QPoint(0, 0) << QList<QColor>{red, blue, red, blue} << 4;
        QTest::newRow("four stripes in order")
            << true << 4 << QSize(35, 83) << QPoint(0, 0) << QList<QColor>{red, green, blue, yellow, red} << 5;
        // Frame 0 is cut at x 35 and frame 1 at x 70, and y 43 plus height 40 ends exactly on the
        // 83 px edge.
        QTest::newRow("start x shifts every frame")
            << true << 2 << QSize(35, 40) << QPoint(35, 43) << QList<QColor>{green, blue, green} << 3;
        // Frame 2 would start at x 140, the width of the sheet, so it is not cut: the blue frame
        // stays on screen and the counter stops at 2 although four ticks ran.
        QTest::newRow("a frame past the edge stalls on the last good one")
            << true << 3 << QSize(70, 83) << QPoint(0, 0) << QList<QColor>{red, blue, blue, blue} << 2;
        QTest::newRow("frame wider than the sheet")
            << true << 2 << QSize(200, 83) << QPoint(0, 0) << QList<QColor>{none, none} << 0;
        // Start y 1 plus height 83 reaches 84, one row past the sheet.
        QTest::newRow("frame below the sheet")
            << true << 2 << QSize(70, 83) << QPoint(0, 1) << QList<QColor>{none, none} << 0;
        QTest::newRow("sheet that did not load")
            << false << 2 << QSize(70, 83) << QPoint(0, 0) << QList<QColor>{none, none} << 0;
        // Faults a careless tick would turn into a division by zero or the whole sheet shown as a frame.
        QTest::newRow("no frames in the row")
            << true << 0 << QSize(70, 83) << QPoint(0, 0) << QList<QColor>{none, none} << 0;
        QTest::newRow("frame size never set")
            << true << 2 << QSize(0, 0) << QPoint(0, 0) << QList<QColor>{none, none} << 0;
    }

    void frames()
    {
        QFETCH(bool, sheetLoads);
        QFETCH(int, frameCount);
        QFETCH(QSize, frameSize);
        QFETCH(QPoint, start);
        QFETCH(QList<QColor>, shownAfterEachTick);
        QFETCH(int, counter);

        AnimatedSprite sprite(nullptr);
        QCOMPARE(sprite.setSpriteSheet(sheetLoads ? m_sheet : m_dir.filePath(QStringLiteral("missing.png"))),
                 sheetLoads);
        sprite.setFrameCount(frameCount);
        sprite.setFrameWidth(frameSize.width());
        sprite.setFrameHeight(frameSize.height());
        sprite.setStartX(start.x());
        sprite.setStartY(start.y());

        for (int i = 0; i < shownAfterEachTick.size(); ++i) {
            tick(sprite);
            QCOMPARE(shownColor(sprite), shownAfterEachTick.at(i));
            // A shown frame must be the cut frame, not the whole 140 x 83 sheet.
            if (shownAfterEachTick.at(i).isValid())
                QCOMPARE(sprite.pixmap().size(), frameSize);
        }
        // The counter rises only on ticks that showed a frame, so each stalled or empty case ends
        // below the number of ticks.
        QCOMPARE(sprite.currentFrame(), counter);
    }

    void swappedFrameCountContinuesFromTheCounter()
    {
        AnimatedSprite sprite(nullptr);
        sprite.setSpriteSheet(m_sheet);
        sprite.setFrameWidth(35);
        sprite.setFrameHeight(83);
        sprite.setFrameCount(4);
        // Three ticks show red, green and blue and leave the counter at 3.
        for (int i = 0; i < 3; ++i)
            tick(sprite);
        sprite.setFrameCount(2); // counter 3 modulo 2: the second stripe
        tick(sprite);
        QCOMPARE(shownColor(sprite), QColor(Qt::green));
        sprite.setFrameCount(0); // a row emptied while running stalls instead of dividing by zero
        tick(sprite);
        QCOMPARE(shownColor(sprite), QColor(Qt::green));
        // The stalled tick did not count, so the 4 comes from the tick right after the swap.
        QCOMPARE(sprite.currentFrame(), 4);
    }

    void rejectedSetterValuesKeepTheEarlierOnes()
    {
        AnimatedSprite sprite(nullptr);
        sprite.setFrameCount(2);
        sprite.setFrameWidth(70);
        sprite.setFrameHeight(83);
        sprite.setStartX(5);
        sprite.setStartY(6);

        // Negative counts and starts, and zero or negative sizes, are each ignored.
        sprite.setFrameCount(-1);
        sprite.setFrameWidth(0);
        sprite.setFrameWidth(-70);
        sprite.setFrameHeight(0);
        sprite.setStartX(-1);
        sprite.setStartY(-6);
        QCOMPARE(sprite.frameCount(), 2);
        QCOMPARE(sprite.frameWidth(), 70);
        QCOMPARE(sprite.frameHeight(), 83);
        QCOMPARE(sprite.startX(), 5);
        QCOMPARE(sprite.startY(), 6);

        // Zero is accepted for the frame count and for a start offset, unlike for the frame sizes.
        sprite.setFrameCount(0);
        sprite.setStartX(0);
        QCOMPARE(sprite.frameCount(), 0);
        QCOMPARE(sprite.startX(), 0);
    }

    void intervalGatesStart()
    {
        AnimatedSprite sprite(nullptr);
        sprite.start(); // no interval yet
        QVERIFY(sprite.isStopped());

        // An interval of 10 is refused and stored as 0, so 11 is the smallest interval these tests
        // see accepted.
        sprite.setFrameInterval(10);
        QCOMPARE(sprite.frameInterval(), 0);
        sprite.start();
        QVERIFY(sprite.isStopped());

        sprite.setFrameInterval(11);
        QCOMPARE(sprite.frameInterval(), 11);
        sprite.start();
        QVERIFY(sprite.isRunning());
        QCOMPARE(sprite.findChild<QTimer *>()->interval(), 11);

        // Too short an interval is stored as "not set" and leaves the running timer as it was.
        sprite.setFrameInterval(3);
        QCOMPARE(sprite.frameInterval(), 0);
        QVERIFY(sprite.isRunning());
        QCOMPARE(sprite.findChild<QTimer *>()->interval(), 11);

        sprite.stop();
        QVERIFY(sprite.isStopped());
        QVERIFY(!sprite.isRunning());
    }

    void intervalChangeRestartsARunningTimer()
    {
        AnimatedSprite sprite(nullptr);
        sprite.setFrameInterval(60000);
        sprite.start();
        // More than 10 s left shows that the 60 s interval is in force before the change.
        QVERIFY(sprite.findChild<QTimer *>()->remainingTime() > 10000);
        sprite.setFrameInterval(500);
        QVERIFY(sprite.isRunning());
        // Restarted at once with the new interval (a coarse timer may add a few percent).
        QVERIFY(sprite.findChild<QTimer *>()->remainingTime() <= 1000);
    }

    void loopCountStopsTheTimer_data()
    {
        QTest::addColumn<int>("loops");
        QTest::addColumn<int>("framesShown");
        // A loop count of 3 shows three frames across the two-frame row, and 0 shows one frame
        // before stopping.
        QTest::newRow("three frames") << 3 << 3;
        QTest::newRow("single shot") << 0 << 1;
    }

    void loopCountStopsTheTimer()
    {
        QFETCH(int, loops);
        QFETCH(int, framesShown);
        AnimatedSprite sprite(nullptr);
        sprite.setSpriteSheet(m_sheet);
        sprite.setFrameCount(2);
        sprite.setFrameWidth(70);
        sprite.setFrameHeight(83);
        sprite.setLoopCount(loops);
        QCOMPARE(sprite.loopCount(), loops);
        sprite.setFrameInterval(11);
        sprite.start();
        QVERIFY(sprite.isRunning());
        // Waits, while the event loop runs, until the real 11 ms timer has ended the run.
        QTRY_VERIFY(sprite.isStopped());
        QCOMPARE(sprite.currentFrame(), framesShown);
        QVERIFY(!sprite.isRunning());
    }

    void playsInASceneAndDiesWithItsParent()
    {
        QGraphicsScene scene;
        auto *root = new QGraphicsRectItem(0, 0, 400, 300);
        scene.addItem(root);
        auto *sprite = new AnimatedSprite(root);
        // Watches the QObject side of the sprite, which is cleared once the item is destroyed.
        QPointer<AnimatedSprite> guard(sprite);
        sprite->setPos(130, 30);
        sprite->setSpriteSheet(m_sheet);
        sprite->setFrameCount(2);
        sprite->setFrameWidth(70);
        sprite->setFrameHeight(83);
        sprite->setFrameInterval(11);
        sprite->start();
        // Three shown frames from a two-frame row means the real timer wrapped back to the first
        // frame.
        QTRY_VERIFY(sprite->currentFrame() >= 3);
        QCOMPARE(sprite->parentItem(), root);
        // The bounding rectangle follows the cut frame, not the sheet.
        QCOMPARE(sprite->boundingRect().size(), QSizeF(70, 83));

        // Deleting the root item deletes its child items, the sprite among them.
        delete root;
        QVERIFY(guard.isNull());
    }
};

OSTREL_GUI_TEST_MAIN(TestAnimatedSprite)
#include "tst_animatedsprite.moc"
