/*
 * Tests the grid wrapper on its own, set up with the font and sizes that the fixture gives it.
 * Cells are read and written by column, then row, with row 0 being the header. Selection is a
 * column-row rectangle that never scrolls the view, and no cell can be edited nor any section
 * resized or moved.
 */
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>

#include "winlayer/TStringGrid.h"

namespace {

class StringGridTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(13);
        grid.setFont(font);
        grid.setGeometry(16, 16, 489, 113);
        // Two columns and fifty rows counting the header, each column 230 wide and each row 17
        // high before the grid line is added.
        grid.setDimensions(2, 50, 230, 17);
        // Columns 0 to 1 of row 1, the first row below the header.
        grid.setSelection({0, 1, 1, 1});
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    TStringGrid grid;
};

TEST_F(StringGridTest, HasTwoColumnsAndFiftyRowsWithAFixedHeader)
{
    EXPECT_EQ(grid.columnCountWithHeader(), 2);
    EXPECT_EQ(grid.rowCountWithHeader(), 50);
    EXPECT_EQ(grid.columnWidth(0), 231);  // 230 and the grid line
    EXPECT_EQ(grid.rowHeight(0), 18);     // 17 and the grid line
    EXPECT_EQ(grid.horizontalHeader()->height(), 18);
    EXPECT_TRUE(grid.cell(0, 0).isEmpty());
    EXPECT_TRUE(grid.cell(1, 49).isEmpty());
    EXPECT_EQ(grid.selectedRow(), 1);
    EXPECT_EQ(grid.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // Fifty rows of 18 pixels cannot fit in a height of 113, so the vertical bar shows, while the
    // horizontal one is always off.
    EXPECT_TRUE(grid.verticalScrollBar()->isVisible());
    EXPECT_EQ(grid.frameShadow(), QFrame::Sunken);
}

TEST_F(StringGridTest, CellsAreAddressedByColumnAndRowWithTheHeaderAsRowZero)
{
    grid.setCell(0, 0, QStringLiteral("заголовок"));
    grid.setCell(1, 49, QStringLiteral("последняя"));
    grid.setCell(0, 50, QStringLiteral("вне таблицы"));  // dropped
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text(), QStringLiteral("заголовок"));
    // The widget's item rows start below the header, so grid row 49 is item row 48.
    EXPECT_EQ(grid.item(48, 1)->text(), QStringLiteral("последняя"));
    EXPECT_TRUE(grid.cell(0, 50).isEmpty());
}

TEST_F(StringGridTest, SelectingARowNeverScrolls)
{
    grid.verticalScrollBar()->setValue(3);
    for (const int row : {30, 49, 2}) {
        grid.setSelection({0, row, 1, row});
        EXPECT_EQ(grid.selectedRow(), row);
        EXPECT_EQ(grid.verticalScrollBar()->value(), 3);
    }
    // Row 50 is past the last row, so the selection is emptied instead.
    grid.setSelection({0, 50, 1, 50});
    EXPECT_EQ(grid.selectedRow(), -1);
    EXPECT_TRUE(grid.selectionModel()->selectedIndexes().isEmpty());
}

TEST_F(StringGridTest, CellsCannotBeEditedNorSectionsMoved)
{
    grid.setCell(0, 1, QStringLiteral("1"));
    const QRect cell = grid.visualRect(grid.model()->index(0, 0));
    // Double click, F2 and typing are the usual editing triggers; none of them opens a line edit,
    // and the cell keeps its text.
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::keyClick(&grid, Qt::Key_F2);
    QTest::keyClicks(&grid, QStringLiteral("9"));
    EXPECT_TRUE(grid.findChildren<QLineEdit *>().isEmpty());
    EXPECT_EQ(grid.cell(0, 1), QStringLiteral("1"));
    EXPECT_EQ(grid.horizontalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_FALSE(grid.horizontalHeader()->sectionsMovable());
    EXPECT_EQ(grid.selectionBehavior(), QAbstractItemView::SelectRows);
    EXPECT_EQ(grid.selectionMode(), QAbstractItemView::SingleSelection);
}

} // namespace
