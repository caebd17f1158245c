// The shop day in forms whose fields offer their choices: a member given a
// stored-value card, whose discount kinds are then only the stored-value
// ones; a book's unit chosen from the unit list that the button beside the
// field opens.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "platform/db/DbLink.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>

namespace ShopDay {
namespace {

using namespace UserHands;

// The database checks below spell both names out again inside their SQL text, so a change here
// must be made there too.
const QString kFieldMember = QStringLiteral("何志远");
const QString kNovel = QStringLiteral("百年孤独");

QStringList entries(const QComboBox* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) out << list->itemText(i);
    return out;
}

// The list window from the workbench with the record chosen in its group.
QWidget* openWithRow(const QString& icon, const QString& window, const QString& group, const QString& name) {
    // The group is clicked before the grid is read, because the row number found by RowOf holds
    // just for what the grid lists at that moment. A negative row means the name is not listed,
    // and the step stops before a cell is clicked.
    QWidget* list = OpenFromWorkbench(icon, window);
    ClickGroup(list, group);
    auto* grid = Find<Flex::FlexGrid>(list, QStringLiteral("grdPage"));
    const int row = RowOf(*grid, QStringLiteral("Name"), name);
    Require(row >= 0, QStringLiteral("%1 does not list %2 under %3").arg(icon, name, group));
    ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
    Settle(200);
    return list;
}

// 会员资料 → 修改 on 何志远: 卡类型 储值卡 leaves 优惠类型 only the
// stored-value kinds and opens 消费密码; 储值卡 chosen there and 确定 store
// both kinds.
void memberStoredValueCard(Day& day) {
    QWidget* list = openWithRow(QStringLiteral("会员资料"), QStringLiteral("dlgCustomer"), QStringLiteral("读书会会员"), kFieldMember);
    // A Require that fails in here throws StepFailure. EditInEntryForm catches it inside the
    // dialog's handler, notes it and raises it again with ThrowNoted once the click on 修改 has
    // returned, so the query below runs just when the whole form went through.
    EditInEntryForm(list, [&day](QDialog& form) {
        ChooseInFilledList(Find<QComboBox>(&form, QStringLiteral("frameParentMemCardType")), QStringLiteral("储值卡"));
        auto* kinds = Find<QComboBox>(&form, QStringLiteral("frameParentYHType"));
        // Both fields are checked after the card kind is chosen, since that choice is what must
        // open them; a closed list would otherwise show up as a vaguer failure in the next choice.
        Require(kinds->isEnabled() && Find<QLineEdit>(&form, QStringLiteral("frameParentPwdEx"))->isEnabled(),
                QStringLiteral("储值卡 left 优惠类型 or 消费密码 closed"));
        ChooseInFilledList(kinds, QStringLiteral("储值卡"));
        const QStringList stored{QStringLiteral("普通折扣卡"), QStringLiteral("储值卡")};
        // The comparison is of whole lists, so a missing kind, an extra one or the same two in the
        // other order all fail.
        Require(entries(kinds) == stored, QStringLiteral("优惠类型 lists %1 for 储值卡").arg(entries(kinds).join(u'、')));
        Picture(QDir(day.folder).filePath(QStringLiteral("member-stored-value-card.png")));
        ClickButton(Action(&form, QStringLiteral("OK")));
        // EditInEntryForm needs the form closed by its fill. The wait gives the save up to three
        // seconds and tells a refused save apart from a wrong value in the table.
        Require(WaitUntil([&form] { return !form.isVisible(); }, 3000), QStringLiteral("确定 did not save the member"));
    });
    // The inner joins drop a member whose card type or discount kind matches no row, so an empty
    // result stands for a missing member as well as a missing kind. The values may be read after
    // that check alone.
    const RecordsetPtr saved = gDbAdo->OpenRecordset(
        QStringLiteral("Select C.Name As CardKind, Y.Name As DiscountKind From (Member M Inner Join Mem_CardType C On C.ID=M.MemCardType) "
                       "Inner Join Mem_YHType Y On Y.ID=M.YHType Where M.Name='何志远'"));
    Require(saved && !saved->IsEOF(), QStringLiteral("何志远 was stored without a card kind or discount kind"));
    Require(saved->Value(QStringLiteral("CardKind")).toString() == QStringLiteral("储值卡") &&
                saved->Value(QStringLiteral("DiscountKind")).toString() == QStringLiteral("储值卡"),
            QStringLiteral("何志远 was stored with %1 and %2")
                .arg(saved->Value(QStringLiteral("CardKind")).toString(), saved->Value(QStringLiteral("DiscountKind")).toString()));
    ClickButton(Action(list, QStringLiteral("Exit")));
}

// 商品资料, a double click on 百年孤独: the button beside 单位 opens the
// 计量单位 list; 册 chosen there with 选择 fills 单位, and 确定 stores it.
void goodsUnitFromItsButton(Day& day) {
    QWidget* goods = openWithRow(QStringLiteral("商品资料"), QStringLiteral("frmGoods"), QStringLiteral("小说"), kNovel);
    // No answer is queued, so a message of any kind while the book is edited counts as a failure.
    // Both scripts must be in place before the double click that opens the form.
    Ui::PromptScript prompts([](const QString& what) { NoteFailure(QStringLiteral("unexpected message: ") + what); });
    Ui::ModalScript modals([](const QString& what) { NoteFailure(QStringLiteral("unexpected window: ") + what); });
    // The handler captures the modal script itself, because the second window is queued from
    // inside the first one's handler. Both captured objects live in this function and outlast the
    // click that runs it.
    modals.Then(QStringLiteral("dlgInputEx"), Guarded([&day, &modals](QDialog& form) {
        AwaitShown(&form);
        auto* unit = Find<QLineEdit>(&form, QStringLiteral("frameParentUnit"));
        // Queued before the button is clicked, so that the unit list finds its handler when it
        // opens.
        modals.Then(QStringLiteral("dlgTypeSet"), Guarded([&day](QDialog& units) {
            AwaitShown(&units);
            auto* grid = Find<Flex::FlexGrid>(&units, QStringLiteral("grdPage"));
            const int row = RowOf(*grid, QStringLiteral("Name"), QStringLiteral("册"));
            Require(row >= 0, QStringLiteral("the unit list does not offer 册"));
            ClickCell(grid, row, grid->ColIndex(QStringLiteral("Name")));
            Picture(QDir(day.folder).filePath(QStringLiteral("goods-unit-picker.png")));
            ClickButton(Action(&units, QStringLiteral("Select")));
        }));
        Click(Find(&form, QStringLiteral("cmdframeParentUnit")));
        // The field is polled for up to two seconds, and the form is confirmed after 册 has
        // arrived; confirming earlier could store the old unit.
        Require(WaitUntil([unit] { return unit->text() == QStringLiteral("册"); }, 2000),
                QStringLiteral("单位 shows \"%1\" after 册 was chosen").arg(unit->text()));
        ClickButton(Action(&form, QStringLiteral("OK")));
        Require(WaitUntil([&form] { return !form.isVisible(); }, 3000), QStringLiteral("确定 did not save the book"));
    }));
    auto* grid = Find<Flex::FlexGrid>(goods, QStringLiteral("grdPage"));
    // The row is looked up afresh, but openWithRow has already proved that the book is listed, so
    // it needs no second check.
    DoubleClickCell(grid, RowOf(*grid, QStringLiteral("Name"), kNovel), grid->ColIndex(QStringLiteral("Name")));
    // Zero pending means both queued windows came up. If the double click opens nothing,
    // dlgInputEx stays queued; if the unit button opens nothing, dlgTypeSet does. Failures noted
    // inside the handlers are raised after this.
    Require(modals.Pending() == 0, QStringLiteral("the double click or the button beside 单位 opened no window"));
    ThrowNoted();
    Require(prompts.AskedTexts().isEmpty(), QStringLiteral("saving the book asked: ") + prompts.AskedTexts().join(u'|'));
    // The unit is read back from the table, since the text in the form proves what was shown and
    // not what was stored.
    const QString stored = gDbAdo->Scalar(QStringLiteral("Select Unit From Pub_CJB Where Name='百年孤独'")).toString();
    Require(stored == QStringLiteral("册"), QStringLiteral("百年孤独 was stored with the unit \"%1\"").arg(stored));
    CloseWindow(goods);
}

}  // namespace

// Each step opens its own list from the workbench and closes it at the end when it succeeds.
std::vector<Step> FieldChoicesSteps() {
    return {{QStringLiteral("member-stored-value-card"), memberStoredValueCard},
            {QStringLiteral("goods-unit-picker"), goodsUnitFromItsButton}};
}

}  // namespace ShopDay
