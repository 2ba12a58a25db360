/*
 * Tests TButton's mouse and key events on their own, in a plain window with a second button beside
 * the first. SetUp records each press and release on the first button as 'd' or 'u' with its mouse
 * button, and each release on the second as 'o'. kinds() spells that order as a string to compare.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWindow>

#include <vector>

#include "winlayer/TButton.h"

namespace {

// One recorded event: its letter and the mouse button that caused it.
struct Report {
    char kind;  // 'd' press, 'u' release, 'c' click
    TMouseButton button;
};

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.resize(300, 100);
        button = new TButton(&window);
        button->setGeometry(10, 10, 75, 25);
        other = new TButton(&window);
        other->setGeometry(100, 10, 75, 25);
        button->setOnMouseDown([this](TObject *, TMouseButton b, TShiftState, int, int) { reports.push_back({'d', b}); });
        button->setOnMouseUp([this](TObject *, TMouseButton b, TShiftState, int, int) { reports.push_back({'u', b}); });
        other->setOnMouseUp([this](TObject *, TMouseButton b, TShiftState, int, int) { reports.push_back({'o', b}); });
        window.show();
        // Waiting until the window is exposed lets the simulated events at widget positions reach
        // a shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    std::string kinds() const
    {
        std::string result;
        for (const Report &r : reports)
            result += r.kind;
        return result;
    }

    QWidget window;
    TButton *button = nullptr;
    TButton *other = nullptr;
    std::vector<Report> reports;
};

TEST_F(ButtonTest, ReportsPressAndReleaseOfLeftRightAndMiddle)
{
    const std::pair<Qt::MouseButton, TMouseButton> buttons[] = {
        {Qt::LeftButton, TMouseButton::mbLeft},
        {Qt::RightButton, TMouseButton::mbRight},
        {Qt::MiddleButton, TMouseButton::mbMiddle},
    };
    for (const auto &[qt, ours] : buttons) {
        reports.clear();
        // Each click must give exactly a press and then a release, both naming the mouse button
        // that was used.
        QTest::mouseClick(window.windowHandle(), qt, Qt::NoModifier, button->geometry().center());
        ASSERT_EQ(kinds(), "du");
        EXPECT_EQ(reports[0].button, ours);
        EXPECT_EQ(reports[1].button, ours);
    }
}

TEST_F(ButtonTest, TheReleaseGoesToTheButtonThatGotThePress)
{
    // Pressed on one button and released over the other: the release must still reach the pressed
    // button, so no 'o' appears.
    QTest::mousePress(window.windowHandle(), Qt::RightButton, Qt::NoModifier, button->geometry().center());
    QTest::mouseRelease(window.windowHandle(), Qt::RightButton, Qt::NoModifier, other->geometry().center());
    EXPECT_EQ(kinds(), "du");
}

TEST_F(ButtonTest, TheSecondPressOfADoubleClickIsAPress)
{
    // A double click must report as two full press-release pairs, the second press included.
    QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, button->geometry().center());
    EXPECT_EQ(kinds(), "dudu");
}

TEST_F(ButtonTest, ClicksByPointerSpaceAndEnterOnlyWithAClickHandler)
{
    int clicks = 0;
    // Without a click handler the keys do nothing at all.
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    // Space and Return on the focused button raise no mouse events, and with no click handler
    // nothing else happens either.
    EXPECT_EQ(kinds(), "");

    button->setOnClick([&](TObject *) { ++clicks; });
    QTest::keyClick(button, Qt::Key_Space);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::RightButton);  // no click
    // Space, Return, keypad Enter and the left click count four; the right click counts none.
    EXPECT_EQ(clicks, 4);
}

} // namespace
