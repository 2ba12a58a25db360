#pragma once

#include "winlayer/TForm.h"
#include "winlayer/TImage.h"
#include "winlayer/TLabel.h"

// The About window: a picture, the program's title, a credits line and a
// contact address. While it is open the main window takes no input.
class TForm2 : public TForm {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);
    ~TForm2() override;

    // Shows the window without waiting for it to close, and activates it.
    void showAbout();

    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TLabel *Label3 = nullptr;
    TImage *Image1 = nullptr;

    void FormClose(TObject *Sender, TCloseAction &Action);
};

extern TForm2 *Form2;
