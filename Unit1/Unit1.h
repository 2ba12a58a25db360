#pragma once

#include <memory>

#include "core/run_clock.h"
#include "core/run_history.h"
#include "winlayer/TButton.h"
#include "winlayer/TForm.h"
#include "winlayer/TLabel.h"
#include "winlayer/TStringGrid.h"

// The main window: the introduction, the timed run, the first result in
// words and the table of all runs.
class TForm1 : public TForm {
    Q_OBJECT

public:
    explicit TForm1(QWidget *parent = nullptr);
    // The same window from another layout of the same controls.
    explicit TForm1(const QString &layoutPath, QWidget *parent = nullptr);
    ~TForm1() override;

    // The clock the runs read; the real clock unless a test puts in another.
    void useClock(std::unique_ptr<RunClock> clock);

    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TLabel *Label4 = nullptr;
    TLabel *Label5 = nullptr;
    TButton *Button1 = nullptr;
    TLabel *Label6 = nullptr;
    TLabel *Label7 = nullptr;
    TLabel *Label8 = nullptr;
    TLabel *Label9 = nullptr;
    TLabel *Label10 = nullptr;
    TLabel *Label11 = nullptr;
    TLabel *Label12 = nullptr;
    TLabel *Label13 = nullptr;
    TLabel *Label14 = nullptr;
    TStringGrid *StringGrid1 = nullptr;
    TButton *Button2 = nullptr;
    TButton *Button3 = nullptr;

    void Button1MouseDown(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button1MouseUp(TObject *Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void Button2Click(TObject *Sender);
    void Button3Click(TObject *Sender);

private:
    void showFirstResult(const TRunResult &run);
    // Entry is the run's number in the history, 0 when it was only counted.
    void showRepeatRun(const TRunResult &run, int entry);

    std::unique_ptr<RunClock> clock;
    QString firstRunCaption;
};

extern TForm1 *Form1;

// Every run since the first one, for as long as the program runs.
extern RunHistory History;
