/*
 * Checks the history table and the two summary labels that repeat runs fill. It covers the header,
 * written only on the first repeat run, and one row per run, selected as it is written without
 * scrolling. It also covers the last and average megahertz, with halves going to the even
 * neighbour, and what happens once the fifty-row table is full.
 */
#include "main_window_fixture.h"

#include <QScrollBar>

namespace {

TEST_F(MainWindowTest, FirstRepeatRunWritesTheHeaderAndShowsBothRows)
{
    run(9'300'000);   // 750
    run(9'312'400);   // 751
    EXPECT_EQ(visibleControls(),
              names({"StringGrid1", "Label13", "Label14", "Button1", "Button2", "Button3"}));
    TStringGrid *grid = form->StringGrid1;
    EXPECT_EQ(grid->cell(0, 0), QStringLiteral("количество итераций"));
    EXPECT_EQ(grid->cell(1, 0), QStringLiteral("частота процессора"));
    EXPECT_EQ(grid->cell(0, 1), QStringLiteral("9300000"));
    EXPECT_EQ(grid->cell(1, 1), QStringLiteral("750"));
    EXPECT_EQ(grid->cell(0, 2), QStringLiteral("9312400"));
    EXPECT_EQ(grid->cell(1, 2), QStringLiteral("751"));
    // The newest written row is the selected one.
    EXPECT_EQ(grid->selectedRow(), 2);
    EXPECT_EQ(form->Label13->text(), QStringLiteral("Последний тест: 751 МГЦ"));
    EXPECT_EQ(form->Label14->text(), QStringLiteral("Среднее значение: 750 МГЦ"));  // 750.5 to even
    EXPECT_EQ(form->Button1->text(), QStringLiteral("Повтор"));
}

TEST_F(MainWindowTest, AveragesWithTiesToEven)
{
    run(9'312'400);   // 751
    run(9'324'800);   // 752
    EXPECT_EQ(form->Label14->text(), QStringLiteral("Среднее значение: 752 МГЦ"));  // 751.5
}

TEST_F(MainWindowTest, TheHeaderIsWrittenOnlyWhileEmpty)
{
    run(9'300'000);
    run(9'300'000);
    // Row 0 is the header; changing one of its cells shows whether a later run writes it again.
    form->StringGrid1->setCell(1, 0, QStringLiteral("изменено"));
    run(9'300'000);
    EXPECT_EQ(form->StringGrid1->cell(1, 0), QStringLiteral("изменено"));
}

TEST_F(MainWindowTest, NewRowsAreSelectedWithoutScrolling)
{
    for (int i = 0; i < 6; ++i)
        run(9'300'000 + 12'400 * i);
    TStringGrid *grid = form->StringGrid1;
    // Six runs fill rows 1 to 6, and selecting row 6 leaves the scroll bar at the top.
    EXPECT_EQ(grid->selectedRow(), 6);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 0);

    // A scroll position the user chose, and a row they picked, last until the next run.
    grid->verticalScrollBar()->setValue(2);
    // Selects grid row 3, columns 0 to 1.
    grid->setSelection({0, 3, 1, 3});
    run(9'300'000);
    EXPECT_EQ(grid->selectedRow(), 7);
    EXPECT_EQ(grid->verticalScrollBar()->value(), 2);
}

TEST_F(MainWindowTest, TheFiftiethEntryCountsButHasNoRow)
{
    run(9'300'000);                       // entry 1: 750
    for (int entry = 2; entry <= 49; ++entry)
        run(9'300'000);
    TStringGrid *grid = form->StringGrid1;
    // The table has fifty rows counting the header, so entries 1 to 49 fill rows 1 to 49.
    EXPECT_EQ(grid->selectedRow(), 49);
    EXPECT_EQ(grid->cell(0, 49), QStringLiteral("9300000"));

    run(18'600'000);                      // entry 50: 1500
    // History holds the fiftieth entry, but the table has no row 50 for it, so the selection and
    // the current index are cleared instead.
    EXPECT_EQ(History.count(), 50);
    EXPECT_EQ(grid->selectedRow(), -1);
    EXPECT_FALSE(grid->selectionModel()->hasSelection());
    EXPECT_FALSE(grid->currentIndex().isValid());
    EXPECT_EQ(grid->cell(0, 49), QStringLiteral("9300000"));
    EXPECT_EQ(form->Label13->text(), QStringLiteral("Последний тест: 1500 МГЦ"));
    EXPECT_EQ(form->Label14->text(), QStringLiteral("Среднее значение: 765 МГЦ"));  // 38250 / 50

    // Beyond the store: counted in the average, shown as the last result,
    // never written anywhere, and the count does not wrap.
    for (int extra = 0; extra < 250; ++extra)
        run(18'600'000);
    // History stays at 50 while the average keeps counting every run, 300 in all.
    EXPECT_EQ(History.count(), 50);
    EXPECT_EQ(grid->selectedRow(), -1);
    EXPECT_EQ(form->Label13->text(), QStringLiteral("Последний тест: 1500 МГЦ"));
    // (49 * 750 + 251 * 1500) / 300 = 1377.5 -> 1378
    EXPECT_EQ(form->Label14->text(), QStringLiteral("Среднее значение: 1378 МГЦ"));
    EXPECT_EQ(visibleControls(), names({"StringGrid1", "Label13", "Label14", "Button1", "Button2", "Button3"}));
}

} // namespace
