/*
 * Exercises both title bar forms: their heights and cancel buttons, where a resize puts the logo
 * and buttons, the slots that switch the parent window's state, that mouse presses stop at the
 * bar, and that the menu buttons act only under the main widget once its MenuConfig popups exist.
 * Buttons are looked up by object name, so the tests depend on those names. clickAndCatchPopup
 * reads a popup's position one event turn after it starts to show and closes it, so a click that
 * opens a menu does not block the test.
 */
#include "app/menuconfig.h"
#include "app/mobilemenu.h"
#include "app/ostrel.h"
#include "app/titlebar.h"
#include "app/titlebarlandscape.h"
#include "app/titlebarportrait.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

// A window that counts the mouse presses reaching it.
class PressCounter : public QWidget
{
public:
    // Stays 0 as long as the child title bar consumes every press aimed at it.
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *) override { ++presses; }
};

namespace {

// Searches all descendants, not only direct children, and returns null when no button has that
// object name.
QPushButton *button(QWidget *bar, const char *name)
{
    return bar->findChild<QPushButton *>(QLatin1String(name));
}

// Clicks button and, if a popup runs, records where it opened and closes it again.
QPoint clickAndCatchPopup(QPushButton *b, QMenu *menu)
{
    // Stays (-1, -1) when no menu was given or the popup never showed.
    QPoint openedAt(-1, -1);
    QMetaObject::Connection c;
    if (menu) {
        // The read and close are posted with a zero timer so they run after the popup has been
        // placed and shown, not inside aboutToShow. openedAt is captured by reference, so the
        // posted step has to run before this function returns, which the processEvents loop below
        // provides.
        c = QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, &openedAt] {
            QTimer::singleShot(0, menu, [menu, &openedAt] {
                openedAt = menu->pos();
                menu->close();
            });
        });
    }
    QTest::mouseClick(b, Qt::LeftButton);
    // Let the posted step run (and the popup's own loop, if any, end).
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    // Disconnecting stops later shows of the same menu from writing into this call's dead local.
    // When menu was null the connection is invalid and disconnect only returns false.
    QObject::disconnect(c);
    return openedAt;
}

} // namespace

class TestTitleBar : public QObject
{
    Q_OBJECT

private slots:
    void formsAndCancelButton_data();
    void formsAndCancelButton();
    void resizeKeepsLogoCentredAndButtonsRight();
    void cancelButtonVisibility();
    void windowSlots();
    void swallowsMousePresses();
    void menusNeedTheMainWidgetAndBuiltPopups();
};

void TestTitleBar::formsAndCancelButton_data()
{
    QTest::addColumn<bool>("portrait");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("cancel");
    // The landscape bar is 60 px high with btn_exit as its cancel button; the portrait bar is 42
    // px high with btn_right.
    QTest::newRow("landscape") << false << 60 << "btn_exit";
    QTest::newRow("portrait") << true << 42 << "btn_right";
}

void TestTitleBar::formsAndCancelButton()
{
    QFETCH(bool, portrait);
    QFETCH(int, height);
    QFETCH(QString, cancel);
    QWidget window;
    // Both forms get a parent, so the stack-allocated window deletes the bar.
    TitleBar *bar = portrait ? static_cast<TitleBar *>(new TitleBarPortrait(&window))
                             : static_cast<TitleBar *>(new TitleBarLandscape(&window));
    window.show();
    QCOMPARE(bar->height(), height);
    QCOMPARE(bar->cancelButton(), button(bar, cancel.toLatin1().constData()));
    QVERIFY(bar->cancelButton());

    // With a null parent nothing owns the result, so unique_ptr deletes it; create gives the
    // landscape form here.
    std::unique_ptr<TitleBar> made(TitleBar::create(nullptr));
    QVERIFY(qobject_cast<TitleBarLandscape *>(made.get()));
}

void TestTitleBar::resizeKeepsLogoCentredAndButtonsRight()
{
    TitleBarLandscape landscape;
    landscape.resize(700, 60);
    landscape.show();
    QTRY_COMPARE(landscape.width(), 700);
    auto *logo = landscape.findChild<QWidget *>(QStringLiteral("title_logo"));
    // For a width of 700 the logo sits at x = 350 - 65 = 285, y 7. The buttons step left 44 px at
    // a time from the right edge: exit at 656, minimum at 612, resize at 568, all at y 5.
    QCOMPARE(logo->pos(), QPoint(350 - 65, 7));
    QCOMPARE(button(&landscape, "btn_exit")->pos(), QPoint(700 - 44, 5));
    QCOMPARE(button(&landscape, "btn_minimum")->pos(), QPoint(700 - 88, 5));
    QCOMPARE(button(&landscape, "btn_resize")->pos(), QPoint(700 - 132, 5));

    TitleBarPortrait portrait;
    portrait.resize(375, 42);
    portrait.show();
    QTRY_COMPARE(portrait.width(), 375);
    QPushButton *right = button(&portrait, "btn_right");
    // Portrait buttons are placed from their own widths with a 4 px gap: the right button ends 4
    // px before the edge, and the left button ends 4 px before the right one.
    QCOMPARE(right->pos(), QPoint(375 - right->width() - 4, 5));
    QCOMPARE(button(&portrait, "btn_left")->pos(), QPoint(right->x() - button(&portrait, "btn_left")->width() - 4, 5));
}

