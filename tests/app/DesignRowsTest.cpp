// The rows that the view's tests build their picture controls from are the window's own: each
// one names a picture of the design table with the same rectangle and visibility.
#include "app/FormDesign.h"
#include "support/PictureDesignRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>

namespace {

void ExpectRowsOfTheDesign(std::span<const testsupport::TPictureDesign> rows) {
    const std::span<const app::TPictureDesign> design = app::Panel4Graphics();
    for (const testsupport::TPictureDesign& row : rows) {
        const auto it =
            std::find_if(design.begin(), design.end(),
                         [&](const app::TPictureDesign& d) { return d.Name == row.Name; });
        ASSERT_NE(it, design.end()) << row.Name << " is not a picture of the design";
        EXPECT_EQ(ui::TRect::FromBounds(row.Left, row.Top, row.Width, row.Height), it->Bounds)
            << row.Name;
        EXPECT_EQ(row.Visible, it->Visible) << row.Name;
    }
}

TEST(DesignRows, TheViewTestsStripsAreTheDesigns) {
    ExpectRowsOfTheDesign(testsupport::kStripsAsCreated);
}

TEST(DesignRows, TheViewTestsIndicatorsAreTheDesigns) {
    ExpectRowsOfTheDesign(testsupport::kIndicatorsAsCreated);
}

} // namespace
