/*
 * Tests three small widgets: MouseEventView, HarshIntValidator and Dlg_Widget. For MouseEventView,
 * the tests check its click signal, when it takes focus and which presses reach its parent. An
 * event-filter Watcher records focus reasons on the row, and PressCountingWidget counts the
 * presses passed up to the parent. HarshIntValidator is tested on its own over several ranges and
 * again inside a QLineEdit, where refused keystrokes never show up. The waiting dialog is checked
 * for its built layout and for staying open on Escape.
 */
#include "app/dlg_widget.h"
#include "app/harshintvalidator.h"
#include "app/mouseeventview.h"
#include "fixtures/testenv.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QVBoxLayout>

namespace {

// Records the reason of every focus-in and the presses that reach a widget.
class Watcher : public QObject
{
public:
    QList<Qt::FocusReason> focusReasons;
    int presses = 0;

protected:
    // Returning false lets every event go on to the row, so watching it does not change what the
    // test measures.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn)
            focusReasons << static_cast<QFocusEvent *>(event)->reason();
        else if (event->type() == QEvent::MouseButtonPress)
            ++presses;
        return false;
    }
};

// A parent that counts the presses passed on to it.
class PressCountingWidget : public QWidget
{
public:
    int presses = 0;

protected:
    // The press is handed to the base class, so a press the row passed on would still be counted
    // here.
    void mousePressEvent(QMouseEvent *event) override
    {
        ++presses;
        QWidget::mousePressEvent(event);
    }
};

} // namespace

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void mouseEventViewClicks_data()
    {
        QTest::addColumn<int>("buttonValue");
        QTest::newRow("left") << int(Qt::LeftButton);
        QTest::newRow("right") << int(Qt::RightButton);
        QTest::newRow("middle") << int(Qt::MiddleButton);
    }

    void mouseEventViewClicks()
    {
        QFETCH(int, buttonValue);
        // The button is carried as an int in the data table and cast back here.
        const auto button = Qt::MouseButton(buttonValue);
        PressCountingWidget window;
        window.resize(200, 100);
        auto *other = new QLineEdit(&window);
        other->setGeometry(0, 60, 200, 30);
        auto *row = new MouseEventView(&window);
        row->setGeometry(0, 0, 200, 50);
        QCOMPARE(row->styleSheet(), QStringLiteral("background-color: #ffffff;"));
        window.show();
        // Focus can move only in an active window. The line edit takes focus first, so any focus
        // the row gets later comes from the press.
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        QTRY_VERIFY(other->hasFocus());

        Watcher watcher;
        row->installEventFilter(&watcher);
        // This starts as true, so if the connected lambda never ran, the check that the row was
        // unfocused at the signal would fail.
        bool focusedAtSignal = true;
        QSignalSpy clicked(row, &MouseEventView::clicked);
        connect(row, &MouseEventView::clicked, this, [&] { focusedAtSignal = row->hasFocus(); });

        QTest::mousePress(row, button, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
        // The focus follows the signal, with the reason "other".
        QVERIFY(!focusedAtSignal);
        QVERIFY(row->hasFocus());
        QCOMPARE(watcher.focusReasons, QList<Qt::FocusReason>{Qt::OtherFocusReason});
        // No press reaches the parent, which shows the row keeps the press for itself.
        QCOMPARE(window.presses, 0);
        QTest::mouseRelease(row, button, Qt::NoModifier, QPoint(10, 10));

        // Every press counts, also on a focused row.
        QTest::mouseClick(row, button, Qt::NoModifier, QPoint(150, 40));
        QCOMPARE(clicked.count(), 2);
    }

    void disabledMouseEventViewEmitsNothing()
    {
        QWidget window;
        window.resize(200, 100);
        auto *row = new MouseEventView(&window);
        row->setGeometry(0, 0, 200, 50);
        window.show();
        // Qt delivers no mouse events to a disabled widget, so the row neither emits nor takes
        // focus.
        row->setEnabled(false);
        QSignalSpy clicked(row, &MouseEventView::clicked);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicked.count(), 0);
        QVERIFY(!row->hasFocus());

        row->setEnabled(true);
        QTest::mouseClick(row, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(clicked.count(), 1);
    }

    void harshIntValidator_data()
    {
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("input");
        QTest::addColumn<int>("state");

        // States are stored as ints so that each row can be compared with the int cast of
        // validate().
        const int invalid = QValidator::Invalid, intermediate = QValidator::Intermediate,
                  acceptable = QValidator::Acceptable;
        // The indoor-unit count of the wizard.
        QTest::newRow("0..64: 64") << 0 << 64 << "64" << acceptable;
        QTest::newRow("0..64: 0") << 0 << 64 << "0" << acceptable;
        QTest::newRow("0..64: 65") << 0 << 64 << "65" << invalid;
        QTest::newRow("0..64: 99") << 0 << 64 << "99" << invalid;
        QTest::newRow("0..64: 640") << 0 << 64 << "640" << invalid;
        QTest::newRow("0..64: empty") << 0 << 64 << "" << intermediate;
        QTest::newRow("0..64: minus") << 0 << 64 << "-" << invalid;
        QTest::newRow("0..64: letters") << 0 << 64 << "a" << invalid;
        // A range reaching below 0 still lets a sign be typed in front of a large number.
        QTest::newRow("-30..2000: 2500") << -30 << 2000 << "2500" << invalid;
        QTest::newRow("-30..2000: 25") << -30 << 2000 << "25" << acceptable;
        QTest::newRow("-30..2000: -5") << -30 << 2000 << "-5" << acceptable;
        QTest::newRow("-30..2000: -40") << -30 << 2000 << "-40" << invalid;
        QTest::newRow("-30..2000: lone minus") << -30 << 2000 << "-" << intermediate;
        QTest::newRow("-30..2000: empty") << -30 << 2000 << "" << intermediate;
        // "25" is above the top of 20, but a minus sign in front would give -25, which is in
        // range, so the text is only intermediate.
        QTest::newRow("-3000..20: 25 could become -25") << -3000 << 20 << "25" << intermediate;
        QTest::newRow("-3000..20: 3500") << -3000 << 20 << "3500" << invalid;
        // With a bottom above 0 the field cannot be emptied.
        QTest::newRow("1..10: empty") << 1 << 10 << "" << invalid;
        QTest::newRow("1..10: 0") << 1 << 10 << "0" << invalid;
        QTest::newRow("1..10: 10") << 1 << 10 << "10" << acceptable;
        QTest::newRow("1..10: 11") << 1 << 10 << "11" << invalid;
        // "5" is below the bottom of 10, but one more digit can reach the range, e.g. 50.
        QTest::newRow("10..99: 5 on the way up") << 10 << 99 << "5" << intermediate;
        // This text exceeds the int range and is refused.
        QTest::newRow("0..64: huge number") << 0 << 64 << "99999999999999999999" << invalid;
    }

    void harshIntValidator()
    {
        QFETCH(int, bottom);
        QFETCH(int, top);
        QFETCH(QString, input);
        QFETCH(int, state);

        QObject owner;
        // The owner deletes the validator when the test ends.
        QPointer<HarshIntValidator> validator = new HarshIntValidator(bottom, top, &owner);
        // The C locale fixes how digits and the minus sign are read, whatever the locale of the
        // machine.
        validator->setLocale(QLocale::c());
        QCOMPARE(validator->bottom(), bottom);
        QCOMPARE(validator->top(), top);
        // The cursor is placed at the end, as it would be after typing the text.
        int pos = input.size();
        QString text = input;
        QCOMPARE(int(validator->validate(text, pos)), state);
        // Validation must not rewrite the text.
        QCOMPARE(text, input);
    }

    void harshIntValidatorRefusesKeystrokesInALineEdit()
    {
        QLineEdit edit;
        edit.setValidator(new HarshIntValidator(0, 64, &edit));
        edit.show();
        QTest::keyClicks(&edit, QStringLiteral("6"));
        // QLineEdit rejects a keystroke whose resulting text validates as Invalid, and 69 is above
        // 64.
        QTest::keyClicks(&edit, QStringLiteral("9")); // 69 is refused at once
        QCOMPARE(edit.text(), QStringLiteral("6"));
        QTest::keyClicks(&edit, QStringLiteral("4"));
        QCOMPARE(edit.text(), QStringLiteral("64"));
        QVERIFY(edit.hasAcceptableInput());
        // 640 is refused the same way, so a valid field cannot be pushed out of range.
        QTest::keyClicks(&edit, QStringLiteral("0"));
        QCOMPARE(edit.text(), QStringLiteral("64"));
    }

    void waitDialog()
    {
        QWidget owner;
        Dlg_Widget dialog(&owner);
        QCOMPARE(dialog.objectName(), QStringLiteral("Dlg_Widget"));
        QCOMPARE(dialog.size(), QSize(300, 200));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("LOADING"));
        auto *label = dialog.findChild<QLabel *>(QStringLiteral("label"));
        QVERIFY(label);
        QCOMPARE(label->text(), QStringLiteral("Please wait..."));
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QCOMPARE(label->frameShape(), QFrame::Box);
        QCOMPARE(label->font().pixelSize(), 15);
        auto *layout = qobject_cast<QVBoxLayout *>(dialog.layout());
        QVERIFY(layout);
        QCOMPARE(layout->objectName(), QStringLiteral("layout"));
        QCOMPARE(layout->spacing(), 0);
        QCOMPARE(layout->contentsMargins(), QMargins());

        // As the main widget uses it: window-modal, shown and hidden on demand; Escape does not close it.
        dialog.setWindowModality(Qt::WindowModal);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.showNormal();
        // A QDialog normally closes on Escape; this one stays visible and emits no finished
        // signal.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(finished.count(), 0);
        dialog.hide();
        QVERIFY(!dialog.isVisible());
    }
};

OSTREL_GUI_TEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
