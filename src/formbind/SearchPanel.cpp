/*
 * Builds a panel of search fields from the rows of GridDisp. InitDynamicControlSql reads the rows,
 * InitControlsEx turns them into SearchColumn values, PlanSearchPanel works out type, place and
 * start values as plain data, and Make creates a widget from each planned control. Planning
 * touches no widget, so positions can be followed from the numbers alone. The order matters: the
 * form is set on ControlItems before controls are added, and the group tree is filled after its
 * field exists. Both Init functions log standard exceptions instead of passing them on.
 */
#include "formbind/SearchPanel.h"

#include "core/DbGlobals.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlFile.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"
#include "lookups/TypeLists.h"
#include "platform/db/Recordset.h"
#include "platform/treeview/ImageCombo.h"
#include "trees/GroupTreeLoad.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <optional>

namespace mdlControl {

namespace {

enum Kind { ListKind, NumberRange, DateRange, GroupTree };

Kind KindOfColumn(const SearchColumn& c) {
    // The key is tested before the type, so a group field becomes a tree even when its DataType is
    // 3.
    if (IsGroupField(c.Key)) return GroupTree;
    if (c.DataType == 7) return DateRange;
    if (c.DataType == 3 || c.DataType == 5) return NumberRange;
    return ListKind;
}

bool EarnsButton(const QString& key) {
    const QString base = GetBaseFieldName(key).toLower();
    return gTypeListDict.Exists(base) || IsPickerField(base) == 1;
}

}  // namespace

SearchLayout ReportConditionLayout() { return {1000, 2500, 300, 100, 100, 350, 6}; }

std::vector<SearchControl> PlanSearchPanel(const SearchLayout& l, const std::vector<SearchColumn>& columns) {
    std::vector<SearchControl> out;
    // With the report layout the pitch is 2500 + 1000 + 100 = 3600 and an input is 2500 + 100 -
    // 350 = 2250 wide, which leaves room for the 350 of the button beside it.
    const int pitch = l.ColWidth + l.lblWidth + l.SpaceColWidth;
    const int width = l.ColWidth + l.SpaceColWidth - l.ButtonReserve;
    // position counts half columns: a plain field takes 2 and a range 4, so a capacity of 6 holds
    // three plain fields on a line. Position 0 also passes the line test below, so the first line
    // moves down too: with the report layout it lies at 120 + 100 = 220 and the second at 220 +
    // 100 + 300 = 620.
    int position = 0, top = 120, lastHeight = 0;
    // The reference points into the vector and can dangle once the next add grows it, so each
    // control must be completed before another is added.
    const auto add = [&](int type, const QString& code, const QString& caption, int left, int t, int w) -> SearchControl& {
        SearchControl c;
        c.Type = type;
        c.Code = code;
        c.Caption = caption;
        c.Left = left;
        c.Top = t;
        c.Width = w;
        c.Height = l.RowHeight;
        out.push_back(c);
        return out.back();
    };
    for (const SearchColumn& col : columns) {
        const Kind kind = KindOfColumn(col);
        const bool range = kind == NumberRange || kind == DateRange;
        // A range never starts in the third column.
        if (range && position == 4) position = 6;
        // The first test catches a position pushed past the capacity: with a capacity of 4, a
        // range due at 4 has been moved to 6, and 6 % 4 is not 0.
        if (position > l.LineCapacity || position % l.LineCapacity == 0) {
            position = 0;
            top += l.SpaceRowHeight + lastHeight;
        }
        // With the report layout, position 2 gives 2 / 2.0 * 3600 + 120 = 3720, and its input
        // starts at 3720 + 1000 - 100 = 4620.
        const int left = Vb::RoundToLong(position / 2.0 * pitch + 120);
        const int inputLeft = left + l.lblWidth - l.SpaceColWidth;
        const QString& k = col.Key;
        const QString start = k + QStringLiteral("start"), end = k + QStringLiteral("end");
        const QString from = col.Caption + QStringLiteral("从");
        add(CtrlKind::Label, k, col.Caption, left, top + 50, l.lblWidth);
        switch (kind) {
        case ListKind: add(CtrlKind::ComboBox, k, col.Caption, inputLeft, top, width).AllEntry = true; break;
        case GroupTree: add(CtrlKind::ImageCombo, k, col.Caption, inputLeft, top, width); break;
        case NumberRange: {
            // The two ends need names of their own, so a key Price becomes Pricestart and
            // Priceend; the tag keeps the column key that both belong to.
            SearchControl& low = add(CtrlKind::TextBox, start, from, inputLeft, top, width);
            low.DataType = col.DataType;
            low.Tag = k;
            add(CtrlKind::Label, end, QStringLiteral("至"), left + pitch, top, l.lblWidth);
            SearchControl& high = add(CtrlKind::TextBox, end, col.Caption, left + pitch + l.lblWidth - l.SpaceColWidth, top, width);
            high.DataType = col.DataType;
            high.Tag = k;
            position += 2;
            break;
        }
        case DateRange: {
            SearchControl& preset = add(CtrlKind::ComboBox, k, col.Caption, inputLeft, top, 1200);
            preset.Tag = k;
            preset.Text = kAllEntry;
            SearchControl& low = add(CtrlKind::DTPicker, start, from, inputLeft + 1300, top, width - 600);
            low.DataType = col.DataType;
            low.NotNull = 1;
            low.Tag = k;
            // The start values run from 1900-01-01 to tomorrow, so the range takes in today before
            // the user narrows it.
            low.Text = QDate(1900, 1, 1);
            add(CtrlKind::Label, end, QStringLiteral("至"), left + pitch + 900, top, l.lblWidth);
            SearchControl& high =
                add(CtrlKind::DTPicker, end, col.Caption, left + pitch + l.lblWidth - l.SpaceColWidth, top, width - 600);
            high.DataType = col.DataType;
            high.NotNull = 1;
            high.Tag = k;
            high.Text = QDate::currentDate().addDays(1);
            position += 2;
            break;
        }
        }
        // A group tree gets no button, even though groupid is among the picker names.
        if (kind != GroupTree && EarnsButton(k))
            add(CtrlKind::CommandButton, k, QStringLiteral("..."), inputLeft + width, top, 350);
        position += 2;
        lastHeight = l.RowHeight;
    }
    return out;
}

namespace {

int LayoutNumber(const Recordset& rs, const char* column) {
    return Vb::RoundToLong(Vb::Val(rs.Value(QString::fromLatin1(column)).toString()));
}

// The field a control just made was filed as; nothing for an unfiled one.
ControlItem* FieldOf(const ControlItems& items, const QWidget* control) {
    if (!control || items.Count() == 0) return nullptr;
    // AddCtrl returns a widget, not its field. Items are numbered from 1, so the newest is at
    // Count(), and comparing the pointers tells whether this widget was filed at all.
    ControlItem* last = items.Item(items.Count());
    return last && last->mCtrl == control ? last : nullptr;
}

void Make(ControlItems& items, const SearchControl& c) {
    QWidget* made = items.AddCtrl(c.Type, c.Code, c.Caption, c.Left, c.Top, c.Width, c.Height, 0, c.DataType, c.NotNull);
    if (c.Type == CtrlKind::Label || c.Type == CtrlKind::CommandButton) return;
    ControlItem* field = FieldOf(items, made);
    // This test must precede the plain return below: a date picker without its field is an error,
    // while another unfiled control is passed over without its tag and start value.
    if (c.Type == CtrlKind::DTPicker && !(field && field->dtp)) throw VbError::ObjectRequired();
    if (!field) return;
    if (!c.Tag.isEmpty()) field->SetTag(c.Tag);
    if (c.Type == CtrlKind::DTPicker) {
        field->dtp->setDate(c.Text.toDate());
    } else if (field->cmbBox) {
        if (c.Text.isValid()) FormCtrl::SetText(*field->cmbBox, c.Text.toString());
        if (c.AllEntry) {
            FormCtrl::AddItem(*field->cmbBox, kAllEntry);
            mdlJxc::PrepareFieldCombo(field->cmbBox, c.Code);
        }
    }
}

}  // namespace

void InitControlsEx(ControlItems& items, Recordset& rs, int mode) {
    try {
        SearchLayout layout = ReportConditionLayout();
        if (mode != ReportConditions) {
            // These sizes come with the rows themselves, so they are read from the current row
            // before the loop moves on to the end.
            layout = {LayoutNumber(rs, "lblWidth"), LayoutNumber(rs, "ColWidth"), LayoutNumber(rs, "RowHeight"),
                      LayoutNumber(rs, "SpaceColWidth"), LayoutNumber(rs, "SpaceRowHeight"), 0, 4};
        }
        // Title is the alias that the joined query in InitDynamicControlSql gives to
        // GridDisp.Caption.
        const QString captionColumn = mode == ReportConditions ? QStringLiteral("Caption") : QStringLiteral("Title");
        // A row that cannot be read ends the list; the fields before it are
        // still made.
        std::vector<SearchColumn> columns;
        // The error is kept until the controls are made and then thrown again, so that the handler
        // below logs it.
        std::optional<MissingColumnError> readError;
        for (; !rs.IsEOF(); rs.MoveNext()) {
            try {
                columns.push_back({rs.Value(QStringLiteral("Key")).toString(), rs.Value(captionColumn).toString(),
                                   Vb::RoundToLong(Vb::Val(rs.Value(QStringLiteral("DataType")).toString()))});
            } catch (const MissingColumnError& e) {
                readError = e;
                break;
            }
        }
        for (const SearchControl& c : PlanSearchPanel(layout, columns)) Make(items, c);
        if (readError) throw *readError;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("InitControlsEx"), {}, e);
    }
}

