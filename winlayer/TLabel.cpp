#include "winlayer/TLabel.h"

#include <QEvent>
#include <QFontMetrics>

TLabel::TLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setMargin(0);
    setIndent(0);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::NoFocus);
    fitToText();
}

void TLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fitToText();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToText();
}

void TLabel::fitToText()
{
    const QFontMetrics metrics(font());
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    resize(metrics.horizontalAdvance(shown), metrics.height());
}
