#pragma once

#include <QLabel>

// One line of left-aligned text on an opaque background, sized to its text
// whenever the text changes; left and top stay put. An empty label is as wide
// as one blank.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    void setText(const QString &text);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
};
