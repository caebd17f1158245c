// What the entry dialog takes from its layout row: the columns by
// configuration version, the presets of a grid type, the caption by mode,
// and the small text rules of field lists, the audit list and the
// attachment folder.
#include "RecordsFixture.h"

#include "records/InputLayout.h"

namespace {

// Fixture for the cases that need a database; the plain rules below run as InputLayoutRules
// without one.
class InputLayoutTest : public RecordsTest {
protected:
    // The customer layout row, changed in the snapshot only.
    RecordsetPtr Row(const std::vector<std::pair<QString, QVariant>>& changes = {}) {
        // Opened anew on each call, so the changes of one case cannot leak into the next.
        RecordsetPtr row = gDbSys->OpenRecordset("Select * From DBTblList Where ID=2101");
        EXPECT_TRUE(row && !row->IsEOF());
        for (const auto& [column, value] : changes) row->SetValue(column, value);
        return row;
    }
};

TEST_P(InputLayoutTest, ColumnsAreReadAsFarAsTheVersionReaches) {
    const RecordsetPtr row = Row({{"TGField", "GroupID"}, {"TableMain", "Pub_Customer"}, {"RelField", "  CusID "},
                                  {"ShowSelObj", 1}, {"FuncList", "a=b"}, {"GridTypeC", 0}});
    // Each row shows what a version adds: TGField and RelField are read from 1 on, ShowSelObj by
    // 5, TableMain and FuncList by 7. Below that the column is ignored although the row holds a
    // value, so RelField stays "PID" at version 0 and becomes "CusID", trimmed of its blanks, at
    // version 1.
    struct Case {
        int version;
        QString tgField, tableMain, relField, funcList;
        int showSelObj;
    } cases[] = {
        {0, "", "Pub_CusGroup", "PID", "", 0},
        {1, "GroupID", "Pub_CusGroup", "CusID", "", 0},
        {5, "GroupID", "Pub_CusGroup", "CusID", "", 1},
        {7, "GroupID", "Pub_Customer", "CusID", "a=b", 1},
    };
    for (const Case& c : cases) {
        InputLayout::Settings s;
        s.GridTypeC = 6023;  // an Init preset: kept below version 1, replaced (even by 0) from it on
        InputLayout::ReadRow(*row, c.version, s);
        SCOPED_TRACE(c.version);
        EXPECT_EQ(s.TableName, "Pub_Customer");
        EXPECT_TRUE(s.AutoCode);
        // The two are compared joined, so this does not pin down where the prefix ends and the
        // number format starts.
        EXPECT_EQ(s.PreCode + s.Format, "C000");
        EXPECT_EQ(s.TGField, c.tgField);
        EXPECT_EQ(s.TableMain, c.tableMain);
        EXPECT_EQ(s.RelField, c.relField);
        EXPECT_EQ(s.FuncList, c.funcList);
        EXPECT_EQ(s.ShowSelObj, c.showSelObj);
        EXPECT_EQ(s.GridTypeC, c.version >= 1 ? 0 : 6023);
    }
}

TEST_P(InputLayoutTest, EmptyValuesKeepWhatTheOpenerGave) {
    // Empty text, blanks, zero and negative numbers count as not set: a MsgID of 0 or -5 leaves
    // the 77 in place, 2101 replaces it. GridTypeC follows another rule, where a 0 in the row does
    // replace the preset.
    struct Case {
        QVariant tableGroup, msgId, relField;
        QString wantGroup;
        int wantMsgId;
        QString wantRelField;
    } cases[] = {
        {"", 0, "   ", "Opener_Group", 77, "PID"},
        {"Pub_CusGroup", -5, "", "Pub_CusGroup", 77, "PID"},
        {"Pub_CusGroup", 2101, "PID", "Pub_CusGroup", 2101, "PID"},
    };
    for (const Case& c : cases) {
        InputLayout::Settings s;
        s.TableGroup = "Opener_Group";
        s.MsgID = 77;
        InputLayout::ReadRow(*Row({{"TableGroup", c.tableGroup}, {"MsgID", c.msgId}, {"RelField", c.relField}}), 7, s);
        EXPECT_EQ(s.TableGroup, c.wantGroup);
        EXPECT_EQ(s.MsgID, c.wantMsgId);
        EXPECT_EQ(s.RelField, c.wantRelField);
    }
}

TEST_P(InputLayoutTest, AnUnreadableAutoCodeIsNamedAndLeftOff) {
    // This row has just two columns, so ReadRow must also cope with a row that lacks all the
    // others.
    const RecordsetPtr row = gDbSys->OpenRecordset("Select 'Pub_Customer' As tblName, 'ja' As AutoCode");
    ASSERT_TRUE(row);
    InputLayout::Settings s;
    QString problem;
    InputLayout::ReadRow(*row, 7, s, &problem);
    EXPECT_FALSE(s.AutoCode);
    EXPECT_EQ(problem, "ja");
    for (const char* text : {"True", "-1", "1"}) {
        const RecordsetPtr on = gDbSys->OpenRecordset(QString("Select '%1' As AutoCode").arg(text));
        // Cleared first, so that an empty text afterwards shows that ReadRow reported nothing, not
        // that "ja" was overwritten.
        problem.clear();
        InputLayout::ReadRow(*on, 7, s, &problem);
        EXPECT_TRUE(s.AutoCode) << text;
        EXPECT_TRUE(problem.isEmpty());
    }
}

TEST(InputLayoutRules, PresetsByGridType) {
    // PropType and TableSub are independent: 6022 has a sub table with PropType 0, while 4051 has
    // PropType 6 and no sub table. In these cases ShowNav is 0 with a sub table and -1 without
    // one.
    struct Case {
        int gridType, propType;
        QString tableSub;
        int gridTypeC, showNav;
    } cases[] = {
        {4051, 6, "", 0, -1}, {4054, 7, "", 0, -1}, {6003, 6, "", 0, -1},
        {6022, 0, "Equip_JYJLD", 6023, 0}, {6026, 6, "Equip_SYD", 6028, 0}, {6027, 6, "Equip_IOD", 6028, 0},
        {6053, 6, "Equip_DBD", 6028, 0}, {2001, 0, "", 0, -1},
    };
    for (const Case& c : cases) {
        const InputLayout::GridTypePreset p = InputLayout::PresetOf(c.gridType);
        EXPECT_EQ(p.PropType, c.propType) << c.gridType;
        EXPECT_EQ(p.TableSub, c.tableSub) << c.gridType;
        EXPECT_EQ(p.HasSub, !c.tableSub.isEmpty());
        EXPECT_EQ(p.GridTypeC, c.gridTypeC) << c.gridType;
        EXPECT_EQ(p.ShowNav, c.showNav) << c.gridType;
    }
    EXPECT_EQ(InputLayout::PresetOf(6022).TableRel, "v_Equip_JYJH");
    EXPECT_EQ(InputLayout::PresetOf(6022).DateCode, "DateN");
}

TEST(InputLayoutRules, CaptionByModeAndFlag) {
    // Modes 2 and 8 share the suffix for adding. A flag takes the place of the mode's suffix, so
    // 变更 in mode 3 gives 客户资料_变更 instead of 客户资料_修改. Mode 9 adds no suffix and returns the last
    // argument as it stands.
    struct Case {
        QString flag;
        int mode;
        QString want;
    } cases[] = {
        {"", 2, "客户资料_增加"}, {"", 8, "客户资料_增加"}, {"", 3, "客户资料_修改"},
        {"", 5, "客户资料_审批"}, {"", 9, "客户资料查看"}, {"变更", 3, "客户资料_变更"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InputLayout::ModeCaption("客户资料", c.flag, c.mode, "客户资料查看"), c.want) << c.mode;
}

TEST(InputLayoutRules, AuditListMatchesWholeGridTypes) {
    // Each number in the list must be closed by a comma, so "2001" alone does not match. The start
    // counts as well: "12001," contains the text "2001," and is still another grid type.
    struct Case {
        QString list;
        bool listed;
    } cases[] = {{"2001,", true}, {"4,2001,6001,", true}, {"12001,", false}, {"20011,", false}, {"2001", false}, {"", false}};
    for (const Case& c : cases) EXPECT_EQ(InputLayout::InCheckList(c.list, 2001), c.listed) << c.list.toStdString();
}

TEST(InputLayoutRules, FieldListsNameWhatStandsBeforeTheLastBar) {
    EXPECT_EQ(InputLayout::FieldListNames("Code|Name|"), (QStringList{"Code", "Name"}));
    // Text behind the last bar is dropped, so a list without its closing bar loses its last name.
    EXPECT_EQ(InputLayout::FieldListNames("Code|Name"), (QStringList{"Code"}));
    EXPECT_TRUE(InputLayout::FieldListNames("").isEmpty());
}

// A missing owner and an owner without a row both leave the bare folder. A row without a Code
// column is different: the result is empty, not the folder, so callers can get no path at all.
TEST_P(InputLayoutTest, RelPathAddsTheOwnersCode) {
    EXPECT_EQ(InputLayout::RelPath("客户", nullptr), "客户");
    const RecordsetPtr owner = ado->OpenRecordset("Select * From Pub_Customer Where ID=1");
    EXPECT_EQ(InputLayout::RelPath("客户", owner.get()), "客户/C001");
    const RecordsetPtr none = ado->OpenRecordset("Select * From Pub_Customer Where ID=-1");
    EXPECT_EQ(InputLayout::RelPath("客户", none.get()), "客户");
    const RecordsetPtr noCode = ado->OpenRecordset("Select ID From Pub_Customer Where ID=1");
    EXPECT_EQ(InputLayout::RelPath("客户", noCode.get()), "");
}

TEST(InputLayoutRules, OwnerPickerCaptionByOwningTable) {
    EXPECT_EQ(InputLayout::SelObjCaption("HT_ZJB"), "选择合同");
    EXPECT_EQ(InputLayout::SelObjCaption("Pub_Customer"), "选择客户");
    EXPECT_EQ(InputLayout::SelObjCaption("Pub_CusGroup"), "");
    EXPECT_EQ(InputLayout::SelObjCaption("pub_customer"), "");  // the comparison is exact
}

// Serves the TEST_P cases only; the InputLayoutRules tests are plain TESTs and run once, whatever
// the engine.
OSTREL_ON_EVERY_ENGINE(InputLayoutTest);

}  // namespace
