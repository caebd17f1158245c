// The attachments of the bill shown: a strip of thumbnails under the line
// grid with its own toolbar. Changing them is changing the bill, so adding,
// renaming and deleting need the bill type's edit right; a stored file is
// opened only from its stored content, through a private copy, after the
// user agreed, and only as a plain document.
#include "order/dlgOrder.h"
#include "order/OrderPrompts.h"
#include "order/OrderWindowName.h"

#include "attach/mdlDraw.h"
#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "lookups/OrderTables.h"
#include "platform/db/DbLink.h"
#include "platform/db/Recordset.h"
#include "platform/db/SqlQuote.h"
#include "platform/os/PrivateFiles.h"
#include "platform/os/Shell.h"
#include "platform/ui/Prompt.h"
#include "users/DataScope.h"
#include "users/mdlPermission.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QToolBar>

namespace {

constexpr int kEditRight = 3;

int selectedId(QListWidget& list) {
    const QList<QListWidgetItem*> items = list.selectedItems();
    QListWidgetItem* item = items.isEmpty() ? list.currentItem() : items.first();
    if (!item) return 0;
    QString key = item->data(Qt::UserRole).toString();
    key.chop(1);  // the key is the row's ID followed by "K"
    return key.toInt();
}

}  // namespace

void dlgOrder::buildAttachPanel() {
    elcPic = new QWidget(this);
    elcPic->setObjectName(QStringLiteral("elcPic"));
    auto* box = new QVBoxLayout(elcPic);
    box->setContentsMargins(0, 0, 0, 0);
    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(QStringLiteral("附件"), elcPic));
    tbrPropEx = new QToolBar(elcPic);
    tbrPropEx->setObjectName(QStringLiteral("tbrPropEx"));
    const struct {
        const char *key, *caption, *tip;
        bool shown;
    } buttons[] = {{"Add", "增加", "增加记录", true},    {"Edit", "修改", "修改记录", true}, {"ReName", "更名", "", true},
                   {"Delete", "删除", "删除记录", true}, {"Find", "查看", "点击查看大图", true},
                   {"Export", "导出", "", false},        {"Design", "设计", "", false}};
    for (const auto& b : buttons) {
        QAction* a = tbrPropEx->addAction(QString::fromUtf8(b.caption));
        a->setObjectName(QString::fromLatin1(b.key));
        if (*b.tip) a->setToolTip(QString::fromUtf8(b.tip));
        a->setVisible(b.shown);
        connect(a, &QAction::triggered, this, [this, a] { tbrPropEx_ButtonClick(a->objectName()); });
    }
    bar->addWidget(tbrPropEx);
    bar->addStretch();
    box->addLayout(bar);
    lstProp = new QListWidget(elcPic);
    lstProp->setObjectName(QStringLiteral("lstProp"));
    lstProp->setViewMode(QListView::IconMode);
    lstProp->setFlow(QListView::LeftToRight);
    lstProp->setWrapping(false);
    lstProp->setIconSize(QSize(96, 96));  // the thumbnails of the attachment list
    lstProp->setFixedHeight(124);
    lstProp->hide();  // until the bill shown has attachments
    box->addWidget(lstProp);
    connect(lstProp, &QListWidget::itemDoubleClicked, this, [this] { lstProp_DblClick(); });
    // Under the line grids, above the strip of makers and dates.
    if (auto* main = qobject_cast<QBoxLayout*>(layout())) main->insertWidget(main->count() - 1, elcPic);
}

QString dlgOrder::AttachTable() const { return mstrTableName + QStringLiteral("FJ"); }

void dlgOrder::LoadAttachments() {
    if (!lstProp) return;
    lstProp->clear();
    showAttachList();
    try {
        if (!gDbAdo || mlngOrderID <= 0 || mstrTableName.isEmpty()) return;
        const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(AttachTable()) +
                                                      QStringLiteral(" Where ObjID=") + Sql::Num(mlngOrderID) +
                                                      QStringLiteral(" Order By ID"));
        if (rs) mdlDraw::LoadListViewPic(*lstProp, *rs);
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("LoadAttachments"), {}, e);
    }
    showAttachList();
}

void dlgOrder::showAttachList() {
    const bool shown = lstProp->count() > 0;
    if (shown == !lstProp->isHidden()) return;
    lstProp->setVisible(shown);
    // The thumbnails take height: the lines give it back, so that the bill still fits the work area.
    if (mbLoaded) fitLineGrid();
}

void dlgOrder::tbrPropEx_ButtonClick(const QString& buttonKey) {
    try {
        const QString key = buttonKey.toLower();
        if (!gDbAdo) return;
        if (key == QStringLiteral("edit") || key == QStringLiteral("find")) return lstProp_DblClick();
        const bool changes = key == QStringLiteral("add") || key == QStringLiteral("rename") || key == QStringLiteral("delete");
        if (!changes) return;
        if (mdlSystem::CheckOperPerm(mdlSystem::GetMsgIdByOrderType(mlngOrderType), kEditRight)) return;
        const QString table = AttachTable();
        if (key == QStringLiteral("add")) {
            if (mOrder) mlngOrderID = mOrder->ID;
            mdlDraw::ListViewAddPic(*lstProp, *gDbAdo, table, QStringLiteral("ContB"), QStringLiteral("ObjID"), mlngOrderID);
        } else if (key == QStringLiteral("rename")) {
            mdlDraw::ListViewRenamePic(*lstProp, *gDbAdo, table);
        } else {
            mdlDraw::ListViewDelPic(*lstProp, *gDbAdo, table);
        }
        showAttachList();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("tbrPropEx_ButtonClick"), {}, e);
    }
}

void dlgOrder::lstProp_DblClick() {
    try {
        openAttachment();
    } catch (const std::exception& e) {
        mdlFile::WriteErrLog(kOrderWindowName, QStringLiteral("lstProp_DblClick"), {}, e);
    }
}

bool dlgOrder::openAttachment() {
    const int id = lstProp ? selectedId(*lstProp) : 0;
    if (id <= 0 || !gDbAdo || mlngOrderID <= 0) return false;
    // The row of this bill only; its stored place may name any file, so only its content is opened.
    const RecordsetPtr rs = gDbAdo->OpenRecordset(QStringLiteral("Select * From ") + Sql::Name(AttachTable()) +
                                                  QStringLiteral(" Where ID=") + Sql::Num(id) + QStringLiteral(" And ObjID=") +
                                                  Sql::Num(mlngOrderID));
    if (!rs || rs->IsEOF()) return false;
    const QString name = QFileInfo(rs->ValueOr(QStringLiteral("FileName")).toString()).fileName();
    if (Ui::MsgBox(QStringLiteral("确实要打开附件[%1]吗？").arg(name), Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
        return false;
    const QString path = Os::PrivateFiles::WriteNew(QString::number(id) + u'_' + (name.isEmpty() ? QStringLiteral("file") : name),
                                                    rs->ValueOr(QStringLiteral("ContB")).toByteArray());
    if (path.isEmpty()) {
        OrderPrompts::Warn(QStringLiteral("无法写出附件：") + name);
        return false;
    }
    if (Os::Shell::OpenDocument(path, {Os::PrivateFiles::Folder()}) == Os::Shell::OpenResult::Opened) return true;
    OrderPrompts::Warn(QStringLiteral("该附件不是可以直接打开的文档：") + name);
    return false;
}
