// Clicks, focus, arrows and pickers of the header fields, and the bill
// date: dependent fields filled, discounts and tax spread over the lines,
// pickers opened and their choice taken back.
#include "order/dlgOrder.h"

#include "billstore/OrderInfo.h"
#include "bills/RowValues.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "forms/FieldNames.h"
#include "formbind/FieldActions.h"
#include "formbind/FieldFocus.h"
#include "lookups/OrderCode.h"
#include "lookups/RecordLookups.h"
#include "lookups/SysParms.h"
#include "lookups/TypeLists.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"
#include "records/Pickers.h"
#include "stock/GoodsGrid.h"
#include "users/mdlPermission.h"

#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>

using RowValues::Number;

namespace {

const QString kEventWindow = QStringLiteral("dlgOrder");
constexpr int kTypeListCommand = 1246;

// Gives 0 both without a choice and for an entry whose number is 0; a caller that must tell them
// apart tests currentIndex itself, as the changetype branch does.
int chosenData(const ControlItem& item) {
    if (!item.cmbBox || item.cmbBox->currentIndex() < 0) return 0;
    return FormCtrl::ItemData(*item.cmbBox, item.cmbBox->currentIndex());
}

// A discount kind's ratio: an empty or zero ratio is no discount.
Money ratioOf(const QVariant& value) {
    // An empty text or "0" becomes 1, so multiplying by the ratio leaves prices unchanged; "0.85"
    // stays 0.85.
    const Money ratio = Number(RowValues::Text(value));
    return ratio.IsZero() ? Money::FromInt(1) : ratio;
}

}  // namespace

// Call this once for each set of header items: the plain connections below add up, and a second
// call would run those handlers twice per event.
void dlgOrder::connectHeaderEvents() {
    connect(dtpDate, &QDateTimeEdit::dateTimeChanged, this, &dlgOrder::dtpDate_Change, Qt::UniqueConnection);
    if (!mCtrlItems) return;
    ControlItems* items = mCtrlItems.get();
    connect(items, &ControlItems::KeyPress, this, &dlgOrder::mCtrlItems_KeyPress);
    connect(items, &ControlItems::LostFocus, this, &dlgOrder::mCtrlItems_LostFocus);
    connect(items, &ControlItems::Click, this, &dlgOrder::mCtrlItems_Click);
    connect(items, &ControlItems::GotFocus, this, &dlgOrder::mCtrlItems_GotFocus);
    connect(items, &ControlItems::UpClick, this, &dlgOrder::mCtrlItems_UpClick);
    connect(items, &ControlItems::DownClick, this, &dlgOrder::mCtrlItems_DownClick);
    // One date picker serves the date fields in turn; mstrCurField tells its two handlers which
    // field it currently stands over.
    if (QDateTimeEdit* picker = items->GetDtpickMain()) {
        connect(picker, &QDateTimeEdit::dateTimeChanged, this, &dlgOrder::dtPickMain_Change, Qt::UniqueConnection);
        connect(picker, &QDateTimeEdit::editingFinished, this, &dlgOrder::dtPickMain_Close, Qt::UniqueConnection);
    }
}

void dlgOrder::mCtrlItems_Click(ControlItem* item) {
    // Until mbLoaded is set, clicks caused by filling the fields neither run the branches nor mark
    // the bill as changed.
    if (!mbLoaded || !item || !mCtrlItems) return;
    try {
        // Lists and buttons leave here because their own methods set mbChanged, and skip it on the
        // paths where nothing was changed.
        if (item->ControlType == CtrlKind::ComboBox) return clickList(*item);
        if (item->ControlType == CtrlKind::CommandButton) return clickButton(*item);
        if (item->ControlType == CtrlKind::CheckBox && item->FieldName.toLower() == QStringLiteral("hourjf") && mHotel) {
            mHotel->HourJF = RowValues::WholeNumber(item->Text());
            mHotel->OriginPrice = mHotel->GetOriginPrice();
            // A discount of 0 counts as none and becomes 1 before the product, or the price would
            // be 0. An origin price of 200 with a discount of 0.8 gives 160.
            if (mHotel->Agio.IsZero()) mHotel->Agio = Money::FromInt(1);
            mHotel->Price = mHotel->Agio.Times(mHotel->OriginPrice);
            if (ControlItem* price = mCtrlItems->GetItem(QStringLiteral("Price"))) {
                price->SetText(mHotel->Price.ToText());
                // The price is now derived from the origin price and the discount, so typing over
                // it is blocked.
                price->SetEnabled(false);
            }
        }
        mbChanged = true;
    } catch (const std::exception& e) {
        // An exception must not escape from a slot into Qt's event loop, so it is logged and ends
        // here.
        mdlFile::WriteErrLog(kEventWindow, QStringLiteral("mCtrlItems_Click"), {}, e);
    }
}

