/*
 * Drives the main window through the stub clock and checks each screen it moves between by the
 * exact set of visible direct children and their texts. The screens are the introduction at start,
 * the waiting line while Button1 is held, the first result after one release, and the history
 * table after later releases. A run happens only on a release of Button1, from any mouse button,
 * never on a press or a key. The expected megahertz values follow count × 750 / 9,300,000 with
 * halves going to the even neighbour, so 9,331,000 gives 752.5 and shows as 752.
 */
#include "main_window_fixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontInfo>
#include <QWindow>

namespace {

// The introduction's five lines are compared character for character, so the spacing inside them
// counts as well.
const QString Intro1 = QStringLiteral("Эта программа вычисляет относительную производительность процессора.");
const QString Intro2 = QStringLiteral("Она измеряет количество операций в секунду и сравнивает с  Duron 750.");
const QString Intro3 = QStringLiteral("Для того, чтобы протестировать ваш процессор, необходимо закрыть все");
const QString Intro4 = QStringLiteral("приложения, работающие на вашем компьютере.");
const QString Intro5 = QStringLiteral("Для теста необходимо 10 секунд. Если вы готовы, нажмите кнопку \"Тест\".");

// Each view is the exact set of object names of the form's visible direct children.
// visibleControls collects the same set, so one extra or one missing control fails the comparison.
const QSet<QString> IntroductionView = names({"Label1", "Label2", "Label3", "Label4", "Label5", "Button1", "Button3"});
const QSet<QString> WaitingView = names({"Label6", "Button1"});
const QSet<QString> FirstResultView =
    names({"Label7", "Label8", "Label9", "Label10", "Label11", "Label12", "Button1", "Button2", "Button3"});
const QSet<QString> HistoryView = names({"StringGrid1", "Label13", "Label14", "Button1", "Button2", "Button3"});

// At start, before any run, Label6, Label11, Label12 and every caption already hold their texts
// while hidden, so later views only have to show them.
TEST_F(MainWindowTest, StartsInTheIntroductionViewWithItsTexts)
{
    EXPECT_EQ(visibleControls(), IntroductionView);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Скоросчет  (только для WinXP)"));
    EXPECT_EQ(form->Label1->text(), Intro1);
    EXPECT_EQ(form->Label2->text(), Intro2);
    EXPECT_EQ(form->Label3->text(), Intro3);
    EXPECT_EQ(form->Label4->text(), Intro4);
    EXPECT_EQ(form->Label5->text(), Intro5);
    EXPECT_EQ(form->Label6->text(), QStringLiteral("Пожалуйста, подождите..."));
    EXPECT_EQ(form->Label11->text(), QStringLiteral("Точность этой оценки обычно лежит в пределах 1%. Но для избежания"));
    EXPECT_EQ(form->Label12->text(), QStringLiteral("случайных погрешностей вы можете еще раз протестировать."));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Тест"));
    EXPECT_EQ(form->Button2->text(), QStringLiteral("О программе"));
    EXPECT_EQ(form->Button3->text(), QStringLiteral("Выход"));
    // These labels get their text only from a run, so they start empty.
    for (TLabel *empty : {form->Label7, form->Label8, form->Label9, form->Label10, form->Label13, form->Label14})
        EXPECT_TRUE(empty->text().isEmpty()) << empty->objectName().toStdString();
}

TEST_F(MainWindowTest, EveryStartTextFitsTheWindowInLiberationSans)
{
    for (TLabel *label : form->findChildren<TLabel *>()) {
        EXPECT_EQ(QFontInfo(label->font()).family(), QStringLiteral("Liberation Sans"));
        EXPECT_EQ(label->font().pixelSize(), 13);
        // QRect::right() is x + width - 1, so the last pixel of each label must lie inside the
        // window's width.
        EXPECT_LE(label->geometry().right(), form->width() - 1) << label->objectName().toStdString();
    }
    EXPECT_TRUE(form->Button1->font().bold());
    EXPECT_TRUE(form->Button3->font().bold());
    EXPECT_FALSE(form->Button2->font().bold());
}

TEST_F(MainWindowTest, PressShowsTheWaitingLineAndReleaseTheFirstResultInWords)
{
    press();
    EXPECT_EQ(visibleControls(), WaitingView);
    // The press only switches to the waiting view; the clock is not read until the release.
    EXPECT_EQ(clockLog->runs, 0);

    // The count is queued before the release because the stub hands out counts in order, one per
    // run, and returns 9,300,000 when none is queued.
    clockLog->counts.push_back(9'331'000);
    release();
    EXPECT_EQ(clockLog->runs, 1);
    EXPECT_EQ(visibleControls(), FirstResultView);
    EXPECT_EQ(form->Label7->text(), QStringLiteral("За 10 секунд ваш процессор совершил 9331000 итераций цикла."));
    EXPECT_EQ(form->Label8->text(),
              QStringLiteral("За это же время Duron 750 совершил примерно 9300000 интераций."));
    EXPECT_EQ(form->Label9->text(), QStringLiteral("Следовательно, истинная производительность процессора составляет"));
    // 9,331,000 × 750 / 9,300,000 is 752.5, which shows as 752.
    EXPECT_EQ(form->Label10->text(), QStringLiteral("примерно 752 МГЦ."));
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Повтор"));
    // The first run goes into the hidden table's row 1, without a header.
    EXPECT_EQ(form->StringGrid1->cell(0, 1), QStringLiteral("9331000"));
    EXPECT_EQ(form->StringGrid1->cell(1, 1), QStringLiteral("752"));
    // Row 0 stays empty after the first run; only the first repeat run writes the header.
    EXPECT_TRUE(form->StringGrid1->cell(0, 0).isEmpty());
}

TEST_F(MainWindowTest, CountsPastThirtyTwoBitsAreShownWhole)
{
    // 3,000,000,000 is above the largest signed 32-bit value and gives 241,935.48, shown as
    // 241935.
    run(3'000'000'000LL);
    EXPECT_EQ(form->Label7->text(), QStringLiteral("За 10 секунд ваш процессор совершил 3000000000 итераций цикла."));
    EXPECT_EQ(form->Label10->text(), QStringLiteral("примерно 241935 МГЦ."));
    // 5,000,000,000 is above the largest unsigned 32-bit value. As a repeat run it goes into row 2
    // and into Label13, where 403,225.8 shows as 403226.
    run(5'000'000'000LL);
    EXPECT_EQ(form->StringGrid1->cell(0, 2), QStringLiteral("5000000000"));
    EXPECT_EQ(form->Label13->text(), QStringLiteral("Последний тест: 403226 МГЦ"));
}

// The caption decides the branch. With anything but the exact start caption, even the first run
// goes straight to the history view and writes the header.
TEST_F(MainWindowTest, AnyCaptionButTestMeansARepeatRun)
{
    form->Button1->setText(QStringLiteral("тест"));  // case matters
    run(9'300'000);
    EXPECT_EQ(visibleControls(), HistoryView);
    EXPECT_EQ(form->StringGrid1->cell(0, 0), QStringLiteral("количество итераций"));
}

TEST_F(MainWindowTest, ReleaseWithoutPressStillRuns)
{
    // The release alone reaches the run; no press is needed before it.
    release();
    EXPECT_EQ(clockLog->runs, 1);
    // Only what the release itself hides went away: Label2 to Label5 stay.
    EXPECT_EQ(visibleControls(), FirstResultView + names({"Label2", "Label3", "Label4", "Label5"}));
}

TEST_F(MainWindowTest, PressWithoutReleaseRunsNothingAndWaits)
{
    press();
    // Whatever the press set going has been handled by now.
    QCoreApplication::processEvents();
    // Without a release nothing runs and the waiting view stays, even after pending events are
    // handled.
    EXPECT_EQ(clockLog->runs, 0);
    EXPECT_EQ(visibleControls(), WaitingView);
}

TEST_F(MainWindowTest, RightAndMiddleButtonsRunToo)
{
    // Button1 reacts to presses and releases of any mouse button. The second pass is a repeat run,
    // so it ends in the history view.
    for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        const int before = clockLog->runs;
        press(button);
        EXPECT_EQ(visibleControls(), WaitingView);
        release(button);
        EXPECT_EQ(clockLog->runs, before + 1);
    }
    EXPECT_EQ(visibleControls(), HistoryView);
}

TEST_F(MainWindowTest, DoubleClickRunsTwice)
{
    QWindow *window = form->windowHandle();
    const QPoint centre = form->Button1->geometry().center();
    // The double click is sent to the window at Button1's centre. It arrives as two press-release
    // pairs and each release runs once, so the second run already shows the history.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    EXPECT_EQ(clockLog->runs, 2);
    EXPECT_EQ(visibleControls(), HistoryView);
}

TEST_F(MainWindowTest, SpaceAndEnterOnTestDoNothing)
{
    form->Button1->setFocus();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter})
        QTest::keyClick(form->Button1, key);
    // Keyboard activation of Button1 never runs the test, so the count stays zero and the
    // introduction stays shown.
    EXPECT_EQ(clockLog->runs, 0);
    EXPECT_EQ(visibleControls(), IntroductionView);
}

