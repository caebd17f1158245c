// Required fields before saving, the next date of a plan, and an
// employee's name and department from the code.
#include "FormHost.h"
#include "core/SysDbFixture.h"
#include "forms/FieldChecks.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QComboBox>

using namespace mdlControl;
using namespace SysDbTest;

namespace {

// A form with a label and a field per code, as the form builder makes them.
struct CheckedForm : FormHost {
    // Makes the label and the input under one code, the label 50 twips lower, and returns the
    // input. The label is not decoration: IsValidData takes the name in its message from it.
    // Fields stand 400 twips apart in call order.
    ControlItem* Field(int type, const char* code, const char* caption, int notNull) {
        const int top = 120 + 400 * n++;
        items.AddCtrl(-1, code, caption, 120, top + 50, 1000, 300);
        items.AddCtrl(type, code, caption, 1020, top, 2000, 300, 0, 0, notNull);
        return items.GetItem(code);
    }
    int n = 0;
};

TEST(IsValidData, RequiredFieldsInLayoutOrder) {
    struct Case {
        const char* what;
        // Runs after the form is built and shown, and changes just what the case is about.
        std::function<void(CheckedForm&)> fill;
        QString reported;  // "" for valid
    };
    // The message is the caption without its star plus 不能为空, so 书名* gives 书名不能为空. Just the first
    // empty field is reported. The required date and check box stay untouched in every case and
    // are not reported.
    const std::vector<Case> cases = {
        {"blanks only are empty", [](CheckedForm& f) { f.items.GetItem("Name")->SetText("   "); }, "书名不能为空"},
        {"the first of two empty fields", [](CheckedForm&) {}, "书名不能为空"},
        {"a disabled field is never reported",
         [](CheckedForm& f) {
             f.items.GetItem("Name")->SetEnabled(false);
             f.items.GetItem("Unit")->SetText("本");
         },
         ""},
        {"a selected entry with an empty text is filled",
         [](CheckedForm& f) {
             // Name is filled so that the check gets as far as the drop-down. There a selected row
             // counts as an answer even though its text is empty.
             f.items.GetItem("Name")->SetText("活着");
             QComboBox* box = f.items.GetItem("Unit")->cmbBox;
             box->addItem("");
             box->setCurrentIndex(0);
         },
         ""},
        {"the drop-down after a filled text",
         [](CheckedForm& f) { f.items.GetItem("Name")->SetText("活着"); }, "单位不能为空"},
    };
    for (const Case& c : cases) {
        CheckedForm form;
        form.Field(0, "Name", "书名*", 1);
        form.Field(1, "Unit", "单位*", 1);
        form.Field(2, "DateL", "日期*", 1);
        form.Field(3, "IsHide", "停用*", 1);
        form.Field(0, "Memo", "备注", 0);
        form.window.show();
        c.fill(form);
        Ui::PromptScript prompts;
        // An answer is queued just for the cases that should ask; the valid ones must get through
        // without a prompt.
        if (!c.reported.isEmpty()) prompts.ThenButton(Ui::Answer::Ok);
        EXPECT_EQ(IsValidData(form.items), c.reported.isEmpty()) << c.what;
        EXPECT_EQ(prompts.AskedTexts(), c.reported.isEmpty() ? QStringList() : QStringList({c.reported})) << c.what;
        if (!c.reported.isEmpty()) {
            const QString field = c.reported.startsWith("书名") ? "Name" : "Unit";
            // focusWidget of the window names the child that last received setFocus, so this works
            // without the window being active.
            EXPECT_EQ(form.window.focusWidget(), form.items.GetItem(field)->mCtrl) << c.what;
        }
    }
}

TEST(IsValidData, AFieldThatCannotBeExaminedAnswersInvalid) {
    ProgramFolder folder;
    FormHost form;
    form.items.AddCtrl(0, "Name", "书名", 1020, 120, 2000, 300, 0, 0, 1);  // no label to name it by
    Ui::PromptScript prompts;
    // An error while a field is examined counts as invalid, so saving is held back, and the log
    // names the field concerned.
    EXPECT_FALSE(IsValidData(form.items));
    EXPECT_TRUE(folder.ErrorLog().contains("mdlControlIsValidData(Name)"));
}

TEST(CalcNextDate, AddsThePeriodInItsUnit) {
    struct Case {
        const char *last, *period, *unit, *next;
    };
    // A month is added by the calendar: 31 January plus one month ends on 29 February in 2024, the
    // last day there is. Hours bring a time into the result. A period of zero or less, an empty
    // unit or an unreadable date writes nothing.
    for (const Case& c : std::vector<Case>{{"2024-01-31", "1", "月", "2024-02-29"},
                                           {"2024-01-31", "2", "年", "2026-01-31"},
                                           {"2024-01-31", "10", "日", "2024-02-10"},
                                           {"2024-01-31", "3", "小时", "2024-01-31 03:00:00"},
                                           {"2024-01-31", "0", "月", "unchanged"},
                                           {"2024-01-31", "-1", "月", "unchanged"},
                                           {"2024-01-31", "1", "", "unchanged"},
                                           {"31.01.", "1", "月", "unchanged"}}) {
        CheckedForm form;
        form.Field(0, "DateL", "上次", 0)->SetText(c.last);
        form.Field(0, "Period", "周期", 0)->SetText(c.period);
        form.Field(1, "PeriodUnit", "单位", 0)->SetText(c.unit);
        ControlItem* next = form.Field(0, "DateN", "下次", 0);
        // A marker, so that a result not written can be told from one written as empty.
        next->SetText("unchanged");
        CalcNextDate(form.items);
        EXPECT_EQ(next->Text(), c.next) << c.last << " " << c.period << c.unit;
    }
    CheckedForm missing;
    missing.Field(0, "DateL", "上次", 0)->SetText("2024-01-31");
    missing.Field(0, "Period", "周期", 0)->SetText("1");
    missing.Field(0, "DateN", "下次", 0);
    // The form has no PeriodUnit field. The call must cope with that and leave the next date
    // empty.
    CalcNextDate(missing.items);
    EXPECT_EQ(missing.items.GetItem("DateN")->Text(), "");
}

class FillEmployeeDeptTest : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(db->IsOpen());
        gDbAdo = db.Connect();
    }
    ProgramFolder folder;
    TestDb::FreshDb db{GetParam(), TestDb::DemoShopData()};
};

// The result tells whether the employee was found, not whether a field was filled.
TEST_P(FillEmployeeDeptTest, NameAndDepartmentFromTheCode) {
    CheckedForm form;
    ControlItem* man = form.Field(0, "EmpMan", "经办人", 0);
    ControlItem* dept = form.Field(1, "DepartMent", "部门", 0);
    EXPECT_TRUE(FillEmployeeDept(form.items, "E002"));
    EXPECT_EQ(man->Text(), "周建国");
    EXPECT_EQ(dept->Text(), "采购部");
    // An unknown code and one containing quotes both find nobody, and the name already in the
    // field is kept.
    for (const char* code : {"E999", "E002' Or '1'='1"}) {
        man->SetText("留");
        EXPECT_FALSE(FillEmployeeDept(form.items, code)) << code;
        EXPECT_EQ(man->Text(), "留");
    }
    FormHost empty;
    // Neither target field exists on this form, yet the answer is true because the code is known.
    EXPECT_TRUE(FillEmployeeDept(empty.items, "E001"));
}

OSTREL_ON_EVERY_ENGINE(FillEmployeeDeptTest);

}  // namespace
