#include "main_window_fixture.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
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

    // What the window shows now, as the platform holds it, not drawn anew.
    static QImage shown(QWidget *window)
    {
        return window->screen()->grabWindow(window->winId()).toImage();
    }

    // The colour of the bar beside its left edge, where nothing is drawn on it.
    static QRgb barColourShown(QWidget *window) { return shown(window).pixel(2, 2); }
};

// An icon of one colour that appears nowhere else.
QIcon magentaIcon()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::magenta);
    return QIcon(pixmap);
}

int magentaPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == QColor(Qt::magenta);
    return count;
}

TEST_F(OwnTitleBarTest, OffersMinimiseAndCloseOnTheMainWindowAndCloseAloneOnTheAboutWindow)
{
    struct Expected {
        QWidget *window;
        QSize size;
        bool minimise;
        // A dialog has no system menu, so no icon to open one with.
        bool icon;
        QWidget *control;
        QPoint designedAt;
    };
    const Expected windows[] = {
        {form.get(), QSize(536, 235 + TitleBar::Height), true, true, form->Button1, QPoint(344, 196)},
        {about.get(), QSize(500, 100 + TitleBar::Height), false, false, about->Image1, QPoint(0, 0)},
    };
    openAbout();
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
        e.window->setWindowIcon(magentaIcon());
        EXPECT_EQ(magentaPixels(bar->grab().toImage()) > 0, e.icon) << name;
    }
}

TEST_F(OwnTitleBarTest, TheBarShowsWhetherItsWindowIsActive)
{
    const QPalette palette = titleBarOf(form.get())->palette();
    const QRgb inactive = palette.color(QPalette::Inactive, QPalette::Mid).rgb();
    const QRgb active = palette.color(QPalette::Active, QPalette::Highlight).rgb();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_TRUE(QTest::qWaitFor([&] { return barColourShown(form.get()) == inactive; }, 2000));

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return barColourShown(form.get()) == active; }, 2000))
        << QColor(barColourShown(form.get())).name().toStdString();

    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_TRUE(QTest::qWaitFor([&] { return barColourShown(form.get()) == inactive; }, 2000))
        << QColor(barColourShown(form.get())).name().toStdString();
}

TEST_F(OwnTitleBarTest, TheMinimiseBoxMinimisesTheMainWindowForGoodAndComesBackUnlit)
{
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QToolButton *box = titleBarOf(form.get())->minimiseBox();
    const QPoint onBox = box->geometry().center();
    QTest::mouseMove(form->windowHandle(), QPoint(100, 100));
    QTest::mouseMove(form->windowHandle(), onBox);
    ASSERT_TRUE(box->underMouse());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, onBox);
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
    // Whatever would undo it has been posted by now.
    QCoreApplication::sendPostedEvents();
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);

    // Brought back while the pointer is elsewhere, and the platform has not
    // said that it left the box.
    form->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_FALSE(box->underMouse());
    const QRect boxRect = box->geometry().translated(titleBarOf(form.get())->pos());
    const QPoint boxCorner = boxRect.topLeft() + QPoint(1, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shown(form.get()).pixel(boxCorner) == barColourShown(form.get()); }, 2000))
        << QColor(shown(form.get()).pixel(boxCorner)).name().toStdString() << " on "
        << QColor(barColourShown(form.get())).name().toStdString();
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
