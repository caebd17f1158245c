// The README's first ten minutes as a newcomer follows them, word for word
// after the chooser and the login the day starts with: 销售开单 from the
// workbench, 文三路小学 typed with Enter, the cursor put in the lines and
// 《围城》's barcode scanned there, 保存 with Ctrl+S without touching the
// warehouse, and the preview's PDF.
#include "ShopDaySteps.h"

#include "UserHands.h"

#include "core/DbGlobals.h"
#include "core/mdlSysSetting.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

namespace ShopDay {
namespace {

using namespace UserHands;

const QString kWeiChengCode = QStringLiteral("9787020024759");  // 围城, 定价 39

// Shared by the prompt and modal scripts of this step. It notes the message and does not throw, so
// the failure surfaces at the next ThrowNoted.
void noteStepFailure(const QString& what) { NoteFailure(what); }

void firstSaleAsTheReadmeSays(Day& day) {
    QWidget* bill = OpenFromWorkbench(QStringLiteral("销售开单"), QStringLiteral("dlgOrder"));
    Fill(Find(bill, QStringLiteral("frameLineCustomer")), kSchool);
    Press(Qt::Key_Return);
    // Read after Enter, which is what takes the typed customer. The check compares text, so 0.90
    // would fail although the number is the same.
    const QString agio = TextOf(Find(bill, QStringLiteral("frameLineAgio")));
    Require(agio == QStringLiteral("0.9"), QStringLiteral("typed with Enter %1 has 整单折扣 \"%2\", not 0.9").arg(kSchool, agio));
    // The warehouse the new bill starts from, as the README names it.
    const QString warehouse = gDftCK.trimmed().isEmpty() ? QStringLiteral("总仓") : gDftCK.trimmed();
    // The expected name falls back to 总仓 when gDftCK is empty or just blanks. The same value is
    // compared again with the stored sale further down.
    const QString shown = TextOf(Find(bill, QStringLiteral("frameLineOutCK")));
    Require(shown == warehouse, QStringLiteral("the new sale shows 出库仓库 \"%1\", not %2").arg(shown, warehouse));

    auto* lines = Find<Flex::FlexGrid>(bill, QStringLiteral("grdPage"));
    Click(lines->viewport());  // the cursor put in the lines
    Type(kWeiChengCode);
    // The barcode was typed at whatever held the focus, so the focus widget shows where it landed.
    // The cast gives null for no focus or another kind of widget, and box is tested first for that
    // reason.
    auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    Require(box && box->objectName() == QStringLiteral("txtBarCode") && box->isVisible(),
            QStringLiteral("the scan into the lines reached no barcode box"));
    // Comparing the whole code catches a first digit lost while the focus moved to the box.
    Require(box->text() == kWeiChengCode, QStringLiteral("the barcode box holds \"%1\" after the scan").arg(box->text()));
    Press(Qt::Key_Return);
    const int line = RowOf(*lines, QStringLiteral("BarCode"), kWeiChengCode);
    // Rows() counts the heading rows too, so they are taken off: with one fixed row, a total of 2
    // means a single line.
    Require(line >= 0 && lines->Rows() - lines->FixedRows() == 1, QStringLiteral("the scan in the lines made no single line"));
    {
        // The block ends this script before the preview sets up its own. The answer is queued
        // ahead of Ctrl+S, and the list comparison demands exactly one message with this text.
        Ui::PromptScript prompts(noteStepFailure);
        prompts.ThenButton(Ui::Answer::Ok);
        Press(Qt::Key_S, Qt::ControlModifier);
        ThrowNoted();
        Require(prompts.AskedTexts() == QStringList{QStringLiteral("已经成功保存到数据库中!")},
                QStringLiteral("Ctrl+S said [%1]").arg(prompts.AskedTexts().join(u'|')));
    }
    const QString code = TextOf(Find(bill, QStringLiteral("txtCode")));
    Require(code.startsWith(QStringLiteral("XS")), QStringLiteral("the saved sale is numbered \"%1\"").arg(code));
    // The fragment starts with a blank because it is appended straight to a column name in the two
    // queries below.
    const QString where = QStringLiteral(" From JXC_IOCK Where Code=") + Sql::Text(code);
    // 39 × 0.9 = 35.1, written with two decimals as 35.10. Comparing the rounded text avoids
    // testing two doubles for equality.
    const QString stored = QString::number(gDbAdo->Scalar(QStringLiteral("Select TotalPrice") + where).toDouble(), 'f', 2);
    Require(stored == QStringLiteral("35.10"), QStringLiteral("one 围城 at 39 and 0.9 is stored at %1").arg(stored));
    const QString left = gDbAdo->Scalar(QStringLiteral("Select OutCK") + where).toString();
    Require(left == warehouse, QStringLiteral("the sale left the stock of \"%1\", not %2").arg(left, warehouse));

    const QString pdf = QDir(day.folder).filePath(QStringLiteral("first-sale.pdf"));
    {
        Ui::PromptScript prompts(noteStepFailure);
        // The path is queued before the preview opens, to answer the text prompt that the PDF
        // button raises.
        prompts.ThenText(pdf);
        Ui::ModalScript modals(noteStepFailure);
        modals.Then(QStringLiteral("frmPreview"), [&](QDialog& window) {
            try {
                ClickButton(Action(&window, QStringLiteral("PDF")));
                ClickButton(Action(&window, QStringLiteral("Exit")));
            } catch (const StepFailure& failure) {
                NoteFailure(QStringLiteral("frmPreview: ") + failure.what);
            }
        });
        ClickButton(Action(bill, QStringLiteral("PrintPreview")));
        // A preview that never opened leaves its handler pending and is reported here, ahead of
        // failures noted inside the window.
        Require(modals.Pending() == 0, QStringLiteral("打印预览 opened no print preview"));
        ThrowNoted();
    }
    // QFileInfo gives size 0 for a file that does not exist, so one test covers both a missing and
    // an empty PDF.
    Require(QFileInfo(pdf).size() > 0, QStringLiteral("the preview's PDF wrote nothing at %1").arg(pdf));
    CloseWindow(bill);
}

}  // namespace

std::vector<Step> FirstTenMinutesSteps() {
    return {{QStringLiteral("first-sale-as-the-readme-says"), firstSaleAsTheReadmeSays}};
}

}  // namespace ShopDay
