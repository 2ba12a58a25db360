#include "main_window_fixture.h"

#include <QFontMetrics>
#include <QHeaderView>

namespace {

// A label's width is that of its text; the design's figure is the width
// the text had in the original face.
constexpr int SizedToText = -1;

struct Placement {
    const char *window;
    const char *control;
    int left;
    int top;
    int width;
    int height;
};

// Every control of both windows where the design puts it.
const Placement Design[] = {
    {"Form1", "Label1", 16, 16, 504, 16},
    {"Form1", "Label2", 16, 40, 478, 16},
    {"Form1", "Label3", 16, 80, 481, 16},
    {"Form1", "Label4", 16, 104, 318, 16},
    {"Form1", "Label5", 16, 144, 480, 16},
    {"Form1", "Label6", 184, 96, 168, 16},
    {"Form1", "Label7", 16, 16, 3, 16},
    {"Form1", "Label8", 16, 40, 3, 16},
    {"Form1", "Label9", 16, 80, 3, 16},
    {"Form1", "Label10", 16, 104, 3, 16},
    {"Form1", "Label11", 16, 144, 464, 16},
    {"Form1", "Label12", 16, 168, 406, 16},
    {"Form1", "Label13", 16, 144, 3, 16},
    {"Form1", "Label14", 16, 168, 3, 16},
    {"Form1", "StringGrid1", 16, 16, 489, 113},
    {"Form1", "Button1", 344, 196, 75, 25},
    {"Form1", "Button2", 230, 196, 103, 25},
    {"Form1", "Button3", 430, 196, 75, 25},
    {"Form2", "Label1", 184, 16, SizedToText, 16},
    {"Form2", "Label2", 184, 40, SizedToText, 16},
    {"Form2", "Label3", 184, 64, SizedToText, 16},
    {"Form2", "Image1", 0, 0, 168, 100},
};

class LayoutGeometryTest : public BothWindowsTest {};

TEST_F(LayoutGeometryTest, EveryControlStandsWhereTheDesignPutsIt)
{
    int placed = 0;
    for (const Placement &p : Design) {
        QWidget *window = QLatin1String(p.window) == QLatin1String("Form1") ? static_cast<QWidget *>(form.get())
                                                                             : about.get();
        auto *control = window->findChild<QWidget *>(QLatin1String(p.control), Qt::FindDirectChildrenOnly);
        ASSERT_NE(control, nullptr) << p.window << "." << p.control;
        const std::string where = std::string(p.window) + "." + p.control;
        ++placed;
        EXPECT_EQ(control->pos(), QPoint(p.left, p.top)) << where;
        auto *label = qobject_cast<TLabel *>(control);
        if (!label) {
            EXPECT_EQ(control->size(), QSize(p.width, p.height)) << where;
            continue;
        }
        const QFontMetrics metrics(label->font());
        const QString text = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
        EXPECT_EQ(label->size(), QSize(metrics.horizontalAdvance(text), metrics.height())) << where;
        EXPECT_LE(label->height(), p.height) << where;
        // A text the window starts with takes no more room than the design gave it.
        if (p.width != SizedToText && !label->text().isEmpty()) {
            EXPECT_LE(label->width(), p.width) << where;
        }
    }
    // The table names every control of both windows.
    EXPECT_EQ(placed, form->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size() +
                          about->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size());
}

TEST_F(LayoutGeometryTest, TheTableShowsItsHeaderAndFiveWholeRowsAboveTheLastResult)
{
    run(9'300'000);
    for (int i = 0; i < 6; ++i)
        run(9'300'000);
    TStringGrid *grid = form->StringGrid1;
    ASSERT_TRUE(grid->isVisible());
    const QRect viewport = grid->viewport()->geometry();
    EXPECT_EQ(grid->horizontalHeader()->geometry().bottom() + 1, viewport.top());
    // Data row 5 is the model's row 4; data row 6 shows only as a sliver.
    EXPECT_LE(grid->visualRect(grid->model()->index(4, 0)).bottom(), viewport.height() - 1);
    EXPECT_EQ(grid->visualRect(grid->model()->index(5, 0)).top(), viewport.height() - 1);
    EXPECT_LT(grid->geometry().bottom(), form->Label13->geometry().top());
}

} // namespace
