// The designer's toolbars: the window's own (preview of the entry form,
// confirm, help, close), the list tools (the columns of the current
// layout's list, the bill style window of a bill kind), and the bar of the
// default print templates' page.
#include "designers/dlgDBStyle.h"

#include "core/DbGlobals.h"
#include "core/ToolbarIcons.h"
#include "core/VbConvert.h"
#include "core/mdlFile.h"
#include "designers/dlgStyle.h"
#include "grid/dlgGridSet.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "records/dlgInputEx.h"

#include <QAction>
#include <QToolBar>

namespace {

struct Button {
    const char* key;
    const char* caption;
    const char* tip;
};

QToolBar* toolbar(QWidget* owner, const char* name, std::initializer_list<Button> buttons,
                  std::function<void(const QString&)> click) {
    auto* bar = new QToolBar(owner);
    bar->setObjectName(QString::fromLatin1(name));
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    for (const Button& b : buttons) {
        QAction* a = bar->addAction(QString::fromUtf8(b.caption));
        a->setObjectName(QString::fromLatin1(b.key));
        a->setToolTip(QString::fromUtf8(*b.tip ? b.tip : b.caption));
        QObject::connect(a, &QAction::triggered, bar, [click, k = QString::fromLatin1(b.key)] { click(k); });
    }
    mdlSystem::SetToolbarIcons(bar);
    return bar;
}

QAction* button(QToolBar* bar, const char* key) { return bar->findChild<QAction*>(QString::fromLatin1(key)); }

}  // namespace

void dlgDBStyle::buildToolbars() {
    tbrToolBar = toolbar(this, "tbrToolBar",
                         {{"PrintPreview", "预览", "预览窗体"},
                          {"OK", "确定", ""},
                          {"Help", "帮助", ""},
                          {"Close", "关闭", "关闭窗口"}},
                         [this](const QString& key) { ButtonClick(key); });
    tbrTop2 = toolbar(this, "tbrTop2", {{"GridSet", "网格设置", ""}, {"BillStyle", "单据样式…", "单据样式设计"}},
                      [this](const QString& key) { tbrTop2_ButtonClick(key); });
    // The list of the 缺省报表 page; which keys it dispatches is in dlgDBStyleTemplates.cpp.
    tbrTop = toolbar(this, "tbrTop",
                     {{"Add", "增加", ""},
                      {"Delete", "删除", ""},
                      {"Export", "导出", "导出到Excel"},
                      {"Top", "顶部", ""},
                      {"Up", "向上", ""},
                      {"Down", "向下", ""},
                      {"Bottom", "底部", ""},
                      {"Exit", "退出", ""}},
                     [this](const QString& key) { tbrTop_ButtonClick(key); });
    showLayoutTools();
}

// The preview needs a record layout with a data table; the bill style
// window belongs to bill kinds.
void dlgDBStyle::showLayoutTools() {
    button(tbrToolBar, "PrintPreview")->setVisible(mMode == LayoutStore::Mode::Record && !mstrTblName.isEmpty());
    button(tbrTop2, "BillStyle")->setVisible(mMode == LayoutStore::Mode::Bill);
}

void dlgDBStyle::ButtonClick(const QString& key) {
    try {
        if (key == QLatin1String("OK")) {
            if (HasSame() || HasSameEx()) return;
            mRet = 1;
            done(QDialog::Accepted);
        } else if (key == QLatin1String("Close")) {
            mRet = 2;
            done(QDialog::Rejected);
        } else if (key == QLatin1String("PrintPreview")) {
            PreviewForm();
        } else if (key == QLatin1String("Help")) {
            Ui::MsgBox(QStringLiteral("注意 对于分组ID( GroupID )在设计字段时注意，注意不要随便删除！"), Ui::Buttons::Ok,
                       Ui::Icon::None);
        }
        // "Save" stores nothing: every cell is stored as it is edited.
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(this, QStringLiteral("tbrToolBar_ButtonClick"), {}, e);
    }
}

// A fresh entry form of the layout in add mode, on an empty record of its
// table, as the shop will see it.
void dlgDBStyle::PreviewForm() {
    if (mstrTblName.isEmpty() || mMode != LayoutStore::Mode::Record || !gDbAdo) return;
    const QString table = Sql::Name(mstrTblName);
    if (table.isEmpty()) return;
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + table + QStringLiteral("  Where 1=-1"));
    if (!rs) return;
    dlgInputEx form;
    form.Init(2, mlngObjID, 1, grdField, rs, {}, nullptr, {}, 0);
    form.ShowModal(this);
}

void dlgDBStyle::tbrTop2_ButtonClick(const QString& key) {
    if (key == QLatin1String("GridSet")) {
        const int row = grdPage->Row();
        if (row < grdPage->FixedRows()) {
            Ui::MsgBox(QStringLiteral("请选定要设置的表格！"), Ui::Buttons::Ok, Ui::Icon::Warning);
            grdPage->setFocus();
            return;
        }
        const int c = grdPage->ColIndex(QStringLiteral("GridType"));
        const int gridType = c >= 0 ? int(Vb::Val(grdPage->TextMatrix(row, c))) : 0;
        dlgGridSet::Open(this, nullptr, gridType, 0, nullptr, true);
    } else if (key == QLatin1String("BillStyle") && mMode == LayoutStore::Mode::Bill) {
        dlgStyle style(this);
        style.Init(mlngObjID, mlngSoftID);
        Ui::ExecModal(style);
        // The bill style window writes captions and templates of the kinds.
        LoadTableList(mlngSoftID);
    }
}
