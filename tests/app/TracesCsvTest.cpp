// The traces' data as a spreadsheet reads it: read back, field by field, it gives the traces of
// a running circuit again, with the time of each point and its value in units of U_cc.
#include "FormDriving.h"

#include "app/TracesCsv.h"
#include "app/astabilni_obvod.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream in(line);
    for (std::string f; std::getline(in, f, ';');)
        fields.push_back(f);
    return fields;
}

// A number written with a decimal comma, as a Czech spreadsheet reads it, in hundredths.
int HundredthsOf(const std::string& text) {
    std::string dotted = text;
    const std::size_t comma = dotted.find(',');
    EXPECT_NE(comma, std::string::npos) << text;
    if (comma != std::string::npos) dotted[comma] = '.';
    EXPECT_EQ(dotted.find_first_not_of("-0123456789."), std::string::npos) << text;
    return static_cast<int>(std::lround(std::stod(dotted) * 100));
}

TEST(TracesCsv, ReadBackItIsTheTraces) {
    app::TForm1 form;
    tools::ClickOn(form, *form.Panel2);                       // START
    form.AdvanceClock(300 * std::int64_t{app::TickInterval}); // the plots full
    const std::string csv = app::TracesCsv(form.Traces);

    ASSERT_EQ(csv.rfind("\xEF\xBB\xBF", 0), 0u) << "UTF-8 with its mark";
    std::vector<std::string> lines;
    for (std::size_t at = 3; at < csv.size();) {
        const std::size_t end = csv.find("\r\n", at);
        ASSERT_NE(end, std::string::npos) << "every line ends in CRLF";
        lines.push_back(csv.substr(at, end - at));
        at = end + 2;
    }
    ASSERT_EQ(lines.size(), 1u + sim::TracePoints);
    EXPECT_EQ(lines[0], "čas [s];uC1 (řádek);uC1 (U_cc);uC2 (řádek);uC2 (U_cc);"
                        "uBE1 (řádek);uBE1 (U_cc);uBE2 (řádek);uBE2 (U_cc);"
                        "uCE1 (řádek);uCE1 (U_cc);uCE2 (řádek);uCE2 (U_cc)");
    bool sawNegative = false;
    for (int i = 1; i <= sim::TracePoints; ++i) {
        const std::vector<std::string> f = Fields(lines[static_cast<std::size_t>(i)]);
        ASSERT_EQ(f.size(), 13u) << "point " << i;
        // 0,2 s a point, the newest at 0.
        EXPECT_EQ(HundredthsOf(f[0]), (i - sim::TracePoints) * 20) << "point " << i;
        for (std::size_t t = 0; t < sim::TraceCount; ++t) {
            const sim::TTraceRow& row = sim::TraceTable[t];
            const std::int32_t y = (form.Traces.*row.Member).Point(i).Y;
            EXPECT_EQ(f[1 + 2 * t], std::to_string(y)) << row.Name << " at " << i;
            const int value = HundredthsOf(f[2 + 2 * t]);
            EXPECT_EQ(value, app::SupplyHundredths(y, row.Baseline)) << row.Name << " at " << i;
            sawNegative = sawNegative || value < 0;
        }
    }
    EXPECT_TRUE(sawNegative) << "a base below its axis, written with its sign";
    EXPECT_EQ(Fields(lines[1])[0], "-55,8");
    EXPECT_EQ(Fields(lines.back())[0], "0,0");
}

} // namespace