void dlgOrder::clickList(ControlItem& item) {
    // This entry stands for "no value". It is emptied before the text is read below, so the
    // branches see an empty text and not the caption.
    if (item.Text().trimmed() == QStringLiteral("...置空")) item.SetText({});
    const QString key = item.FieldName.toLower();
    const QString text = item.Text();
    const int data = chosenData(item);
    if (key == QStringLiteral("sktype") || key == QStringLiteral("fktype")) {
        for (const char* column : {"YSFMoney", "YTMoney", "WSFMoney"}) {
            const int c = grdPage->ColIndex(QString::fromLatin1(column));
            // Entry number 1 hides the three amount columns; any other number, including 0 for no
            // choice, shows them again.
            if (c > 0) grdPage->SetColHidden(c, data == 1);
        }
    } else if (key == QStringLiteral("changetype")) {
        // Leaves without marking a change when no entry is chosen, since data would then be 0 and
        // name no row.
        if (!mOrder || !item.cmbBox || item.cmbBox->currentIndex() < 0) return;
        mOrder->ChangeType = text;
        // When the type's row is not found, InOutType keeps its earlier value and the list below
        // is set from that.
        if (const RecordsetPtr rs = mdlJxc::OpenRsByID(data, QStringLiteral("Pub_TypeDetail")); rs && !rs->IsEOF())
            mOrder->InOutType = RowValues::WholeNumber(RowValues::Text(rs->ValueOr(QStringLiteral("InOutType"))));
        if (ControlItem* sense = mCtrlItems->GetItem(QStringLiteral("InOutType")); sense && sense->cmbBox) {
            // The list must hold its entries before an index can be set; IsLoadList keeps it from
            // being filled a second time.
            if (!sense->IsLoadList) {
                mdlSystem::LoadCmbList(sense->cmbBox, sense->FieldName, true, 0);
                sense->IsLoadList = true;
            }
            // An InOutType of 1 selects the first entry, any other value the second. The sense
            // follows from the change type, so the field is then disabled.
            const int entry = mOrder->InOutType == 1 ? 0 : 1;
            if (entry < sense->cmbBox->count()) sense->cmbBox->setCurrentIndex(entry);
            sense->SetEnabled(false);
        }
    } else if (key == QStringLiteral("jstype")) {
        if (ControlItem* account = mCtrlItems->GetItem(QStringLiteral("inaccount"))) {
            // Number 0 clears the account and 1 takes the first account of the list; other numbers
            // leave the account as it is.
            if (data == 0) account->SetText({});
            else if (data == 1 && account->cmbBox && account->cmbBox->count() > 0) account->cmbBox->setCurrentIndex(0);
        }
    } else if (key == QStringLiteral("invoicetype")) {
        if (!mOrder) return;
        // Entry number 2 gives a Cess of 17, any other 0. Field, bill and lines all receive the
        // same value.
        const Money cess = Money::FromInt(data == 2 ? 17 : 0);
        if (ControlItem* field = mCtrlItems->GetItem(QStringLiteral("Cess")); field && field->txtBox)
            field->txtBox->setText(cess.ToText());
        mOrder->Cess = cess;
        ApplyOrderAgio(QStringLiteral("Cess"), cess);
    } else if (key == QStringLiteral("agiotype") || key == QStringLiteral("memgrade")) {
        if (!mOrder) return;
        if (data < 0) {
            mOrder->Agio = Money::FromInt(1);
        } else {
            mOrder->AgioType = text;
            // Member grades keep their discount in their own table.
            const QString table = key == QStringLiteral("memgrade") ? QStringLiteral("Mem_Grade") : QStringLiteral("Pub_TypeDetail");
            // Three outcomes follow: no recordset reads the typed text itself as the ratio ("0.85"
            // gives 0.85), a found row gives its Agio column, and a number without a row gives 1.
            const RecordsetPtr rs = mdlJxc::OpenRsByID(data, table);
            if (!rs) {
                mOrder->Agio = Number(text);
            } else if (!rs->IsEOF()) {
                mOrder->Agio = ratioOf(rs->ValueOr(QStringLiteral("Agio")));
                // A chosen row that has a Remark column replaces the bill's remark, even with an
                // empty text.
                if (rs->HasField(QStringLiteral("Remark"))) mOrder->Remark = RowValues::Text(rs->ValueOr(QStringLiteral("Remark")));
            } else {
                mOrder->Agio = Money::FromInt(1);
            }
        }
        // Order types 60 to 2000 recalculate their fee price; the others spread the discount over
        // the lines. Both follow the assignment of mOrder->Agio above, and the field and the hotel
        // record are brought into line afterwards.
        if (mlngOrderType >= 60 && mlngOrderType <= 2000) CalcOrderFeePrice(QStringLiteral("agio"));
        else ApplyOrderAgio(QStringLiteral("Agio"), mOrder->Agio);
        setFieldText(QStringLiteral("Agio"), mOrder->Agio.ToText());
        if (mbHotel && mHotel) mHotel->Agio = mOrder->Agio;
    } else if (key == QStringLiteral("vender")) {
        if (!mOrder) return;
        TakePartyByName(text, true);
    } else if (key == QStringLiteral("customer")) {
        if (!mOrder) return;
        // The question comes only when the name really differs, the lines stem from source bills
        // and at least one data row exists.
        if (text != mOrder->Customer && mOrder->HasRelOrder && grdPage->Rows() > grdPage->FixedRows()) {
            // The lines came from the source bills of the previous customer.
            if (Ui::MsgBox(QStringLiteral("更换客户将清除从源单引入的全部明细，是否继续？"), Ui::Buttons::YesNo,
                           Ui::Icon::Question) != Ui::Answer::Yes) {
                // A refusal puts the old name back and returns before the party is taken over or
                // the bill marked as changed.
                item.SetText(mOrder->Customer);
                return;
            }
            // Only the fixed rows remain. HasRelOrder is cleared with them, so the next change of
            // customer does not ask again, and the totals are recalculated for the emptied grid.
            grdPage->SetRows(grdPage->FixedRows());
            mOrder->HasRelOrder = false;
            CalcOrderMtlPrice();
        }
        TakePartyByName(text, false);
    } else if (key == QStringLiteral("moneytype")) {
        gMoneyType = text;
        const int c = grdPage->ColIndex(QStringLiteral("MoneyType"));
        for (int r = grdPage->FixedRows(); r < grdPage->Rows(); ++r) {
            if (c > 0) grdPage->SetTextMatrix(r, c, text);
            // The line object behind the row is updated along with the cell, so the two agree;
            // this happens even when the grid has no MoneyType column.
            if (const MtlPtr line = mdlMtl::RowMtl(*grdPage, r)) line->MoneyType = text;
        }
    } else if (key == QStringLiteral("inck") || key == QStringLiteral("outck")) {
        // Set only for a bill that IsExistOrder reports as existing; without a bill the flag
        // becomes false.
        mbCKChanged = mOrder && mdlJxc::IsExistOrder(*mOrder);
    } else if (key != QStringLiteral("inouttype") && key != QStringLiteral("agio") && key != QStringLiteral("member") &&
               key != QStringLiteral("realsfmoney") && key != QStringLiteral("ydsd")) {
        // The keys excluded above need no work beyond the change mark; any other field goes to the
        // shared click handler.
        mdlControl::CtrlItems_Click(*mCtrlItems, item);
    }
    mbChanged = true;
}

