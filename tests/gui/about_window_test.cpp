/*
 * Checks the About window against the main window from the shared fixture. It covers the window's
 * fixed look before it is shown. It checks that opening it disables the main window without making
 * it application modal, and that closing it enables the main window again. Opening it again must
 * bring back the same object at the same place, and a damaged picture must end in the error box.
 * Most cases call run(9'300'000) first so that the main window has a result, since the button that
 * opens the window is not shown before the first run.
 */
#include "main_window_fixture.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "error_box_watcher.h"

namespace {

class AboutWindowTest : public BothWindowsTest {};

TEST_F(AboutWindowTest, HasItsLayoutAndStaysHiddenUntilAsked)
{
    EXPECT_FALSE(about->isVisible());
    EXPECT_FALSE(about->isMainForm());
    EXPECT_EQ(about->windowTitle(), QStringLiteral("О программе"));
    // Equal minimum and maximum sizes of 500 by 100 leave the window no room to be resized.
    EXPECT_EQ(about->minimumSize(), QSize(500, 100));
    EXPECT_EQ(about->maximumSize(), QSize(500, 100));
    EXPECT_EQ(about->windowType(), Qt::Dialog);
    EXPECT_FALSE(about->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const QColor cream(255, 251, 240);
    EXPECT_EQ(about->palette().color(QPalette::Window), cream);
    EXPECT_EQ(about->Label1->text(), QStringLiteral("Скоросчет"));
    // Each label starts at x 184, right of the 168-pixel-wide picture, and must end by x 499,
    // inside the 500-wide window; each paints the same cream as the window behind it.
    for (TLabel *label : {about->Label1, about->Label2, about->Label3}) {
        EXPECT_EQ(label->x(), 184);
        EXPECT_EQ(label->palette().color(QPalette::Window), cream);
        EXPECT_LE(label->geometry().right(), 499);
    }
    EXPECT_EQ(about->Label2->y(), 40);
    EXPECT_EQ(about->Label3->y(), 64);
    EXPECT_EQ(about->Image1->geometry(), QRect(0, 0, 168, 100));
    EXPECT_FALSE(form->Button2->isVisible());  // no way in before the first run
}

TEST_F(AboutWindowTest, OpensBesideTheDisabledMainWindowAndClosesBackToIt)
{
    run(9'300'000);
    // The visible controls are taken before opening, so that later steps can show that opening,
    // ignored input and closing all leave the main window showing the same.
    const QSet<QString> view = visibleControls();
    openAbout();
    EXPECT_TRUE(about->isVisible());
    EXPECT_FALSE(form->isEnabled());
    EXPECT_TRUE(about->isEnabled());
    // The main window disables itself: were the About window application
    // modal, Qt would block the main window and every other window too.
    EXPECT_EQ(about->windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(visibleControls(), view);
    EXPECT_EQ(about->Image1->picture().size(), QSize(168, 100));  // decoded when first drawn

    // The main window takes nothing meanwhile.
    const int runs = clockLog->runs;
    // Two clicks, a key and a close request go to the disabled main window; the run count and the
    // visible controls must stay as they were.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->Button1->geometry().center());
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, Qt::NoModifier, form->Button3->geometry().center());
    QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    // The test expects -1 here, where the close-key test expects 0 from an Alt+F4 that ends the
    // program, so this close request must end nothing while the About window is open.
    EXPECT_EQ(exitCodeOfLoopRunning([&] { form->close(); }, 300), -1);
    EXPECT_EQ(clockLog->runs, runs);
    EXPECT_EQ(visibleControls(), view);

    // Esc and Enter leave it open; the close request closes it.
    QTest::keyClick(about.get(), Qt::Key_Escape);
    QTest::keyClick(about.get(), Qt::Key_Return);
    EXPECT_TRUE(about->isVisible());
    EXPECT_TRUE(about->close());
    EXPECT_FALSE(about->isVisible());
    EXPECT_TRUE(form->isEnabled());
    EXPECT_EQ(visibleControls(), view);
}

TEST_F(AboutWindowTest, ReopensTheSameWindowWhereItWasClosed)
{
    run(9'300'000);
    openAbout();
    // The window object is kept before closing, so that reopening can be shown to give back the
    // same window rather than a new one.
    TForm2 *first = Form2;
    about->move(40, 30);
    about->close();
    openAbout();
    EXPECT_EQ(Form2, first);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->pos(), QPoint(40, 30));
    EXPECT_FALSE(form->isEnabled());
    about->close();
}

TEST_F(AboutWindowTest, AnUnreadablePictureEndsInTheErrorBox)
{
    run(9'300'000);
    QByteArray picture;
    {
        QFile file(QStringLiteral(":/about.jpg"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The first 200 bytes of the real picture make a cut-short JPEG that cannot be decoded.
        picture = file.readAll().left(200);
    }
    // The broken data must be in place before openAbout, since the picture is decoded only when
    // first drawn.
    about->Image1->setPictureData(picture);
    ErrorBoxWatcher watcher;
    openAbout();
    ASSERT_TRUE(watcher.waitForBox()) << "no error box";
    EXPECT_TRUE(watcher.box().text.startsWith(QStringLiteral("JPEG error #"))) << watcher.box().text.toStdString();
    EXPECT_TRUE(about->Image1->picture().isNull());
    // The window still opens, with an empty picture, and closing it enables the main window as
    // after a normal opening.
    EXPECT_TRUE(about->isVisible());
    about->close();
    EXPECT_TRUE(form->isEnabled());
}

} // namespace
