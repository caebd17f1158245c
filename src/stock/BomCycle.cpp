#include "stock/BomCycle.h"

#include "core/DbGlobals.h"
#include "core/mdlFile.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/ui/Prompt.h"

#include <QHash>
#include <QSet>

namespace mdlMtl {
namespace {

// The saved bills of material below some codes, read in one recursive
// statement (each code's components once, however often it is reached),
// and the depth-first walk over them. Codes match without regard to case,
// as the database compares them.
class BomWalk {
public:
    // Reads the components of every code reachable from the codes; false
    // (with the reason in Error) when the query fails.
    bool Load(const QStringList& codes) {
        if (!gDbAdo) return fail(QStringLiteral("帐套未打开"));
        const QStringList start = unread(codes);
        if (start.isEmpty()) return true;
        QStringList quoted;
        for (const QString& code : start) {
            quoted << Sql::Text(code);
            children_.insert(fold(code), {});
        }
        // Both parts read the table's own columns, so that the engine
        // compares and folds the codes as it does in a plain look-up.
        const RecordsetPtr rs = gDbAdo->OpenRecordset(
            QStringLiteral("With Recursive Reached (ParentCode, Code, OrderNo) As (Select ParentCode, Code, OrderNo From SC_BOM "
                           "Where ParentCode In (") +
            quoted.join(u',') +
            QStringLiteral(") Union Select B.ParentCode, B.Code, B.OrderNo From SC_BOM B Inner Join Reached R On B.ParentCode = "
                           "R.Code) Select ParentCode, Code From Reached Order By OrderNo"));
        if (!rs) return fail(gDbAdo->LastErrorText());
        for (; !rs->IsEOF(); rs->MoveNext()) children_[fold(rs->Value(0).toString())] << rs->Value(1).toString();
        return true;
    }
    QString Error() const { return error_; }

    // Each component of code that repeats a code of the path adds the path
    // and itself to cycles and is not descended into; the others are walked
    // with code added to the path. A code walked to its end is not walked
    // again: whatever cycle lies below it has been found.
    void Walk(const QString& code, QStringList& path, QString& cycles) {
        for (const QString& component : children_.value(fold(code))) {
            if (onPath_.value(fold(component)) > 0) {
                cycles += u'\r' + path.join(u',') + u',' + component;
                continue;
            }
            if (walked_.contains(fold(component))) continue;
            Push(path, code);
            Walk(component, path, cycles);
            Pop(path);
        }
        walked_.insert(fold(code));
    }
    void Push(QStringList& path, const QString& code) {
        path << code;
        ++onPath_[fold(code)];
    }
    void Pop(QStringList& path) { --onPath_[fold(path.takeLast())]; }

private:
    static QString fold(const QString& code) { return code.toCaseFolded(); }
    QStringList unread(const QStringList& codes) const {
        QStringList out;
        QSet<QString> seen;
        for (const QString& code : codes) {
            const QString key = fold(code);
            if (!children_.contains(key) && !seen.contains(key)) {
                seen.insert(key);
                out << code;
            }
        }
        return out;
    }
    bool fail(const QString& why) {
        error_ = why;
        return false;
    }

    QHash<QString, QStringList> children_;  // by the folded parent code
    QSet<QString> walked_;
    QHash<QString, int> onPath_;
    QString error_;
};

}  // namespace

bool IsValidBOM(Flex::FlexGrid& grd, const QString& strCode) {
    QStringList codes;
    const int col = grd.ColIndex(QStringLiteral("Code"));
    if (col >= 0)
        for (int r = grd.FixedRows(); r < grd.Rows(); ++r) codes << grd.TextMatrix(r, col);
    BomWalk walk;
    if (!walk.Load(codes)) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("IsValidBOM"), {}, walk.Error());
        Ui::MsgBox(QStringLiteral("物料清单读取失败，无法检查循环引用：") + walk.Error(), Ui::Buttons::Ok,
                   Ui::Icon::Warning);
        return false;
    }
    QString cycles;
    QStringList path;
    walk.Push(path, strCode);
    for (const QString& code : codes) walk.Walk(code, path, cycles);
    if (cycles.isEmpty()) return true;
    Ui::MsgBox(cycles.replace(u',', QStringLiteral("->")) + QStringLiteral("该物料清单存在循环引用问题！"),
               Ui::Buttons::Ok, Ui::Icon::Warning);
    return false;
}

bool IsValidBOMCode(const QString& strCode, const QString& strPath, QString& strCycles) {
    BomWalk walk;
    if (!walk.Load({strCode})) {
        mdlFile::WriteErrLog("mdlMtl", QStringLiteral("IsValidBOMCode"), {}, walk.Error());
        return false;
    }
    QStringList path;
    for (const QString& code : strPath.split(u',')) walk.Push(path, code);
    walk.Walk(strCode, path, strCycles);
    return strCycles.isEmpty();
}

}  // namespace mdlMtl
