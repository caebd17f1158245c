// The exchange between a bill header and its input fields: the key table of
// the header fields, the picks a bill needs before it is saved, and the
// rules of the transfer, assembly and account-transfer bills.
#include "bills/clsOrder.h"

#include "bills/RowValues.h"
#include "core/VbConvert.h"
#include "core/VbError.h"
#include "core/mdlMachine.h"
#include "forms/CmbListSources.h"
#include "forms/ControlItems.h"
#include "forms/Controls.h"
#include "lookups/RecordLookups.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <functional>

// Named, so that the helpers stay apart from those of the other record
// files built in the same unit.
namespace HeaderFieldRules {

using O = clsOrder;

void Warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// A field whose control would not take or give its value.
QString RefusedMessage(const QStringList& fieldNames) {
    return QStringLiteral("字段【") + fieldNames.join(QStringLiteral("、")) +
           QStringLiteral("】设计数据类型设置可能有问题，请检查一下设计样式里面该字段对应的Style！");
}

// A failed check: its warning, then the focus to the field where it can go.
bool Refuse(ControlItem& item, const QString& message) {
    // The warning comes first and the focus after it. A control that cannot take the focus must
    // not hide the failed check, so that error is dropped and the answer is still false.
    Warn(message);
    try {
        item.SetFocus();
    } catch (const std::exception&) {
    }
    return false;
}

// A field set up with another kind of control throws here. LoadControls and SaveControls catch it
// and name the field to the user, so callers need no null test of their own.
QComboBox& Combo(const ControlItem& item) {
    if (!item.cmbBox) throw VbError::ObjectRequired();
    return *item.cmbBox;
}
QLineEdit& Box(const ControlItem& item) {
    if (!item.txtBox) throw VbError::ObjectRequired();
    return *item.txtBox;
}
// Also false for a field without a drop-down, so it can be asked of any field; after a true answer
// cmbBox can be used directly.
bool HasSelection(const ControlItem& item) { return item.cmbBox && item.cmbBox->currentIndex() >= 0; }
// Gives the code attached to the chosen entry, not its position in the list. Callers ask
// HasSelection first; without a selection this throws.
int SelectedCode(const ControlItem& item) {
    const QComboBox& box = Combo(item);
    if (box.currentIndex() < 0) throw VbError(381, QStringLiteral("无效的属性数组索引"));
    return FormCtrl::ItemData(box, box.currentIndex());
}
// The first entry with the code is selected. When none has it, the selection stays as it was and
// nothing is reported.
void SelectCode(const ControlItem& item, int code) {
    QComboBox& box = Combo(item);
    for (int i = 0; i < box.count(); ++i)
        if (FormCtrl::ItemData(box, i) == code) return FormCtrl::SetListIndex(box, i);
}
// The entry's text must match exactly, case included; without a match the selection is left alone.
void SelectText(const ControlItem& item, const QString& text) {
    QComboBox& box = Combo(item);
    for (int i = 0; i < box.count(); ++i)
        if (box.itemText(i) == text) return FormCtrl::SetListIndex(box, i);
}
// An invalid variant becomes an empty code, so the header's old code does not outlive a lookup
// without a result.
QString CodeText(const QVariant& code) { return code.isValid() ? code.toString() : QString(); }

using Load = std::function<void(O&, ControlItem&, ControlItems&)>;
using Save = std::function<bool(O&, ControlItem&)>;  // false: a check refused the save
// One field's two halves, either of which may be empty and is then skipped. Load also gets the
// whole set of fields, because showing one may fill another, as ShowMemberGrade does; save sees
// its own field only.
struct HeaderField {
    Load load;  // empty: shown by the bill window itself
    Save save;  // empty: never taken back
};

// The builders capture just the pointer to the member. The header comes in at each call, so one
// table serves every header.
Load ShowText(QString O::*f) {
    return [f](O& o, ControlItem& i, ControlItems&) { i.SetText(o.*f); };
}
// Takes whatever the field holds, an empty text included, and so cannot refuse a save.
Save TakeText(QString O::*f) {
    return [f](O& o, ControlItem& i) {
        o.*f = i.Text();
        return true;
    };
}
HeaderField Text(QString O::*f) { return {ShowText(f), TakeText(f)}; }
Load ShowNumber(Money O::*f) {
    return [f](O& o, ControlItem& i, ControlItems&) { i.SetText((o.*f).ToText()); };
}
// The leading number of the text, 0 without one.
Save TakeLenient(Money O::*f) {
    return [f](O& o, ControlItem& i) {
        o.*f = RowValues::Number(i.Text());
        return true;
    };
}
// A field without a number sets the member to 0, where Strict would keep the old value.
HeaderField Lenient(Money O::*f) { return {ShowNumber(f), TakeLenient(f)}; }
// The whole text as a number; nothing when it is none.
std::optional<Money> StrictNumber(const QString& text) {
    // Keeps "no number" apart from 0, so that a typed 0 is taken over as a value.
    const std::optional<double> v = Vb::ToDouble(text);
    if (!v) return std::nullopt;
    return Money::FromDouble(*v);
}
// A text that is no number leaves the field.
HeaderField Strict(Money O::*f) {
    // The answer is true even when the text was not taken: the save goes on with the header's old
    // amount and no warning.
    return {ShowNumber(f), [f](O& o, ControlItem& i) {
                if (const std::optional<Money> v = StrictNumber(i.Text())) o.*f = *v;
                return true;
            }};
}
// A date picker keeps its date when the header has none; a text field empties.
Load ShowDate(QString O::*f) {
    return [f](O& o, ControlItem& i, ControlItems&) {
        if (i.ControlType != CtrlKind::DTPicker) i.SetValue(QString());
        if (!(o.*f).isEmpty()) i.SetValue(o.*f);
    };
}
// Written into the field's single-line text box.
Load ShowInBox(QString O::*f) {
    // A field of this kind needs a text box; with another control it ends up among the names in
    // the load warning.
    return [f](O& o, ControlItem& i, ControlItems&) { Box(i).setText(o.*f); };
}
// A drop-down of fixed codes: the entry of the header's code is selected.
Load ShowCode(int O::*f) {
    return [f](O& o, ControlItem& i, ControlItems&) { SelectCode(i, o.*f); };
}
// Saving needs an entry chosen.
HeaderField Code(int O::*f, const QString& pickMessage) {
    // The selection is tested before the code is read, so the user gets the message about the
    // missing pick and not the error SelectedCode raises.
    return {ShowCode(f), [f, pickMessage](O& o, ControlItem& i) {
                if (!HasSelection(i)) return Refuse(i, pickMessage);
                o.*f = SelectedCode(i);
                return true;
            }};
}
// A warehouse: saving needs one.
HeaderField Warehouse(QString O::*f) {
    // The name is tested before it is stored, so a refused save leaves the header's earlier
    // warehouse in place.
    return {ShowText(f), [f](O& o, ControlItem& i) {
                const QString name = i.Text();
                if (name.isEmpty()) return Refuse(i, QStringLiteral("请选择仓库！"));
                o.*f = name;
                return true;
            }};
}
// A bank account: saving needs one when the refund type is not 0.
HeaderField Account(QString O::*f, const QString& pickMessage) {
    return {ShowText(f), [f, pickMessage](O& o, ControlItem& i) {
                // Stored before the check, so a refused save has already emptied the account. The
                // check reads TKType from the header: a refund type picked in the same save counts
                // only if its field comes before this one on the form.
                o.*f = i.Text();
                if ((o.*f).isEmpty() && o.TKType != 0) return Refuse(i, pickMessage);
                return true;
            }};
}

// The member grade gives the header its discount; the grade and the
// discount field are then locked.
void ShowMemberGrade(O& o, ControlItem& item, ControlItems& items) {
    QComboBox& box = Combo(item);
    // The text is set first and the matching entry selected after it. The selection supplies the
    // code for the lookup below; a grade that is not in the list leads to no match.
    FormCtrl::SetText(box, o.MemGrade);
    SelectText(item, o.MemGrade);
    try {
        const RecordsetPtr rs = HasSelection(item) ? mdlJxc::OpenRsByID(SelectedCode(item), QStringLiteral("Pub_TypeDetail"))
                                                   : nullptr;
        // With a record found, the discount is its YHAgio. Otherwise the shown text is read as a
        // number: a grade "0.9" gives 0.9, and a grade that is a plain word gives 0. If the record
        // has no such column, the handler below leaves Agio as it was.
        if (rs && !rs->IsEOF()) o.Agio = RowValues::Number(RowValues::Text(rs->Value(QStringLiteral("YHAgio"))));
        else o.Agio = RowValues::Number(box.currentText());
    } catch (const MissingColumnError&) {
    }
    // The discount field has no entry of its own in HeaderFields, so it is filled from here. A
    // form may lack it, hence the test.
    if (ControlItem* discount = items.GetItem(QStringLiteral("YHAgio"))) {
        discount->SetText(o.Agio.ToText());
        Box(*discount).setEnabled(false);
    }
    box.setEnabled(false);
}

// The discount type and its factor from the type list.
bool TakeDiscountType(O& o, ControlItem& item) {
    // Without a chosen type the factor is 1, meaning no reduction, and AgioType keeps its earlier
    // text.
    if (!HasSelection(item)) {
        o.Agio = Money::FromInt(1);
        return true;
    }
    o.AgioType = item.cmbBox->currentText();
    const RecordsetPtr rs = mdlJxc::OpenRsByID(SelectedCode(item), QStringLiteral("Pub_TypeDetail"));
    // Three outcomes: without a record set the type's own text is read as a number, so "0.85"
    // gives 0.85; an empty result gives 1; a record gives its Agio column. A missing column throws
    // to SaveControls, which goes on with the next field and leaves Agio unchanged.
    if (!rs) o.Agio = RowValues::Number(o.AgioType);
    else if (rs->IsEOF()) o.Agio = Money::FromInt(1);
    else o.Agio = RowValues::Number(RowValues::Text(rs->Value(QStringLiteral("Agio"))));
    return true;
}

bool TakeEmployee(O& o, ControlItem& item) {
    // A chosen entry is looked up by its code, a typed name by its text, which is why EmpMan is
    // set first. A lookup without a result empties EmpCode, and the save is not refused for it.
    o.EmpMan = item.Text();
    o.EmpCode = CodeText(HasSelection(item)
                             ? mdlJxc::GetValueByName(SelectedCode(item), QStringLiteral("RS_Employee"), QStringLiteral("Code"))
                             : mdlJxc::GetValueByNameEx(o.EmpMan, QStringLiteral("RS_Employee"), QStringLiteral("Code")));
    return true;
}

// A customer code once set stays, whatever name the field holds.
bool TakeCustomer(O& o, ControlItem& item) {
    const QString name = item.Text();
    if (name.isEmpty()) return Refuse(item, QStringLiteral("请选择客户！"));
    o.Customer = name;
    // A "customercode" field earlier on the form can thus supply the code, and the lookup by name
    // is left out.
    if (o.CustomerCode.isEmpty())
        o.CustomerCode = CodeText(mdlJxc::GetValueByNameEx(name, QStringLiteral("Pub_Customer"), QStringLiteral("Code")));
    return true;
}

// The supplier's code is looked up again at every save.
bool TakeVender(O& o, ControlItem& item) {
    // The supplier's code goes into CustomerCode, the member a customer bill uses too, and
    // replaces what a "customercode" field before it put there. An empty name is not refused here.
    o.Vender = item.Text();
    o.CustomerCode = CodeText(mdlJxc::GetValueByNameEx(o.Vender, QStringLiteral("Pub_Vender"), QStringLiteral("Code")));
    return true;
}

// Built on the first call and shared by all headers. Keys are lower case to match those
// Participants makes, and a field name without an entry here is passed over in both directions.
const QHash<QString, HeaderField>& HeaderFields() {
    static const QHash<QString, HeaderField> fields = [] {
        QHash<QString, HeaderField> k;
        for (auto [name, field] : std::initializer_list<std::pair<const char*, QString O::*>>{
                 {"oldcode", &O::OldCode},         {"htcode", &O::HTCode},         {"projname", &O::ProjName},
                 {"relbillcode", &O::RelBillCode}, {"checkcode", &O::CheckCode},   {"moneytype", &O::MoneyType},
                 {"fkmode", &O::FKMode},           {"shtype", &O::SHType},         {"sktypet", &O::SKTypeT},
                 {"fktypet", &O::FKTypeT},         {"tktypet", &O::TKTypeT},       {"invoicetype", &O::InvoiceType},
                 {"bgman", &O::BGMan},             {"ysman", &O::YSMan},           {"remark", &O::Remark},
                 {"customercode", &O::CustomerCode}, {"linkman", &O::LinkMan},     {"linkcall", &O::LinkCall},
                 {"corpaddress", &O::CorpAddress}, {"corpfax", &O::CorpFax},       {"headship", &O::HeadShip},
                 {"jhaddress", &O::JHAddress},     {"indepartment", &O::InDepartMent},
                 {"outdepartment", &O::OutDepartMent}, {"branch", &O::Branch},     {"ddstate", &O::DDState},
                 {"custom1", &O::Custom1},         {"custom2", &O::Custom2},       {"custom3", &O::Custom3},
                 {"custom4", &O::Custom4},         {"custom5", &O::Custom5},       {"custom6", &O::Custom6},
                 {"custom7", &O::Custom7},         {"custom8", &O::Custom8},       {"custom9", &O::Custom9},
                 {"custom10", &O::Custom10}})
            k[name] = Text(field);
        k["inaccount"] = Account(&O::InAccount, QStringLiteral("请选择收款帐户！"));
        k["outaccount"] = Account(&O::OutAccount, QStringLiteral("请选择付款帐户！"));
        // The selection is set besides the text, and SelectText throws without a drop-down, so a
        // plain text field under this name is reported when loading.
        k["skmode"] = {[](O& o, ControlItem& i, ControlItems&) {
                           i.SetText(o.SKMode);
                           SelectText(i, o.SKMode);
                       },
                       TakeText(&O::SKMode)};
        k["sktype"] = Code(&O::SKType, QStringLiteral("请选择收款类型"));
        k["fktype"] = Code(&O::FKType, QStringLiteral("请选择付款类型"));
        k["tktype"] = Code(&O::TKType, QStringLiteral("请选择退款类型"));
        // Code and text are taken from the same entry in one step, so that JSType and JSTypeEx
        // belong together.
        k["jstype"] = {ShowCode(&O::JSType), [](O& o, ControlItem& i) {
                           if (!HasSelection(i)) return Refuse(i, QStringLiteral("请选择结算类型"));
                           o.JSType = SelectedCode(i);
                           o.JSTypeEx = i.Text();
                           return true;
                       }};
        // No pick is required: without one the header keeps its direction, which the rules for
        // type 55 in SaveControls depend on.
        k["inouttype"] = {ShowCode(&O::InOutType), [](O& o, ControlItem& i) {
                              if (HasSelection(i)) o.InOutType = SelectedCode(i);
                              return true;
                          }};
        // The header keeps the entry's text and not its code, so loading has to find the entry by
        // text.
        k["changetype"] = {[](O& o, ControlItem& i, ControlItems&) { SelectText(i, o.ChangeType); },
                           [](O& o, ControlItem& i) {
                               if (!HasSelection(i)) return Refuse(i, QStringLiteral("请选择变动类型"));
                               o.ChangeType = i.cmbBox->currentText();
                               return true;
                           }};
        // Here the position in the list is the value itself: 0 shows the first entry and any other
        // value the second.
        k["zzcxtype"] = {[](O& o, ControlItem& i, ControlItems&) { FormCtrl::SetListIndex(Combo(i), o.ZZCXType != 0 ? 1 : 0); },
                         [](O& o, ControlItem& i) {
                             if (i.cmbBox) o.ZZCXType = i.cmbBox->currentIndex();
                             return true;
                         }};
        k["agiotype"] = {ShowText(&O::AgioType), TakeDiscountType};
        // Fields are taken in form order, so an "agio" field after "agiotype" overwrites the
        // factor TakeDiscountType has just set.
        k["agio"] = Lenient(&O::Agio);
        k["cess"] = Lenient(&O::Cess);
        k["totaljf"] = Lenient(&O::TotalJF);
        k["yusfk"] = Lenient(&O::YUSFK);
        k["totalprice"] = Strict(&O::TotalPrice);
        k["totalsumhk"] = Strict(&O::TotalSumHK);
        // Taking the discount also rewrites TotalPrice: with TotalSumHK 100, the text "10" makes
        // it 90. A "totalprice" field later on the form then has the last word; text that is no
        // number changes neither.
        k["yhmoney"] = {[](O& o, ControlItem& i, ControlItems&) { i.SetText(o.YHMoney().ToText()); },
                        [](O& o, ControlItem& i) {
                            if (const std::optional<Money> v = StrictNumber(i.Text())) o.SetYHMoney(*v);
                            return true;
                        }};
        k["realsfmoney"] = {[](O& o, ControlItem& i, ControlItems&) { Box(i).setText(o.RealSFMoney.ToText()); },
                            TakeLenient(&O::RealSFMoney)};
        // Shown but not taken back. Its effect on the header, the discount in Agio, comes about
        // while loading.
        k["memgrade"] = {ShowMemberGrade, {}};
        // Saving ignores the field's text: the header gets gUserName.
        k["billman"] = {ShowInBox(&O::BillMan), [](O& o, ControlItem&) {
                            o.BillMan = gUserName;
                            return true;
                        }};
        k["authman"] = {ShowInBox(&O::AuthMan), {}};
        k["billdate"] = {ShowDate(&O::BillDate), {}};
        k["authdate"] = {ShowDate(&O::AuthDate), {}};
        // A second, read-only view of JHDate; changes come back through the "jhdate" field alone.
        k["sfkdate"] = {ShowDate(&O::JHDate), {}};
        k["jhdate"] = {ShowDate(&O::JHDate), TakeText(&O::JHDate)};
        k["dhdate"] = {ShowDate(&O::DHDate), [](O& o, ControlItem& i) {
                           o.DHDate = RowValues::Text(i.Value());
                           return true;
                       }};
        k["sfktimelimit"] = {[](O& o, ControlItem& i, ControlItems&) { i.SetText(QString::number(o.SFKTimeLimit)); },
                             [](O& o, ControlItem& i) {
                                 o.SFKTimeLimit = RowValues::WholeNumber(i.Text());
                                 return true;
                             }};
        // Shown only: the code follows from the name, through TakeEmployee.
        k["empcode"] = {ShowText(&O::EmpCode), {}};
        k["empman"] = {ShowText(&O::EmpMan), TakeEmployee};
        k["vender"] = {ShowText(&O::Vender), TakeVender};
        k["customer"] = {ShowText(&O::Customer), TakeCustomer};
        // A transfer of stock sense -1 keeps its warehouse as the issuing one.
        k["inck"] = {[](O& o, ControlItem& i, ControlItems&) {
                         // SaveControls moves the warehouse of such a bill from InCK to OutCK, so
                         // it must be shown from there. Saving puts it into InCK again, and the
                         // move is repeated.
                         i.SetText(o.OrderType() == 55 && o.InOutType == -1 ? o.OutCK : o.InCK);
                     },
                     Warehouse(&O::InCK).save};
        k["outck"] = Warehouse(&O::OutCK);
        return k;
    }();
    return fields;
}

// The fields that take part, in form order, with their keys.
std::vector<std::pair<QString, ControlItem*>> Participants(const ControlItems& items) {
    // The items count from 1. Form order is kept because it matters: some save rules read what an
    // earlier field has put into the header.
    std::vector<std::pair<QString, ControlItem*>> out;
    for (int i = 1; i <= items.Count(); ++i) {
        ControlItem* item = items.Item(i);
        if (!item || item->ControlType == CtrlKind::Label || item->ControlType == CtrlKind::CommandButton ||
            item->ControlType == CtrlKind::UpDown)
            continue;
        out.emplace_back(item->FieldName.toLower(), item);
    }
    return out;
}

// The drop-downs that LoadControls fills itself before it selects an entry in them.
bool IsFilledList(const QString& key) {
    static const QStringList keys{QStringLiteral("sktype"),    QStringLiteral("fktype"),   QStringLiteral("tktype"),
                                  QStringLiteral("jstype"),    QStringLiteral("inouttype"), QStringLiteral("zzcxtype"),
                                  QStringLiteral("changetype")};
    return keys.contains(key);
}

}  // namespace HeaderFieldRules

