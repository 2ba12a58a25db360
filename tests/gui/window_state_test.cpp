#include "main_window_fixture.h"

#include <QCoreApplication>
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
        openAbout();
    }

    // A minimised state is undone once the event loop is back, so that the
    // platform has finished with it first.
    static bool backToNormal(QWidget *window)
    {
        return QTest::qWaitFor([window] { return window->windowState() == Qt::WindowNoState; }, 2000);
    }
};

TEST_F(WindowStateTest, NeitherWindowStaysMaximisedAndTheAboutWindowNotMinimised)
{
    for (TForm *window : {static_cast<TForm *>(form.get()), static_cast<TForm *>(about.get())}) {
        window->setWindowState(Qt::WindowMaximized);
        EXPECT_TRUE(backToNormal(window)) << window->objectName().toStdString();
        EXPECT_EQ(window->size(), window->minimumSize());
    }

    about->setWindowState(Qt::WindowMinimized);
    EXPECT_TRUE(backToNormal(about.get()));
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(form->isEnabled());  // still open: nothing closed it

    about->close();
    EXPECT_TRUE(form->isEnabled());
    form->setWindowState(Qt::WindowMinimized);  // its title bar offers this
    // Whatever would undo it has been posted by now.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(form->windowState(), Qt::WindowMinimized);
}

} // namespace
