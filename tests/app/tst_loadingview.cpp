/*
 * Checks the loading overlay and the notice dialog with Qt Test. Each overlay test parents a
 * LoadingView to a local scene widget, so the scene's destructor removes it. The tests then read
 * its spin state and tick counter, grab the scene's pixels to see what it paints, and send it a
 * key. The notice tests build a NoticeDialog with a given text and find its child widgets by
 * object name. They drive the OK button or a window close, then read a QSettings group to see what
 * was stored.
 */
#include "app/loadingview.h"
#include "app/noticedialog.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTextBrowser>

class TestLoadingView : public QObject
{
    Q_OBJECT

private slots:
    void spinsOnlyWhileShownAndResumes()
    {
        QWidget scene;
        scene.resize(300, 200);
        auto *overlay = new LoadingView(&scene);
        overlay->setGeometry(scene.rect());
        overlay->hide();
        scene.show();
        QVERIFY(!overlay->isSpinning());
        QCOMPARE(overlay->counter(), 0);

        overlay->show();
        QVERIFY(overlay->isSpinning());
        // QTRY_VERIFY keeps the event loop running while it polls, so the counter can only reach 7
        // by the overlay advancing it while shown.
        QTRY_VERIFY(overlay->counter() >= 7);
        overlay->hide();
        QVERIFY(!overlay->isSpinning());
        // Read right after hiding, this is the value the next show must start from.
        const int stoppedAt = overlay->counter();

        // Shown again, it goes on from where it stopped instead of starting over.
        overlay->show();
        QCOMPARE(overlay->counter(), stoppedAt);
        QVERIFY(overlay->isSpinning());
        // A change after showing again proves the counter runs once more, not merely that it kept
        // its value.
        QTRY_VERIFY(overlay->counter() != stoppedAt);
    }

    void veilCoversOnlyItsRectangle()
    {
        QWidget scene;
        scene.resize(300, 300);
        scene.setAutoFillBackground(true);
        QPalette palette = scene.palette();
        palette.setColor(QPalette::Window, Qt::white);
        scene.setPalette(palette);
        auto *overlay = new LoadingView(&scene);
        // The veil covers x and y from 50 through 249; the probes below sit two pixels inside or
        // outside its edges, plus one far above it.
        overlay->setGeometry(50, 50, 200, 200);
        scene.show();

        const QImage image = scene.grab().toImage();
        // Black at alpha 50 over white.
        const QColor veiled(205, 205, 205);
        auto near = [](QColor a, QColor b) {
            // Two units per channel are allowed for rounding in compositing.
            return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2;
        };
        QVERIFY(near(image.pixelColor(52, 52), veiled));
        QVERIFY(near(image.pixelColor(247, 247), veiled));
        QVERIFY(near(image.pixelColor(48, 48), Qt::white));
        QVERIFY(near(image.pixelColor(252, 150), Qt::white));
        QVERIFY(near(image.pixelColor(150, 10), Qt::white));
    }

    void swallowsKeys()
    {
        QWidget scene;
        auto *overlay = new LoadingView(&scene);
        scene.show();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(overlay, &press);
        // QWidget's default key handler ignores the event, so finding it still accepted after
        // sending shows the overlay's handler kept it.
        QVERIFY(press.isAccepted());
    }

    void noticeForm()
    {
        NoticeDialog dialog(QStringLiteral("Saved data now lives in the program's own storage."));
        QCOMPARE(dialog.objectName(), QStringLiteral("scene_notice_dialog"));
        QCOMPARE(dialog.size(), QSize(333, 454));
        QVERIFY(dialog.windowTitle().isEmpty());
        QCOMPARE(dialog.windowModality(), Qt::NonModal);
        auto *browser = dialog.findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
        auto *box = dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"));
        auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("pushButton_ok"));
        QVERIFY(browser && box && ok);
        QVERIFY(!browser->isEnabled());
        QCOMPARE(browser->toPlainText(), QStringLiteral("Saved data now lives in the program's own storage."));
        QCOMPARE(box->text(), QStringLiteral("Do not show this again"));
        QVERIFY(!box->isChecked());
        QCOMPARE(ok->text(), QStringLiteral("OK"));
    }

    void noticeStoresDoNotShowAgain_data()
    {
        QTest::addColumn<QString>("how"); // "ok ticked", "ok unticked", "window close"
        QTest::addColumn<QVariant>("stored");
        // An invalid QVariant means no value may exist, since QSettings::value returns one for a
        // missing key.
        QTest::newRow("OK with the box ticked") << "ok ticked" << QVariant(true);
        QTest::newRow("OK with the box unticked") << "ok unticked" << QVariant(false);
        QTest::newRow("window close stores nothing") << "window close" << QVariant();
    }

    void noticeStoresDoNotShowAgain()
    {
        QFETCH(QString, how);
        QFETCH(QVariant, stored);
        // Clears the group so every data row starts without a value left by the row before.
        QSettings(QStringLiteral("Ostrel"), QStringLiteral("Notice")).clear();

        NoticeDialog dialog(QStringLiteral("text"));
        // Exactly one finished emission is expected, whether the dialog ends by OK or by close.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.showNormal();
        if (how == QLatin1String("window close")) {
            // Tick the box first: closing the window must not store it either.
            dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(true);
            dialog.close();
        } else {
            dialog.findChild<QCheckBox *>(QStringLiteral("checkBox"))->setChecked(how == QLatin1String("ok ticked"));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_ok")), Qt::LeftButton);
        }
        QCOMPARE(finished.count(), 1);
        QVERIFY(!dialog.isVisible());

        const QSettings notice(QStringLiteral("Ostrel"), QStringLiteral("Notice"));
        QCOMPARE(notice.value(QStringLiteral("show")), stored);
        // Whenever something is stored, it must be the only key in the group.
        if (stored.isValid())
            QCOMPARE(notice.allKeys(), QStringList{QStringLiteral("show")});
    }
};

OSTREL_GUI_TEST_MAIN(TestLoadingView)
#include "tst_loadingview.moc"