bool clsOrder::LoadControls(ControlItems* items) {
    if (!items) return false;
    QStringList refused;
    for (auto& [key, item] : HeaderFieldRules::Participants(*items)) {
        // The list must be filled before the entry is selected, as selecting in an empty list does
        // nothing. It is marked as loaded only once it has entries, so an empty one is tried again
        // at the next load.
        if (HeaderFieldRules::IsFilledList(key) && item->ControlType == CtrlKind::ComboBox && !item->IsLoadList && item->cmbBox) {
            mdlSystem::LoadCmbList(item->cmbBox, item->FieldName, true, InOutType);
            if (item->cmbBox->count() > 0) item->IsLoadList = true;
        }
        const auto found = HeaderFieldRules::HeaderFields().constFind(key);
        if (found == HeaderFieldRules::HeaderFields().constEnd() || !found->load) continue;
        try {
            // A missing database column is passed over silently. Other failures are collected, so
            // that the user sees one warning with all the names after the remaining fields are
            // shown.
            found->load(*this, *item, *items);
        } catch (const MissingColumnError&) {
        } catch (const std::exception&) {
            refused << item->FieldName;
        }
    }
    if (!refused.isEmpty()) HeaderFieldRules::Warn(HeaderFieldRules::RefusedMessage(refused));
    return true;
}

