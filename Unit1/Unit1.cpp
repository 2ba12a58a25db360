#include "Unit1/Unit1.h"

#include "Unit2/Unit2.h"
#include "core/score.h"
#include "core/timed_run.h"
#include "winlayer/EError.h"

TForm1 *Form1 = nullptr;
RunHistory History;

namespace {
const QString RepeatCaption = QStringLiteral("Повтор");
}

TForm1::TForm1(QWidget *parent) : TForm1(QStringLiteral(":/layouts/Unit1.json"), parent) {}

TForm1::TForm1(const QString &layoutPath, QWidget *parent)
    : TForm(parent), clock(std::make_unique<SystemRunClock>())
{
    publish(QStringLiteral("Button1MouseDown"), &TForm1::Button1MouseDown);
    publish(QStringLiteral("Button1MouseUp"), &TForm1::Button1MouseUp);
    publish(QStringLiteral("Button2Click"), &TForm1::Button2Click);
    publish(QStringLiteral("Button3Click"), &TForm1::Button3Click);
    loadLayout(layoutPath);

    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Label4, "Label4");
    bind(Label5, "Label5");
    bind(Button1, "Button1");
    bind(Label6, "Label6");
    bind(Label7, "Label7");
    bind(Label8, "Label8");
    bind(Label9, "Label9");
    bind(Label10, "Label10");
    bind(Label11, "Label11");
    bind(Label12, "Label12");
    bind(Label13, "Label13");
    bind(Label14, "Label14");
    bind(StringGrid1, "StringGrid1");
    bind(Button2, "Button2");
    bind(Button3, "Button3");
    firstRunCaption = Button1->text();

    // Entry i of the history is shown in row i; the last entry has no row.
    if (StringGrid1->rowCountWithHeader() != RunCapacity)
        throw EError(QStringLiteral("Layout %1: StringGrid1 has %2 rows with its header, the run history needs %3")
                         .arg(layoutPath)
                         .arg(StringGrid1->rowCountWithHeader())
                         .arg(RunCapacity));
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::useClock(std::unique_ptr<RunClock> newClock)
{
    clock = std::move(newClock);
}

void TForm1::Button1MouseDown(TObject *, TMouseButton, TShiftState, int, int)
{
    Label1->hide();
    Label2->hide();
    Label3->hide();
    Label4->hide();
    Label5->hide();
    Label6->show();
    Label7->hide();
    Label8->hide();
    Label9->hide();
    Label10->hide();
    Label11->hide();
    Label12->hide();
    StringGrid1->hide();
    Button2->hide();
    Button3->hide();
}

// The whole run happens here, on the GUI thread: nothing is repainted and no
// input is handled until it returns.
void TForm1::Button1MouseUp(TObject *, TMouseButton, TShiftState, int, int)
{
    // A release that comes with its press, as a tap delivers them, comes
    // before the event loop has drawn the waiting view the press set up.
    paintOnScreenNow();
    Button1->hide();
    const TRunResult run = performRun(*clock, [this] { Label1->hide(); });

    Label6->hide();
    Button1->show();
    Button2->show();
    Button3->show();

    // The caption is the only record of whether the first run has happened:
    // the layout's "Тест" before it, "Повтор" after. Any other caption means
    // a repeat run.
    if (Button1->text() == firstRunCaption) {
        History.startWith(run);
        showFirstResult(run);
    } else {
        showRepeatRun(run, History.append(run));
    }
}

void TForm1::showFirstResult(const TRunResult &run)
{
    Label7->setText(QStringLiteral("За 10 секунд ваш процессор совершил ") + QString::number(run.Iterations) +
                    QStringLiteral(" итераций цикла."));
    Label8->setText(QStringLiteral("За это же время Duron 750 совершил примерно ") +
                    QString::number(ReferenceCount) + QStringLiteral(" интераций."));
    Label9->setText(QStringLiteral("Следовательно, истинная производительность процессора составляет"));
    Label10->setText(QStringLiteral("примерно ") + QString::number(run.Mhz) + QStringLiteral(" МГЦ."));
    Label7->show();
    Label8->show();
    Label9->show();
    Label10->show();
    Label11->show();
    Label12->show();
    Button1->setText(RepeatCaption);
    // Row 1 of the table, hidden until the first repeat run.
    StringGrid1->setCell(0, 1, QString::number(run.Iterations));
    StringGrid1->setCell(1, 1, QString::number(run.Mhz));
}

void TForm1::showRepeatRun(const TRunResult &run, int entry)
{
    if (StringGrid1->cell(0, 0).isEmpty()) {
        StringGrid1->setCell(0, 0, QStringLiteral("количество итераций"));
        StringGrid1->setCell(1, 0, QStringLiteral("частота процессора"));
    }
    // The last entry of the store has no row, and a run past the store no
    // entry; both still count in the average, and no row is highlighted.
    if (entry > 0 && entry < StringGrid1->rowCountWithHeader()) {
        StringGrid1->setCell(0, entry, QString::number(run.Iterations));
        StringGrid1->setCell(1, entry, QString::number(run.Mhz));
        StringGrid1->setSelection({0, entry, 1, entry});
    } else {
        StringGrid1->selectNoRow();
    }
    StringGrid1->show();

    Label13->setText(QStringLiteral("Последний тест: ") + QString::number(run.Mhz) + QStringLiteral(" МГЦ"));
    Label14->setText(QStringLiteral("Среднее значение: ") + QString::number(History.averageMhz()) +
                     QStringLiteral(" МГЦ"));
    Label13->show();
    Label14->show();
}

void TForm1::Button2Click(TObject *)
{
    if (Form2)
        Form2->showAbout();
    setEnabled(false);
}

void TForm1::Button3Click(TObject *)
{
    close();
}
