/*
 * The About window: showAbout raises it without waiting, and closing it re-enables the main
 * window, which Button2Click disables after calling showAbout.
 */
#include "Unit2/Unit2.h"

#include "Unit1/Unit1.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent) : TForm(parent)
{
    publish(QStringLiteral("FormClose"), &TForm2::FormClose);
    loadLayout(QStringLiteral(":/layouts/Unit2.json"));
    bind(Label1, "Label1");
    bind(Label2, "Label2");
    bind(Label3, "Label3");
    bind(Image1, "Image1");
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::showAbout()
{
    show();
    raise();
    activateWindow();
}

void TForm2::FormClose(TObject *, TCloseAction &)
{
    // Null once the main window's destructor has cleared it.
    if (Form1)
        Form1->setEnabled(true);
}
