/*
 * Tests Alt+F4 on both windows, with a run done first in SetUp so that the About window can open.
 * On the About window, Alt+F4 alone closes it as its close box does, while other keys and F4 with
 * other modifiers leave it open. On the main window Alt+F4 ends the program, but not while the
 * About window is open.
 */
#include "main_window_fixture.h"

#include <QTest>
#include <QWindow>

namespace {

// Without a window manager nothing else takes Alt+F4: the windows do.
class CloseKeyTest : public BothWindowsTest {
protected:
    void SetUp() override
    {
        BothWindowsTest::SetUp();
        run(9'300'000);
    }
};

TEST_F(CloseKeyTest, AltF4ClosesTheAboutWindowAsItsCloseBoxDoes)
{
    const QSet<QString> view = visibleControls();
    openAbout();
    // Each of these keys, F4 with Ctrl or with Alt and Shift among them, must leave the window
    // open, so only Alt+F4 exactly closes it.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> othersKeys[] = {
        {Qt::Key_Escape, Qt::NoModifier}, {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
        {Qt::Key_F4, Qt::NoModifier},     {Qt::Key_F4, Qt::ControlModifier}, {Qt::Key_F4, Qt::AltModifier | Qt::ShiftModifier},
    };
    for (const auto &[key, modifiers] : othersKeys) {
        QTest::keyClick(about->windowHandle(), key, modifiers);
        EXPECT_TRUE(about->isVisible()) << key;
    }

    QTest::keyClick(about->windowHandle(), Qt::Key_F4, Qt::AltModifier);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(form->isEnabled());  // FormClose ran
    EXPECT_EQ(visibleControls(), view);

    openAbout();  // hidden, not destroyed
    EXPECT_FALSE(form->isEnabled());
    about->close();
}

TEST_F(CloseKeyTest, AltF4EndsTheProgramFromTheMainWindowAsExitDoes)
{
    openAbout();
    // The About window is open and the main window disabled, so this Alt+F4 must end nothing: -1
    // is expected, not the 0 of an ended program.
    EXPECT_EQ(exitCodeOfLoopRunning([&] { QTest::keyClick(form->windowHandle(), Qt::Key_F4, Qt::AltModifier); }, 300),
              -1);
    about->close();
    // The key goes to the focused button first, which passes it on.
    form->Button1->setFocus();
    ASSERT_EQ(form->focusWidget(), form->Button1);
    // Alt+F4 reaching the focused button must still end the program, with exit code 0.
    EXPECT_EQ(exitCodeOfLoopRunning([&] { QTest::keyClick(form->windowHandle(), Qt::Key_F4, Qt::AltModifier); }), 0);
    EXPECT_TRUE(form->isVisible());  // not hidden first
}

} // namespace
