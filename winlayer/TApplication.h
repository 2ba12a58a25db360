#pragma once

#include <QApplication>
#include <QPointer>
#include <QString>

#include <exception>
#include <memory>
#include <vector>

class TForm;

// The application object: owns the Qt application and every form created
// through it. The first form created is the main form; when it closes, the
// event loop ends and every form is destroyed.
class TApplication {
public:
    // Qt sees only the program's own name, so no argument changes anything.
    // Without a display to open, none named or none that opens, says so in
    // one line and ends the process with exit code 1.
    explicit TApplication(const char *programName);
    ~TApplication();

    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    // A form that fails to build is reported on standard error and in the
    // error box; no further form is created and Run ends at once.
    template <class Form>
    void CreateForm(Form *&reference)
    {
        if (startFailed)
            return;
        try {
            auto *form = new Form();
            forms.emplace_back(form);
            reference = form;
        } catch (const std::exception &error) {
            reportStartFailure(QString::fromUtf8(error.what()));
        }
    }

    // Shows the main form and runs the event loop; returns the loop's exit
    // code, or 1 when a form could not be created.
    int Run();

    static void setApplicationIcon(const QString &resourcePath);

    // The settings every Qt application of ours runs with, tests included:
    // once, after the Qt application is created and before any form.
    static void configureQt();

private:
    void reportStartFailure(const QString &message);

    bool startFailed = false;
    int argc = 1;
    char *argv[2];
    std::unique_ptr<QApplication> qt;
    std::vector<QPointer<TForm>> forms;
};