// Each picker branch stores mstrCurField before opening its window, because SetControlText writes
// the chosen text into that field. A new branch must keep this order.
void dlgOrder::clickButton(ControlItem& item) {
    const QString lower = item.FieldName.toLower();
    const QString base = mdlControl::GetBaseFieldName(lower).toLower();
    // The field the button belongs to: its typed text stands in for a missing list window.
    ControlItem* field = mCtrlItems->GetItem(item.FieldName);
    QWidget* typedIn = field && field != &item ? field->TypingWidget() : nullptr;
    if (base == QStringLiteral("vender")) {
        mstrCurField = QStringLiteral("Vender");
        mdlDoc::ShowObjPickerCaption(this, 0, {}, typedIn);
    } else if (base == QStringLiteral("customer")) {
        mstrCurField = QStringLiteral("Customer");
        mdlDoc::ShowObjPickerByType(this, 0, {}, 0, typedIn);
    } else if (base == QStringLiteral("oldcode")) {
        mstrCurField = QStringLiteral("OldCode");
        mdlDoc::ShowObjectPickerEx(this, 4, 0);
    } else if (base == QStringLiteral("clcode") || base == QStringLiteral("custom10")) {
        mstrCurField = base;
        mdlDoc::ShowGoodsEditPicker(this, mlngModal);
    } else if (base == QStringLiteral("htcode") || base == QStringLiteral("projname")) {
        mstrCurField = lower;
        mdlDoc::ShowTypeDetailPicker(*mCtrlItems, item);
    } else if (base == QStringLiteral("empman")) {
        mstrCurField = lower;
        mdlDoc::ShowObjPicker(this, 0, typedIn);
    } else {
        // A button captioned "X" opens nothing and does not mark the bill as changed.
        if (item.cmdButton && item.cmdButton->text() == QStringLiteral("X")) return;
        ControlItem* input = mCtrlItems->GetItem(item.FieldName);
        if (!input) return;
        // The tag holds the number of the field's type list. It is looked up by field name only
        // while it reads as 0, so a tag set earlier wins and later clicks reuse it.
        if (RowValues::Number(input->Tag().toString()).IsZero()) input->SetTag(mdlSystem::GetTypeListID(input->FieldName));
        const int list = RowValues::WholeNumber(input->Tag().toString());
        // Lists 41 and 42 are tied to a permission: a true result of the check ends the click
        // before the picker opens.
        if ((list == 41 || list == 42) && mdlSystem::CheckOperPerm(kTypeListCommand, 1)) return;
        mdlDoc::ShowTypeDetailPicker(*mCtrlItems, *input);
    }
    mbChanged = true;
}

