#pragma once

#include <QApplication>
#include <QPointer>

#include <memory>
#include <vector>

class TForm;

// The application object: owns the Qt application and every form created
// through it. The first form created is the main form; when it closes, the
// event loop ends and every form is destroyed.
class TApplication {
public:
    // Qt sees only the program's own name, so no argument changes anything.
    explicit TApplication(const char *programName);
    ~TApplication();

    TApplication(const TApplication &) = delete;
    TApplication &operator=(const TApplication &) = delete;

    template <class Form>
    void CreateForm(Form *&reference)
    {
        auto *form = new Form();
        forms.emplace_back(form);
        reference = form;
    }

    // Shows the main form and runs the event loop; returns the exit code.
    int Run();

    static void setApplicationIcon(const QString &resourcePath);

    // The settings every Qt application of ours runs with, tests included.
    static void configureQt();

private:
    int argc = 1;
    char *argv[2];
    std::unique_ptr<QApplication> qt;
    std::vector<QPointer<TForm>> forms;
};
