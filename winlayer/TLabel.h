#pragma once

#include <QColor>
#include <QLabel>

// One line of left-aligned text on an opaque background, sized to its text
// whenever the text changes; left and top stay put. An empty label is as wide
// as one blank.
//
// By default the background is the parent window's. A label may instead have
// a fixed background colour; its text then keeps the palette's window text
// colour only while that stays readable on it, and turns black otherwise.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    void setFixedBackground(const QColor &colour);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitToText();
    void matchTextToBackground();

    QColor fixedBackground;
    bool matchingText = false;
};
