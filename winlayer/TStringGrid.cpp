/*
 * Builds a read-only, single-row-selection grid on QTableWidget whose row 0 is the horizontal
 * header, so the grid's row numbers are one more than the table's. setDimensions creates the
 * header item and every data item up front; itemAt turns (column, row) into the header item or a
 * table item, and cell and setCell both go through it. Selection goes through the selection model
 * with auto-scroll switched off, and the highlight colours are rebuilt on each palette change,
 * guarded against the change that setPalette itself raises.
 */
#include "winlayer/TStringGrid.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>

#include <algorithm>

#include "winlayer/Contrast.h"

TStringGrid::TStringGrid(QWidget *parent) : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setShowGrid(true);
    setGridStyle(Qt::SolidLine);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Scrolling moves by whole rows; with the single step of 1 set in setDimensions, each step
    // moves one data row.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    // A two-pixel sunken edge, which leaves the sixth row of the designed
    // height a one-pixel sliver.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    // Row numbers are not shown, but the hidden vertical header's sections still set each row's
    // height.
    verticalHeader()->hide();

    QHeaderView *header = horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionsMovable(false);
    matchHighlightToText();
}

void TStringGrid::changeEvent(QEvent *event)
{
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
        matchHighlightToText();
}

// Only the highlight is the grid's own; every other colour still comes from
// the parent, so a new palette reaches the grid as it reaches its siblings.
void TStringGrid::matchHighlightToText()
{
    if (matchingHighlight)
        return;
    const QPalette surrounding = parentWidget() ? parentWidget()->palette() : QApplication::palette(this);
    QPalette own;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // For each colour group the parent's highlighted-text colour is kept and only the
        // highlight beneath it is adjusted against it by readableBackground.
        const QColor text = surrounding.color(group, QPalette::HighlightedText);
        own.setColor(group, QPalette::Highlight,
                     readableBackground(surrounding.color(group, QPalette::Highlight), text));
        own.setColor(group, QPalette::HighlightedText, text);
    }
    matchingHighlight = true;
    setPalette(own);
    matchingHighlight = false;
}

void TStringGrid::setDimensions(int columns, int rows, int columnWidth, int rowHeight)
{
    // Qt counts the 1-pixel grid line into each section.
    setColumnCount(columns);
    // One of the rows asked for is the header, so the table holds rows - 1: setDimensions(3, 6,
    // 64, 18) gives 5 table rows, sections 65 pixels wide and 19 high, and a header 19 high.
    setRowCount(rows - 1);
    QHeaderView *header = horizontalHeader();
    header->setMinimumSectionSize(1);
    header->setDefaultSectionSize(columnWidth + 1);
    header->setFixedHeight(rowHeight + 1);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(rowHeight + 1);
    for (int column = 0; column < columns; ++column) {
        // Header items stand for row 0; data items are enabled and selectable but lack
        // ItemIsEditable.
        setHorizontalHeaderItem(column, new QTableWidgetItem(QString()));
        for (int row = 0; row < rowCount(); ++row) {
            auto *item = new QTableWidgetItem(QString());
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            setItem(row, column, item);
        }
    }
    verticalScrollBar()->setSingleStep(1);
}

QTableWidgetItem *TStringGrid::itemAt(int column, int row) const
{
    // row may equal rowCount() because grid row n is table row n - 1: with 5 table rows, rows 0 to
    // 5 are valid and row 0 is the header item.
    if (column < 0 || column >= columnCount() || row < 0 || row > rowCount())
        return nullptr;
    return row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
}

QString TStringGrid::cell(int column, int row) const
{
    const QTableWidgetItem *found = itemAt(column, row);
    return found ? found->text() : QString();
}

void TStringGrid::setCell(int column, int row, const QString &text)
{
    if (QTableWidgetItem *found = itemAt(column, row))
        found->setText(text);
}

void TStringGrid::setSelection(const TGridRect &rect)
{
    // Top counts from the header, so Top 1 is table row 0; a Top of 0 or one past the last data
    // row clears the selection. Only Top and Left are read.
    if (rect.Top < 1 || rect.Top - 1 >= rowCount()) {
        selectNoRow();
        return;
    }
    // Making a cell current scrolls it into view; the selection must not.
    const bool scrolled = hasAutoScroll();
    setAutoScroll(false);
    // A negative Left falls back to column 0.
    const QModelIndex first = model()->index(rect.Top - 1, std::max(0, rect.Left));
    selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(scrolled);
}

void TStringGrid::selectNoRow()
{
    selectionModel()->clearSelection();
    // NoUpdate leaves the just-cleared selection as it is while the current index becomes invalid.
    selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
}

int TStringGrid::selectedRow() const
{
    const QModelIndexList rows = selectionModel()->selectedRows();
    // Adds one so the result counts the header row, as the grid's rows do.
    return rows.isEmpty() ? -1 : rows.first().row() + 1;
}
