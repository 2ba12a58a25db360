/*
 * Drives the windows through Qt's accessibility interface, as a screen reader would. Pressing a
 * button through its press action must do what the pointer does, and each window and key control
 * must report the expected role and name. The fixture's clock log counts the runs, which shows
 * whether a press started a test.
 */
#include "main_window_fixture.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

class AccessibilityTest : public BothWindowsTest {
protected:
    // What a screen reader does to press a button.
    static void pressOverAccessibility(QWidget *button)
    {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface *actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Checked before acting, so that a button without a press action fails here rather than
        // later as a wrong run count.
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Pending events are processed so that whatever the press posted has run before the caller
        // checks the outcome.
        QCoreApplication::processEvents();
    }
};

TEST_F(AccessibilityTest, PressingTestRunsItAsPressAndReleaseOfThePointerDo)
{
    pressOverAccessibility(form->Button1);
    EXPECT_EQ(clockLog->runs, 1);
    EXPECT_TRUE(form->Label10->isVisible());
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Повтор"));

    // The second press runs again: after the first, the button reads as a repeat, and the table
    // appears with the run's iteration count in its first row.
    pressOverAccessibility(form->Button1);
    EXPECT_EQ(clockLog->runs, 2);
    EXPECT_TRUE(form->StringGrid1->isVisible());
    EXPECT_EQ(form->StringGrid1->cell(0, 2), QStringLiteral("9300000"));
}

TEST_F(AccessibilityTest, PressingAButtonWithAClickHandlerClicksIt)
{
    run(9'300'000);
    pressOverAccessibility(form->Button2);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(form->isEnabled());

    // The main window takes nothing while the About window is open.
    pressOverAccessibility(form->Button1);
    EXPECT_EQ(clockLog->runs, 1);
    about->close();
}

TEST_F(AccessibilityTest, WindowsReadAsAFrameAndADialogAndThePictureHasAName)
{
    // Each case pairs an object with the role and name a screen reader should announce; the
    // picture's name is a description of what it shows.
    const struct {
        QObject *object;
        QAccessible::Role role;
        QString name;
    } cases[] = {
        {form.get(), QAccessible::Window, QStringLiteral("Скоросчет  (только для WinXP)")},
        {about.get(), QAccessible::Dialog, QStringLiteral("О программе")},
        {about->Image1, QAccessible::Graphic, QStringLiteral("Тёмная печатная плата крупным планом в цветных огнях")},
        {form->Button1, QAccessible::PushButton, QStringLiteral("Тест")},
        {about->Label1, QAccessible::StaticText, QStringLiteral("Скоросчет")},
    };
    for (const auto &c : cases) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(c.object);
        ASSERT_NE(accessible, nullptr) << c.object->objectName().toStdString();
        EXPECT_EQ(accessible->role(), c.role) << c.object->objectName().toStdString();
        EXPECT_EQ(accessible->text(QAccessible::Name), c.name) << c.object->objectName().toStdString();
    }
}

} // namespace
