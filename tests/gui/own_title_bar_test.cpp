#include "main_window_fixture.h"

#include <QTest>
#include <QToolButton>

#include "winlayer/TitleBar.h"

namespace {

// Where the forms draw their own title bar (Wayland), it offers exactly the
// boxes of the window's design, and the layout keeps its client area below it.
class OwnTitleBarTest : public BothWindowsTest {
protected:
    void SetUp() override
    {
        TForm::setDrawsOwnTitleBars(true);
        BothWindowsTest::SetUp();
        run(9'300'000);
    }
    void TearDown() override
    {
        BothWindowsTest::TearDown();
        TForm::setDrawsOwnTitleBars(false);
    }

    static TitleBar *titleBarOf(QWidget *window)
    {
        return window->findChild<TitleBar *>(QString(), Qt::FindDirectChildrenOnly);
    }

    void openAbout()
    {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    }
};

TEST_F(OwnTitleBarTest, OffersMinimiseAndCloseOnTheMainWindowAndCloseAloneOnTheAboutWindow)
{
    struct Expected {
        QWidget *window;
        QSize size;
        bool minimise;
        QWidget *control;
        QPoint designedAt;
    };
    const Expected windows[] = {
        {form.get(), QSize(536, 235 + TitleBar::Height), true, form->Button1, QPoint(344, 196)},
        {about.get(), QSize(500, 100 + TitleBar::Height), false, about->Image1, QPoint(0, 0)},
    };
    for (const Expected &e : windows) {
        const std::string name = e.window->objectName().toStdString();
        EXPECT_TRUE(e.window->windowFlags() & Qt::FramelessWindowHint) << name;
        EXPECT_EQ(e.window->size(), e.size) << name;
        EXPECT_EQ(e.window->minimumSize(), e.window->maximumSize()) << name;
        EXPECT_EQ(e.control->pos(), e.designedAt + QPoint(0, TitleBar::Height)) << name;

        TitleBar *bar = titleBarOf(e.window);
        ASSERT_NE(bar, nullptr) << name;
        EXPECT_EQ(bar->geometry(), QRect(0, 0, e.size.width(), TitleBar::Height)) << name;
        EXPECT_EQ(bar->minimiseBox() != nullptr, e.minimise) << name;
        // Nothing else to press: no maximise box anywhere.
        EXPECT_EQ(bar->findChildren<QToolButton *>().size(), e.minimise ? 2 : 1) << name;
        for (QToolButton *box : bar->findChildren<QToolButton *>())
            EXPECT_EQ(box->focusPolicy(), Qt::NoFocus) << name;
    }
}

TEST_F(OwnTitleBarTest, TheAboutWindowsCloseBoxClosesItBackToTheMainWindow)
{
    const QSet<QString> view = visibleControls();
    openAbout();
    QTest::mouseClick(titleBarOf(form.get())->closeBox(), Qt::LeftButton);  // disabled: nothing
    EXPECT_TRUE(form->isVisible());

    QTest::mouseClick(titleBarOf(about.get())->closeBox(), Qt::LeftButton);
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(form->isEnabled());  // FormClose ran
    EXPECT_EQ(visibleControls(), view);
}

TEST_F(OwnTitleBarTest, TheMainWindowsCloseBoxEndsTheProgramAsExitDoes)
{
    EXPECT_EQ(exitCodeOfLoopRunning([&] { QTest::mouseClick(titleBarOf(form.get())->closeBox(), Qt::LeftButton); }),
              0);
}

} // namespace
