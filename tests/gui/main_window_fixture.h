#pragma once

#include <gtest/gtest.h>

#include <QSet>
#include <QString>
#include <QTest>

#include <memory>

#include "Unit1/Unit1.h"
#include "Unit2/Unit2.h"
#include "event_loop.h"
#include "stub_run_clock.h"

// A main window on the stub clock, shown, as the program shows it, with the
// run history of a program just started.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        History = RunHistory();
        form = std::make_unique<TForm1>();
        Form1 = form.get();
        clockLog = std::make_shared<StubRunClock::Log>();
        form->useClock(std::make_unique<StubRunClock>(clockLog));
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    void TearDown() override { form.reset(); }

    QSet<QString> visibleControls() const
    {
        QSet<QString> names;
        for (QWidget *child : form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            if (child->isVisible())
                names.insert(child->objectName());
        return names;
    }

    void press(Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(form->Button1, button); }
    void release(Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(form->Button1, button); }
    void run(std::int64_t count)
    {
        clockLog->counts.push_back(count);
        press();
        release();
    }

    std::unique_ptr<TForm1> form;
    std::shared_ptr<StubRunClock::Log> clockLog;
};

// Both windows, as the program creates them: the About window beside the
// main one.
class BothWindowsTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        about = std::make_unique<TForm2>();
        Form2 = about.get();
    }
    void TearDown() override
    {
        about.reset();
        MainWindowTest::TearDown();
    }

    // As the user opens it, with the About button, which shows after a run.
    void openAbout()
    {
        QTest::mouseClick(form->Button2, Qt::LeftButton);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about.get()));
    }

    std::unique_ptr<TForm2> about;
};

inline QSet<QString> names(std::initializer_list<const char *> list)
{
    QSet<QString> result;
    for (const char *name : list)
        result.insert(QString::fromUtf8(name));
    return result;
}
