/*
 * Supplies each tree test with a fresh database, a TreeView that finds its table through Tag, and
 * helpers that store rows and read back rows and nodes. The Expand handler reads loader and where
 * at the moment a node opens, so a test can change them between steps. Rights and registry file
 * are global state: SetUp sets them up and TearDown clears them for the next test.
 */
#pragma once
// A group table on each engine, a tree that shows it and loads a node's
// children when it opens (as the windows wire it), and the rights of a
// logged-in user.
#include "support/TestWindows.h"
#include "core/DbGlobals.h"
#include "core/mdlMachine.h"
#include "core/mdlReg.h"
#include "platform/os/Registry.h"
#include "platform/treeview/TreeView.h"
#include "platform/ui/Modal.h"
#include "platform/ui/Prompt.h"
#include "support/TestDb.h"
#include "trees/GroupTreeLoad.h"
#include "users/UserGlobals.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

class TreeDbTest : public testing::TestWithParam<int> {
protected:
    // Declared before tv and so destroyed after it: the tree's handler uses this link.
    TestDb::FreshDb db{GetParam()};
    QTemporaryDir home;  // the dialogs keep their placement here
    TreeView tv;
    enum class Loader { None, Lazy, WithRecords } loader = Loader::Lazy;
    QString where;  // the window's extra condition on every level

    void SetUp() override {
        Os::Registry::SetUserFile(home.filePath(QStringLiteral("registry.ini")));
        mdlReg::ResetStore();
        gUserName = QStringLiteral("张三");
        gPermUserID = 5;
        // No entry means nothing is forbidden: commands run until Deny adds one.
        gPermDict = PermDictionary();
        // The defaults matter: Group inserts rows without IsHide, and a null there would not match
        // a condition such as IsHide=0.
        Exec("Create Table Grp (ID Long, ParentID Long Default 0, Code Text(50), Name Text(50), "
             "OrderNo Long Default 0, RelKey Text(255), IsHide Long Default 0)");
        tv.Tag = QStringLiteral("Grp");
        QObject::connect(&tv, &TreeView::Expand, &tv, [this](TreeNode* node) {
            bool showCode = false;
            if (loader == Loader::None) return;
            // Only the Lazy loader passes where on; WithRecords loads without it.
            if (loader == Loader::Lazy) mdlIndex::LoadIndex(tv, db.Link(), node, 0, showCode, QString(), where);
            else mdlIndex::LoadIndexEx(tv, db.Link(), node, 0, false);
        });
    }
    void TearDown() override {
        gPermDict = PermDictionary();
        mdlReg::ResetStore();
        // home removes its directory after TearDown, so the registry has to let go of the file
        // first.
        Os::Registry::SetUserFile({});
    }

    void Exec(const QString& sql) {
        // ASSERT leaves only this helper; the test itself runs on after a failed statement.
        ASSERT_TRUE(db->ExecuteSql(sql)) << sql.toStdString() << ": " << db->LastErrorText().toStdString();
    }
    void Group(int id, int parent, const QString& name, int order = 0, const QString& code = {},
               const QString& relKey = {}) {
        // Texts go between the quotes unescaped, so they must not contain an apostrophe.
        Exec(QStringLiteral("Insert Into Grp (ID, ParentID, Code, Name, OrderNo, RelKey) Values (%1, %2, '%3', '%4', %5, '%6')")
                 .arg(id).arg(parent).arg(code, name).arg(order).arg(relKey));
    }
    QVariant Cell(const QString& column, int id) {
        return db->Scalar(QStringLiteral("Select ") + column + QStringLiteral(" From Grp Where ID=") + QString::number(id));
    }
    int Rows(const QString& where = QStringLiteral("1=1")) {
        // The parameter hides the member where: the window's condition has no effect on the count.
        return db->Scalar(QStringLiteral("Select Count(*) From Grp Where ") + where).toInt();
    }
    void LoadTop() {
        bool showCode = false;
        mdlIndex::LoadIndex(tv, db.Link(), nullptr, 0, showCode, QString(), where);
    }
    TreeNode* Node(const char* key) { return tv.Find(QString::fromLatin1(key)); }
    void Select(const char* key) { tv.SetSelectedItem(Node(key)); }
    // The keys of a node's children (of the top level for nullptr), in tree order.
    QStringList ChildKeys(const TreeNode* node) {
        // A placeholder's key, 1K with a carriage return and T, is listed as 1K^T.
        QStringList keys;
        const int n = node ? node->Children() : tv.topLevelItemCount();
        for (int i = 0; i < n; ++i)
            keys << (node ? node->Child(i) : static_cast<TreeNode*>(tv.topLevelItem(i)))->Key().replace(u'\r', u'^');
        return keys;
    }
    void Deny(int oper) {
        clsPerm perm;
        perm.UserID = gPermUserID;
        perm.MsgID = 1034;
        perm.PermString = QStringLiteral("AAAAAAAAAAAAAAA");
        // oper counts from 1 and must not exceed the 15 letters: 3 gives AAXAAAAAAAAAAAA.
        perm.PermString[oper - 1] = u'X';
        gPermDict.Put(perm);
    }
};

// Answers the code-and-name dialog with OK and the texts, noting its presets.
inline Ui::ModalScript::Act FillCodeAndName(const QString& code, const QString& name, QStringList* presets = nullptr) {
    // Runs later, when the dialog opens, so code and name are captured by copy; the list behind
    // presets must still exist then.
    return [=](QDialog& dlg) {
        auto* txtCode = dlg.findChild<QLineEdit*>(QStringLiteral("txtCode"));
        auto* txtName = dlg.findChild<QLineEdit*>(QStringLiteral("txtName"));
        // Read before the fields are overwritten, or the typed texts would be noted.
        if (presets) *presets = {dlg.windowTitle(), txtCode->text(), txtName->text()};
        txtCode->setText(code);
        txtName->setText(name);
        dlg.findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    };
}