bool clsOrder::SaveControls(ControlItems* items) {
    if (!items) return false;
    for (auto& [key, item] : HeaderFieldRules::Participants(*items)) {
        const auto found = HeaderFieldRules::HeaderFields().constFind(key);
        if (found == HeaderFieldRules::HeaderFields().constEnd() || !found->save) continue;
        try {
            // The first failed check ends the save. Fields before it have already changed the
            // header, and nothing here sets them back.
            if (!found->save(*this, *item)) return false;
        } catch (const MissingColumnError&) {
        } catch (const std::exception&) {
            return HeaderFieldRules::Refuse(*item, HeaderFieldRules::RefusedMessage({item->FieldName}));
        }
    }
    // The rules by bill type come after the loop because they compare or move values of two
    // fields, and both must be in whichever comes first on the form.
    switch (OrderType()) {
    // The amount due is forced to 0, whatever the price or discount fields have just given.
    case 47: TotalPrice = Money(); break;
    case 55:
        // The form gives the warehouse in InCK, and the direction decides where it belongs. With
        // -1, warehouse "A" moves to OutCK and InCK is emptied; with 1 it stays and OutCK is
        // emptied. Other values leave both alone.
        if (InOutType == -1) {
            OutCK = InCK;
            InCK.clear();
        } else if (InOutType == 1) {
            OutCK.clear();
        }
        break;
    case 57:
        // Two empty names count as equal as well, so such a bill is refused too.
        if (OutCK == InCK) {
            HeaderFieldRules::Warn(QStringLiteral("调入仓库同调出仓库相同，请重新选择！"));
            return false;
        }
        break;
    case 58:
        // Both members end up with one warehouse, and InCK takes precedence: "A" and "B" become
        // "A" twice. The second step matters only when InCK is empty, and then OutCK fills it.
        if (!InCK.isEmpty()) OutCK = InCK;
        if (!OutCK.isEmpty()) InCK = OutCK;
        break;
    case 62:
        // As with the warehouses of type 57, two empty accounts are equal and end the save with
        // this warning.
        if (OutAccount == InAccount) {
            HeaderFieldRules::Warn(QStringLiteral("转入帐户跟转出帐户不能相同，请重新选择！"));
            return false;
        }
        break;
    default: break;
    }
    return true;
}

bool clsOrder::SerilaControl(bool bLoad, ControlItems* items) { return bLoad ? LoadControls(items) : SaveControls(items); }