// Takes back a picker's choice. The text goes into the field named by mstrCurField first, then the
// branches fill what depends on it.
void dlgOrder::SetControlText(const QString& code, const QString& text, int id) {
    try {
        setFieldText(mstrCurField, text);
        const QString base = mdlControl::GetBaseFieldName(mstrCurField.toLower()).toLower();
        if ((base == QStringLiteral("vender") || base == QStringLiteral("customer")) && mOrder) {
            // The code is passed along here, whereas a choice from the list in clickList has only
            // the name.
            TakePartyByName(text, base == QStringLiteral("vender"), code);
        } else if (base == QStringLiteral("empman")) {
            // The Tel column is checked first, so a database without it is not queried for it and
            // custom3 keeps its text.
            if (hasField(QStringLiteral("custom3")) && gDbAdo && gDbAdo->ColumnExists(QStringLiteral("RS_Employee"), QStringLiteral("Tel")))
                setFieldText(QStringLiteral("custom3"),
                             mdlJxc::GetValueByNameEx(text, QStringLiteral("RS_Employee"), QStringLiteral("Tel")).toString());
        } else if ((base == QStringLiteral("htcode") || base == QStringLiteral("projname")) && mOrder) {
            mOrder->HTCode = code;
            mOrder->ProjName = text;
            int contract = id;
            if (mCtrlItems) mdlControl::SetCtrlTextById(QStringLiteral("HTB"), *mCtrlItems, text, contract);
        } else if (base == QStringLiteral("oldcode") && mOrder) {
            mOrder->OldCode = code;
            // This field shows the code, so it replaces the text written at the top of the method.
            setFieldText(mstrCurField, code);
        }
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kEventWindow, QStringLiteral("SetControlText"), {}, e);
    }
}

