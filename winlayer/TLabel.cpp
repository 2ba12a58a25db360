/*
 * Keeps a plain-text QLabel sized to its one line of text and, when a fixed background is set,
 * gives it a palette of its own for the window and window text roles only. The constructor and
 * setText both end in fitToText, which measures with the current font, and changeEvent refits on
 * font changes and rebuilds the palette on palette changes. matchTextToBackground sets the palette
 * itself, which raises another palette change, so the matchingText flag makes that nested call
 * return at once.
 */
#include "winlayer/TLabel.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QPalette>

#include "winlayer/Contrast.h"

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

void TLabel::setFixedBackground(const QColor &colour)
{
    fixedBackground = colour;
    matchTextToBackground();
}

void TLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    switch (event->type()) {
    case QEvent::FontChange:
        fitToText();
        break;
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        matchTextToBackground();
        break;
    default:
        break;
    }
}

void TLabel::fitToText()
{
    const QFontMetrics metrics(font());
    const QString shown = text().isEmpty() ? QStringLiteral(" ") : text();
    // resize keeps the top-left corner; margin and indent are zero from the constructor, so the
    // size is exactly the text's advance by the font's line height.
    resize(metrics.horizontalAdvance(shown), metrics.height());
}

// Only the two roles are the label's own; every other one still comes from
// the parent, so a new palette reaches the label as it reaches its siblings.
void TLabel::matchTextToBackground()
{
    if (!fixedBackground.isValid() || matchingText)
        return;
    // The text colour is judged against the parent's window text rather than the label's own, so
    // each rebuild starts from the surrounding colour and not one already adjusted.
    const QPalette surrounding = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette own;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        own.setColor(group, QPalette::Window, fixedBackground);
        own.setColor(group, QPalette::WindowText,
                     readableTextColour(surrounding.color(group, QPalette::WindowText), fixedBackground));
    }
    matchingText = true;
    setPalette(own);
    matchingText = false;
}
