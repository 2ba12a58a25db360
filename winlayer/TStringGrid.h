#pragma once

#include <QTableWidget>

// The rectangle of cells a grid's selection covers.
struct TGridRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

// A grid of text cells addressed by (column, row). Row 0 is the fixed header
// row, which stays in view while the data rows scroll; there is no fixed
// column. Whole rows are selected, one at a time; cells are read-only. The
// selected row keeps the palette's colours where its text is readable on
// them, and a darker or lighter highlight where it is not.
class TStringGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit TStringGrid(QWidget *parent = nullptr);

    // Sets the grid's geometry: column count, row count including the
    // header row, column width and row height without the 1-pixel lines.
    void setDimensions(int columns, int rows, int columnWidth, int rowHeight);

    int columnCountWithHeader() const { return columnCount(); }
    int rowCountWithHeader() const { return rowCount() + 1; }

    // A cell never written reads as empty; writes outside the grid are
    // dropped.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);

    // Selects the rows of the rectangle without scrolling. A rectangle that
    // lies outside the data rows leaves no row selected.
    void setSelection(const TGridRect &rect);
    // Leaves no row selected and no cell current.
    void selectNoRow();
    // The selected data row, or -1.
    int selectedRow() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    QTableWidgetItem *itemAt(int column, int row) const;
    void matchHighlightToText();

    bool matchingHighlight = false;
};
