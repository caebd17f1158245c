// The preparation of a drop-down field just made, by its source name.
#include "core/DbGlobals.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

QStringList Entries(const QComboBox& box) {
    QStringList out;
    for (int i = 0; i < box.count(); ++i) out << box.itemText(i);
    return out;
}

// The box is rebuilt for each case, while gUseDftDept is global. Its value is saved when the
// fixture is constructed, before a test can change it, and put back in TearDown.
class PrepareFieldCombo : public testing::Test {
protected:
    void SetUp() override { Reset(); }
    // A search field as the builder leaves it: its "all" entry and a text.
    void Reset() {
        box.clear();
        box.setEditable(true);
        FormCtrl::AddItem(box, QStringLiteral("所有"));
        box.setEditText(QStringLiteral("留下的"));
    }
    void TearDown() override { gUseDftDept = savedDftDept; }
    QComboBox box;
    int savedDftDept = gUseDftDept;
};

TEST_F(PrepareFieldCombo, TheAssemblyDirectionGetsItsListInAnyCase) {
    // The second name meets a box that already holds the two entries. Finding exactly two again
    // shows that the list is replaced, not extended, and the 所有 entry goes with it.
    for (const char* name : {"zzcxtype", "ZZCXType"}) {
        EXPECT_EQ(mdlJxc::PrepareFieldCombo(&box, QString::fromLatin1(name)), 0) << name;
        EXPECT_EQ(Entries(box), (QStringList{"组装单", "拆卸单"})) << name;
        EXPECT_EQ(box.currentText(), "组装单");
    }
}

TEST_F(PrepareFieldCombo, DepartmentFieldsAnswerOneAndOtherFieldsAreLeftAlone) {
    struct Case {
        const char* name;
        int useDftDept;
        int result;
        const char* text;
    };
    // The result is 1 for the three department names and 0 for the others. The text is cleared in
    // one case, department with gUseDftDept at 1; the entries stay in all of them.
    for (const Case& c : {Case{"indepartment", 0, 1, "留下的"}, Case{"OutDepartMent", 0, 1, "留下的"},
                          Case{"department", 1, 1, ""}, Case{"customer", 1, 0, "留下的"}, Case{"empman", 1, 0, "留下的"}}) {
        // Needed in each round, as an earlier case may have emptied the text.
        Reset();
        gUseDftDept = c.useDftDept;
        EXPECT_EQ(mdlJxc::PrepareFieldCombo(&box, QString::fromLatin1(c.name)), c.result) << c.name;
        EXPECT_EQ(box.currentText(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(Entries(box), QStringList{"所有"}) << c.name;
    }
}

}  // namespace
