// The reader's faults as a player reads them in the message box.
#include <gtest/gtest.h>

#include "ui/record_errors.h"

namespace xq::testing {
namespace {

struct ErrorCase {
    RecordError error;
    const char* shown;
};

const ErrorCase errorCases[] = {
    {{6, "move 3 '车一进三': no legal move is named so"},
     "第6行,第3步“车一进三”:没有一步合法的着法是这样写的"},
    {{2, "move 12 'R1+1': names more than one legal move"},
     "第2行,第12步“R1+1”:可以指不止一步合法的着法"},
    // A move's text may hold the reader's own separator; the reason is the last part.
    {{1, "move 1 'a': b': not a move"}, "第1行,第1步“a': b”:不是着法"},
    // Any other fault is shown as the reader wrote it, and a line 0 is not shown.
    {{0, "too many ranks (expected 10)"}, "too many ranks (expected 10)"},
    {{4, "move x 'y': not a move"}, "第4行,move x 'y': not a move"},
};

TEST(RecordErrorText, namesLineMoveAndReasonForAPlayer) {
    for (const ErrorCase& c : errorCases)
        EXPECT_EQ(recordErrorText(c.error).toStdString(), c.shown) << c.error.message;
}

}  // namespace
}  // namespace xq::testing