void InitDynamicControlSql(ControlItems* items, QWidget* frm, QWidget* frame, int gridType, int mode) {
    if (!items) return;
    try {
        const QString type = QString::number(gridType);
        const QString sql =
            mode == ReportConditions
                ? QStringLiteral("SELECT * From GridDisp Where GridType =") + type +
                      QStringLiteral("  And SQLFlag=1 Order By OrderNo")
                : QStringLiteral("SELECT DBTblList.*, GridDisp.*,GridDisp.Caption AS Title") +
                      QStringLiteral(" FROM DBTblList INNER JOIN GridDisp ON DBTblList.GridType = GridDisp.GridType ") +
                      QStringLiteral(" Where GridDisp.GridType=") + type +
                      QStringLiteral(" And SQLFlag=1 Order By GridDisp.OrderNo");
        if (!gDbSys) throw VbError::ObjectRequired();
        const RecordsetPtr rs = gDbSys->OpenRecordset(sql);
        if (!rs) throw VbError(3001, gDbSys->LastErrorText());
        if (rs->IsEOF()) return;
        items->SetForm(frm, frame);
        if (mode == AdvancedQuery) items->SetRemarkTextBox(frm, 3);
        InitControlsEx(*items, *rs, mode);

        ControlItem* group = items->GetItem(QStringLiteral("GroupID"));
        if (!group) return;
        const QString table = GetGroupTable(gridType);
        // A grid type with no group table leaves the tree unfilled, and a tree already loaded is
        // not loaded twice.
        if (group->IsLoadList || table.isEmpty()) return;
        if (!group->cmbTree) throw VbError::ObjectRequired();
        if (!gDbAdo) throw VbError::ObjectRequired();
        group->cmbTree->Tag = table;
        mdlIndex::LoadIndexAllEx(*group->cmbTree, *gDbAdo, 1, 0, {}, false);
        group->IsLoadList = true;
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog("mdlControl", QStringLiteral("InitDynamicControlSql"), {}, e);
    }
}