TEST_F(MainWindowTest, LabelThirteenAndFourteenStayWhileWaiting)
{
    // Two runs give Label13 and Label14 a last value and an average before the next press.
    run(9'300'000);
    run(9'312'400);
    const QString last = form->Label13->text();
    press();
    // Once filled, the two history labels are not hidden by the press, and Label13 keeps its text
    // until the release.
    EXPECT_EQ(visibleControls(), WaitingView + names({"Label13", "Label14"}));
    EXPECT_EQ(form->Label13->text(), last);
    release();
}

// Focus moves only among visible controls that take it, in the order Button1, Button2,
// StringGrid1, Button3 and back round.
TEST_F(MainWindowTest, TabAndArrowsWalkTheVisibleControlsInOrder)
{
    form->activateWindow();
    form->Button1->setFocus();
    // Sends the key to the given widget and returns the name of the form's focus widget
    // afterwards, or an empty string if there is none.
    auto focusAfter = [&](QWidget *from, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(from, key, modifiers);
        return form->focusWidget() ? form->focusWidget()->objectName() : QString();
    };
    // At start the About button and the table are hidden.
    EXPECT_EQ(focusAfter(form->Button1, Qt::Key_Tab), QStringLiteral("Button3"));
    EXPECT_EQ(focusAfter(form->Button3, Qt::Key_Tab), QStringLiteral("Button1"));

    // Two runs make the About button and the table visible, so both join the focus cycle.
    run(9'300'000);
    run(9'300'000);
    form->Button1->setFocus();
    EXPECT_EQ(focusAfter(form->Button1, Qt::Key_Tab), QStringLiteral("Button2"));
    EXPECT_EQ(focusAfter(form->Button2, Qt::Key_Tab), QStringLiteral("StringGrid1"));
    EXPECT_EQ(focusAfter(form->StringGrid1, Qt::Key_Tab), QStringLiteral("Button3"));
    EXPECT_EQ(focusAfter(form->Button3, Qt::Key_Tab), QStringLiteral("Button1"));
    EXPECT_EQ(focusAfter(form->Button1, Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("Button3"));

    form->Button1->setFocus();
    // Arrow keys follow the same order: Right and Down move forward, Left and Up move backward.
    EXPECT_EQ(focusAfter(form->Button1, Qt::Key_Right), QStringLiteral("Button2"));
    EXPECT_EQ(focusAfter(form->Button2, Qt::Key_Down), QStringLiteral("StringGrid1"));
    form->Button3->setFocus();
    EXPECT_EQ(focusAfter(form->Button3, Qt::Key_Left), QStringLiteral("StringGrid1"));
    form->Button2->setFocus();
    EXPECT_EQ(focusAfter(form->Button2, Qt::Key_Up), QStringLiteral("Button1"));
    // Inside the table the arrows move the row, not the focus.
    form->StringGrid1->setFocus();
    EXPECT_EQ(focusAfter(form->StringGrid1, Qt::Key_Down), QStringLiteral("StringGrid1"));
}

TEST_F(MainWindowTest, ExitByButtonOrKeyEndsTheLoopWithCodeZero)
{
    // Each action is handed to exitCodeOfLoopRunning, and each must give exit code zero. The
    // actions are clicking Exit, pressing Space or Return on it, and closing the window.
    EXPECT_EQ(exitCodeOfLoopRunning([&] { QTest::mouseClick(form->Button3, Qt::LeftButton); }), 0);
    form->Button3->setFocus();
    EXPECT_EQ(exitCodeOfLoopRunning([&] { QTest::keyClick(form->Button3, Qt::Key_Space); }), 0);
    EXPECT_EQ(exitCodeOfLoopRunning([&] { QTest::keyClick(form->Button3, Qt::Key_Return); }), 0);
    EXPECT_EQ(exitCodeOfLoopRunning([&] { form->close(); }), 0);
    // The main window is not hidden on the way out.
    EXPECT_TRUE(form->isVisible());
}

TEST_F(MainWindowTest, ScreenReadersSeeTextsAndVisibility)
{
    run(9'300'000);
    // After one run of 9,300,000, Label10 reads 750 MHz, and its accessible interface must report
    // the same text and visibility as the widget.
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(form->Label10);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(QAccessible::Name), QStringLiteral("примерно 750 МГЦ."));
    EXPECT_FALSE(label->state().invisible);
    // Label1 belongs to the introduction and has been hidden since the run, so screen readers must
    // see it as invisible.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form->Label1)->state().invisible);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(form->Button1);
    EXPECT_EQ(button->text(QAccessible::Name), QStringLiteral("Повтор"));
    // Disabling the form disables its children, and the button's accessible state must show it.
    // The form is enabled again so the next run can be clicked.
    form->setEnabled(false);
    EXPECT_TRUE(button->state().disabled);
    form->setEnabled(true);

    run(9'312'400);
    // The accessible table counts rows without the header, so its row 1 is the grid's row 2, the
    // second run. 9,312,400 gives exactly 751.
    QAccessibleTableInterface *table = QAccessible::queryAccessibleInterface(form->StringGrid1)->tableInterface();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("9312400"));
    EXPECT_EQ(table->cellAt(1, 1)->text(QAccessible::Name), QStringLiteral("751"));
}

} // namespace