void dlgOrder::mCtrlItems_GotFocus(ControlItem* item) {
    if (!item || !mCtrlItems) return;
    // Fields other than text boxes only get their list loaded on focus; the rest of the method
    // places the date picker over a text box.
    if (item->ControlType != CtrlKind::TextBox) {
        mdlControl::LoadFieldListOnFocus(*mCtrlItems, *item, 0);
        return;
    }
    QDateTimeEdit* picker = mCtrlItems->GetDtpickMain();
    if (item->ControlTypeEx != 2 || !item->txtBox || !picker) return;
    mstrCurField = item->FieldName;
    QWidget* host = picker->parentWidget();
    // The text box and the picker may have different parents, so the position is converted through
    // global coordinates; otherwise the picker could appear away from the field.
    const QPoint at = host ? host->mapFromGlobal(item->txtBox->mapToGlobal(QPoint())) : item->txtBox->pos();
    picker->setGeometry(QRect(at, item->txtBox->size()));
    QDateTime value = QDateTime::fromString(item->Text().trimmed(), QStringLiteral("yyyy-MM-dd"));
    // An empty or unreadable text and the date 1901-01-01 all count as no date, and the picker
    // then starts at today.
    if (!value.isValid() || value.date() == QDate(1901, 1, 1)) value = QDateTime(QDate::currentDate(), QTime());
    const QSignalBlocker quiet(picker);  // opening the picker is no change of the field
    picker->setDateTime(value);
    picker->raise();
    picker->show();
    picker->setFocus();
}

void dlgOrder::dtPickMain_Change() {
    QDateTimeEdit* picker = mCtrlItems ? mCtrlItems->GetDtpickMain() : nullptr;
    ControlItem* field = mCtrlItems ? mCtrlItems->GetItem(mstrCurField) : nullptr;
    if (picker && field) field->SetText(picker->date().toString(QStringLiteral("yyyy-MM-dd")));
}

void dlgOrder::dtPickMain_Close() {
    // The date is written once more before hiding, because accepting the date shown sends no
    // change signal. An empty field therefore takes today's date when the picker is closed without
    // a change.
    dtPickMain_Change();
    if (QDateTimeEdit* picker = mCtrlItems ? mCtrlItems->GetDtpickMain() : nullptr) picker->hide();
}

namespace {

void stepField(ControlItems& items, ControlItem& item, int direction) {
    if (item.ControlType != CtrlKind::UpDown || !item.updDown) return;
    // The arrows and their input share one FieldName, which is how the input is found.
    ControlItem* input = items.GetItem(item.FieldName);
    if (!input) return;
    const Money step = Money::FromInt(item.updDown->singleStep());
    // An empty text counts as 0: with a step of 1, one click up gives 1, and "5" clicked down
    // gives 4.
    input->SetText((Number(input->Text()) + (direction > 0 ? step : -step)).ToText());
}

}  // namespace

void dlgOrder::mCtrlItems_UpClick(ControlItem* item) {
    if (!mbLoaded || !item || !mCtrlItems) return;
    stepField(*mCtrlItems, *item, 1);
    mbChanged = true;
}

void dlgOrder::mCtrlItems_DownClick(ControlItem* item) {
    if (!mbLoaded || !item || !mCtrlItems) return;
    stepField(*mCtrlItems, *item, -1);
    mbChanged = true;
}

void dlgOrder::dtpDate_Change() {
    // A stored bill keeps its number and date; saving takes the date only for a new bill.
    if (!mOrder || mOrder->ID != 0) return;
    QString date = dtpDate->date().toString(QStringLiteral("yyyy-MM-dd"));
    // The bill takes the new date even when no number can be formed for it; the return below then
    // leaves the former number standing.
    mOrder->BillDate = date;
    bool ok = false;
    const QString code = mdlSystem::GetOrderCodeByType(mlngOrderType, mstrPreCode, mstrFormat, date, &ok);
    if (!ok || code.isEmpty()) return;
    // The number is kept a second time as the proposed one, and the bill, mstrProposedCode and the
    // text field change together.
    mOrder->Code = mstrProposedCode = code;
    txtCode->setText(code);
}