QString GetGroupTable(const QVariant& gridType) {
    // Both bounds of each range are exclusive, so the first one runs from 2001 to 2998 in whole
    // numbers. A value that is no number becomes 0 and gives the empty name, which
    // InitDynamicControlSql takes as no tree to load.
    const double v = gridType.toDouble();
    if (v > 2000 && v < 2999) return QStringLiteral("Pub_CusGroup");
    if (v > 3000 && v < 3999) return QStringLiteral("Mem_Group");
    if (v > 4000 && v < 5000) return QStringLiteral("HT_Group");
    if (v > 7000 && v < 7999) return gMergeDeptGroup == 1 ? QStringLiteral("Sys_UGroup") : QStringLiteral("RS_EmpGroup");
    if (v > 5000 && v < 7000) return QStringLiteral("Equip_Group");
    return {};
}

// The keys must match in case as well, unlike the picker names below, which are compared in lower
// case.
bool IsGroupField(const QString& key) {
    return key == QLatin1String("GroupID") || key == QLatin1String("CusGroupID") || key == QLatin1String("VenGroupID");
}

int IsPickerField(const QString& fieldName) {
    static const QStringList pickers = {
        "filepath", "gdpath", "customer", "vender", "y_corpname", "j_corpname", "clcode",      "clname",  "htcode",
        "projname", "xmname", "zlcode",   "zlname", "empman",     "userlistsee", "subname", "groupid", "department"};
    return pickers.contains(fieldName.toLower()) ? 1 : 0;
}

}  // namespace mdlControl
