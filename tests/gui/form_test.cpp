/*
 * Checks how TForm behaves through the main window TForm1 and a small ThrowingForm built from a
 * fixture layout. The checks cover the fixed frame, centring on first show, refusing to close
 * while disabled, ending the loop when the main form closes, showing handler errors in a box and
 * rejecting a layout that does not fit. Tests that need the event loop go through
 * exitCodeOfLoopRunning, so a loop that never ends gives -1 instead of hanging. ErrorBoxWatcher
 * answers the box so the test can go on.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageBox>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "Unit1/Unit1.h"
#include "error_box_watcher.h"
#include "event_loop.h"
#include "winlayer/EError.h"
#include "winlayer/TButton.h"

namespace {

// A form whose one button throws from its handler.
class ThrowingForm : public TForm {
public:
    // Handlers are published before loadLayout because the layout names them.
    // ALayoutNamingAMissingHandlerFailsLoudly loads the same fixture without publishing and
    // expects a throw. bind runs after loading, once the named controls exist.
    ThrowingForm()
    {
        // The message text is checked word for word against the error box below.
        publish(QStringLiteral("BoomClick"), TNotifyEvent([](TObject *) { throw EError(QStringLiteral("Сбой №7")); }));
        publish(QStringLiteral("CountClick"), TNotifyEvent([this](TObject *) { ++counted; }));
        loadLayout(QStringLiteral(":/fixtures/throwing_form.json"));
        bind(Boom, "Boom");
        bind(Count, "Count");
    }
    TButton *Boom = nullptr;
    TButton *Count = nullptr;
    // Raised only by Count's handler; it shows that clicks are still handled after an error.
    int counted = 0;
};

TEST(Form, MainWindowHasItsFixedSizeFrameAndIsHiddenAtCreation)
{
    TForm1 form;
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(form.isMainForm());
    EXPECT_EQ(form.minimumSize(), QSize(536, 235));
    EXPECT_EQ(form.maximumSize(), QSize(536, 235));
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // The window background is the application palette's Button colour, not its Window colour.
    EXPECT_EQ(form.palette().color(QPalette::Window), QGuiApplication::palette().color(QPalette::Button));
}

TEST(Form, IsCentredOnItsFirstShowOnlyAndStaysWhereItWasPut)
{
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect outer = form.frameGeometry();
    // Centring uses the outer frame, including the decorations, with integer halving of the free
    // space.
    EXPECT_EQ(outer.left(), (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), (screen.height() - outer.height()) / 2);

    // Moving, hiding and showing again must keep the moved position, so centring happens on the
    // first show only.
    form.move(10, 20);
    form.hide();
    form.show();
    EXPECT_EQ(form.pos(), QPoint(10, 20));
}

TEST(Form, ADisabledFormRefusesToClose)
{
    TForm1 form;
    form.show();
    form.setEnabled(false);
    // The refused close never ends the loop, so the 300 ms limit ends it with -1.
    EXPECT_EQ(exitCodeOfLoopRunning([&] { form.close(); }, 300), -1);
    EXPECT_TRUE(form.isVisible());
}

TEST(Form, ClosingTheMainFormEndsTheLoopWhileAnotherIsShown)
{
    TForm1 main;
    ThrowingForm second;
    EXPECT_FALSE(second.isMainForm());
    main.show();
    second.show();
    // Exit code 0 shows the main form's close ended the loop, while the non-main form is left
    // open.
    EXPECT_EQ(exitCodeOfLoopRunning([&] { main.close(); }), 0);
    EXPECT_TRUE(second.isVisible());
}

TEST(Form, AnErrorFromAHandlerIsShownAndTheLoopGoesOn)
{
    ThrowingForm form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

    // The watcher is created before the click so its poll timer is already running when the modal
    // box appears.
    ErrorBoxWatcher watcher;
    QTest::mouseClick(form.Boom, Qt::LeftButton);
    ASSERT_TRUE(watcher.waitForBox()) << "no error box";

    // The title is the running program's file name, here the test binary.
    EXPECT_EQ(watcher.box().title, QStringLiteral("Gui_tests"));  // the program file's name
    EXPECT_EQ(watcher.box().text, QStringLiteral("Сбой №7"));
    EXPECT_EQ(watcher.box().icon, QMessageBox::Critical);
    EXPECT_EQ(watcher.box().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    // A click after the box is answered proves the loop survived the exception.
    QTest::mouseClick(form.Count, Qt::LeftButton);
    EXPECT_EQ(form.counted, 1);
}

// The main window's layout with the table's row count changed.
QString mainLayoutWithGridRows(const QTemporaryDir &folder, int rows)
{
    QFile original(QStringLiteral(":/layouts/Unit1.json"));
    EXPECT_TRUE(original.open(QIODevice::ReadOnly));
    // The array and objects taken from the JSON are copies, so each changed object is written back
    // through the ref and the array is put back into the layout.
    QJsonObject layout = QJsonDocument::fromJson(original.readAll()).object();
    QJsonArray controls = layout.value(QStringLiteral("controls")).toArray();
    for (QJsonValueRef control : controls) {
        QJsonObject properties = control.toObject();
        if (properties.value(QStringLiteral("name")) == QStringLiteral("StringGrid1")) {
            properties.insert(QStringLiteral("rows"), rows);
            control = properties;
        }
    }
    layout.insert(QStringLiteral("controls"), controls);
    const QString path = folder.filePath(QStringLiteral("Unit1.json"));
    QFile changed(path);
    EXPECT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write(QJsonDocument(layout).toJson());
    // The changed file is flushed and closed when it goes out of scope on return.
    return path;
}

TEST(Form, MainWindowRefusesATableThatDoesNotMatchTheRunHistory)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        // The form lives only inside this block, so it is gone before the refused sizes are tried.
        TForm1 form(mainLayoutWithGridRows(folder, RunCapacity));
        EXPECT_EQ(form.StringGrid1->rowCountWithHeader(), RunCapacity);
    }
    // Rows one short of and one past the history size are both refused with a message naming the
    // path and the row count.
    for (const int rows : {RunCapacity - 1, RunCapacity + 1}) {
        const QString path = mainLayoutWithGridRows(folder, rows);
        try {
            TForm1 form(path);
            ADD_FAILURE() << rows << " rows accepted";
        } catch (const EError &error) {
            EXPECT_EQ(QString::fromUtf8(error.what()),
                      QStringLiteral("Layout %1: StringGrid1 has %2 rows with its header, the run history needs 50")
                          .arg(path)
                          .arg(rows));
        }
    }
}

TEST(Form, ALayoutNamingAMissingHandlerFailsLoudly)
{
    class Incomplete : public TForm {
    public:
        Incomplete() { loadLayout(QStringLiteral(":/fixtures/throwing_form.json")); }
    };
    // The fixture names BoomClick and CountClick, but nothing has published them, so construction
    // must throw.
    EXPECT_THROW(Incomplete(), EError);
}

} // namespace
