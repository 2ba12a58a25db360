#include "main_window_fixture.h"

#include <QTest>

namespace {

// A title bar that is not the window manager's may offer what the windows
// do not; they go back to a normal state at once.
class WindowStateTest : public BothWindowsTest {
protected:
    void SetUp() override
    {
        BothWindowsTest::SetUp();
        run(9'300'000);
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    }
};

TEST_F(WindowStateTest, NeitherWindowStaysMaximisedAndTheAboutWindowNotMinimised)
{
    for (TForm *window : {static_cast<TForm *>(form.get()), static_cast<TForm *>(about.get())}) {
        window->setWindowState(Qt::WindowMaximized);
        QTest::qWait(50);
        EXPECT_EQ(window->windowState(), Qt::WindowNoState) << window->objectName().toStdString();
        EXPECT_EQ(window->size(), window->minimumSize());
    }

    about->setWindowState(Qt::WindowMinimized);
    QTest::qWait(50);
    EXPECT_EQ(about->windowState(), Qt::WindowNoState);
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(form->isEnabled());  // still open: nothing closed it

    about->close();
    EXPECT_TRUE(form->isEnabled());
    form->setWindowState(Qt::WindowMinimized);  // its title bar offers this
    QTest::qWait(50);
    EXPECT_EQ(form->windowState(), Qt::WindowMinimized);
}

} // namespace