void TestTitleBar::cancelButtonVisibility()
{
    QWidget window;
    auto *bar = new TitleBarLandscape(&window);
    window.show();
    bar->setCancelButtonVisible(false);
    QVERIFY(!bar->cancelButton()->isVisible());
    bar->setCancelButtonVisible(true);
    QVERIFY(bar->cancelButton()->isVisible());
}

void TestTitleBar::windowSlots()
{
    QWidget window;
    auto *bar = new TitleBarLandscape(&window);
    window.show();
    // Each sizeChanged call flips the parent between full screen and normal, so two calls restore
    // the starting state.
    bar->sizeChanged();
    QVERIFY(window.isFullScreen());
    bar->sizeChanged();
    QVERIFY(!window.isFullScreen());

    // visibleChanged minimises a shown parent and shows a hidden one.
    bar->visibleChanged();
    QVERIFY(window.isMinimized());
    window.hide();
    bar->visibleChanged();
    QVERIFY(window.isVisible());

    // Without a window to act on the slots do nothing.
    TitleBarPortrait alone;
    // On a bar without a parent window, these calls and the menu update with indices -1 and 1000
    // must return without effect.
    alone.sizeChanged();
    alone.visibleChanged();
    alone.doUpdateMenuByCurWidget(-1);
    alone.doUpdateMenuByCurWidget(1000);
}

void TestTitleBar::swallowsMousePresses()
{
    PressCounter window;
    auto *bar = new TitleBarLandscape(&window);
    window.show();
    // The count staying 0 shows that the bar handled the press itself instead of passing it on to
    // its parent.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(300, 30));
    QCOMPARE(window.presses, 0);
}

void TestTitleBar::menusNeedTheMainWidgetAndBuiltPopups()
{
    // Under a window that is not the main widget the buttons stay inert and no menus are made.
    QWidget plain;
    auto *strayBar = new TitleBarLandscape(&plain);
    plain.show();
    strayBar->initMenus();
    // No MenuConfig instance exists after initMenus under a plain widget, and clicking a button
    // with no menu expected must just return.
    QVERIFY(!MenuConfig::instance());
    clickAndCatchPopup(button(strayBar, "btn_resize"), nullptr);

    // The main widget builds the menus itself; the title bar only fetches them.
    QSettings(QStringLiteral("Ostrel"), QStringLiteral("FristRun")).setValue(QStringLiteral("firstRun"), false);
    // The firstRun setting above is written before the main widget is constructed.
    Ostrel mainWidget;
    mainWidget.resize(600, 400);
    auto *bar = new TitleBarLandscape(&mainWidget);
    bar->resize(600, 60);
    mainWidget.show();
    // Waiting for exposure lets mapToGlobal below return real screen positions.
    QVERIFY(QTest::qWaitForWindowExposed(&mainWidget));
    bar->initMenus();
    MenuConfig *menus = MenuConfig::instance();
    QVERIFY(menus);

    // Before the popups are built a click must not crash.
    clickAndCatchPopup(button(bar, "btn_minimum"), nullptr);

    // Builds the popups. Each button is then paired with the menu it should open: resize with
    // data, minimum with additional, exit with settings.
    menus->initMobileMenus(&mainWidget);
    const struct
    {
        const char *button;
        QMenu *menu;
    } cases[] = {{"btn_resize", menus->dataMobileMenu()},
                 {"btn_minimum", menus->additionalMobileMenu()},
                 {"btn_exit", menus->settingsMobileMenu()}};
    for (const auto &c : cases) {
        QPushButton *b = button(bar, c.button);
        // The expected top-left is the button's global position moved down by the button's height;
        // for example, a 40 px button at global (500, 105) gives (500, 145).
        const QPoint expected = bar->mapToGlobal(b->pos()) + QPoint(0, b->height());
        const QPoint opened = clickAndCatchPopup(b, c.menu);
        // The menu may be pushed left to stay on screen; its top always meets the button's bottom.
        QVERIFY2(opened.y() == expected.y() && opened.x() <= expected.x() && opened.x() >= 0,
                 qPrintable(QStringLiteral("%1: %2,%3 vs %4,%5")
                                .arg(QLatin1String(c.button))
                                .arg(opened.x())
                                .arg(opened.y())
                                .arg(expected.x())
                                .arg(expected.y())));
        // The helper must have closed each popup before the next case clicks.
        QVERIFY(!c.menu->isVisible());
    }
}

OSTREL_GUI_TEST_MAIN(TestTitleBar)
#include "tst_titlebar.moc"
