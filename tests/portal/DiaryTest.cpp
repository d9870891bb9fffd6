#include <gtest/gtest.h>

#include "PortalTestScene.h"
#include "hud/PortalPageRequests.h"
#include "network/records/DataPlayerLogs.h"
#include "portal/PiratePortalDiary.h"
#include "uikit/TextUtils.h"

namespace {

using portal::PiratePortalDiary;

class DiaryTest : public portaltest::PortalTest {
protected:
    // The texts of the table's body rows, row by row.
    static std::vector<std::vector<std::string>> Rows(ui::Element& body) {
        std::vector<std::vector<std::string>> rows;
        auto* scroll = body.Q<ui::ScrollView>();
        if (!scroll) return rows;
        ui::Element* list = scroll->ContentContainerElement().ChildAt(0);
        for (int r = 0; list && r < list->ChildCount(); ++r) {
            std::vector<std::string> cells;
            for (auto* label : list->ChildAt(r)->QueryAll<ui::Label>()) cells.push_back(label->Text());
            rows.push_back(cells);
        }
        return rows;
    }
};

TEST_F(DiaryTest, TheLogShowsWhenAndTheEntrysTypeInReplyOrder) {
    auto& diary = Get<PiratePortalDiary>();
    PiratePortalDiary::Open();
    ASSERT_TRUE(RunUntil([&] { return diary.body->ChildCount() == 1; }));
    EXPECT_NE(FindText(*diary.body, "When"), nullptr);
    EXPECT_NE(FindText(*diary.body, "Message"), nullptr);
    auto rows = Rows(*diary.body);
    ASSERT_EQ(rows.size(), 2u);
    // the message column is the type; the value stays out of sight
    EXPECT_EQ(rows[0][1], "levelUp");
    EXPECT_EQ(rows[1][1], "treasure");
    EXPECT_EQ(rows[0][0], uikit::TextUtils::FormatLocalDateTime("2026-01-02T09:00:00.000Z").Value());
    EXPECT_EQ(FindText(*diary.body, "{\"gold\":120}"), nullptr);
    Shot("portal_diary");
}

TEST_F(DiaryTest, AnEmptyLogShowsTheHeaderAlone) {
    server.SetReply("/user/logs", {200, R"({"tag":"ok","message":[]})"});
    auto& diary = Get<PiratePortalDiary>();
    PiratePortalDiary::Open();
    ASSERT_TRUE(RunUntil([&] { return diary.body->ChildCount() == 1; }));
    EXPECT_NE(FindText(*diary.body, "When"), nullptr);
    EXPECT_TRUE(Rows(*diary.body).empty());
}

TEST_F(DiaryTest, TheChatsDiaryCommandOpensThePage) {
    auto& diary = Get<PiratePortalDiary>();
    hud::PortalPageRequests::diaryOpenRequested.Raise();
    ASSERT_TRUE(RunUntil([&] { return diary.body && diary.body->ChildCount() == 1; }));
}

TEST(DiaryCellTest, ColumnsGiveTimeTypeOrNothing) {
    network::DataPlayerLogs entry;
    entry.createdAt = "2026-03-04T05:06:07Z";
    entry.type = "quest";
    entry.value = "{\"id\":3}";
    network::DataPlayerLogs unreadable;
    unreadable.createdAt = "yesterday";
    struct Case {
        const network::DataPlayerLogs* entry;
        int column;
        std::string text;
    };
    const Case cases[] = {
        {&entry, 0, uikit::TextUtils::FormatLocalDateTime("2026-03-04T05:06:07Z").Value()},
        {&entry, 1, "quest"},
        {&entry, 2, ""},
        {&entry, -1, ""},
        {&unreadable, 0, ""},
        {&unreadable, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(PiratePortalDiary::GetLogCellText(*c.entry, c.column), c.text);
    }
}

}  // namespace
