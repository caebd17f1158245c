#pragma once
// A tree of print-template entries: each entry a template file or a
// folder, holding its children in order under keys unique within it
// (compared without regard to letter case). Filled from a folder of ".tab"
// templates with its subfolders, or from the rows of RptList by their
// parent ids; each entry keeps a page count, totalled over a subtree.
#include "platform/db/Recordset.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

class DbLink;

class clsRpt {
public:
    QString Key;
    int ParentID = 0;
    QString Path, FileName, FilePathName;
    short IsCheck = 0, IsCal = 0;
    bool IsFolder = false;
    clsRpt* Parent = nullptr;  // the entry whose children hold this one; none for the root
    int OrderNo = 0, RptType = 0, Level = 0;

    using IndexOrKey = std::variant<int, QString>;  // a position from 1, or a key

    // An entry for every row from the current one on, each with its children
    // (rows whose ParentID is its ID, by OrderNo). Stops at the first error.
    void InitEx(DbLink& db, Recordset& rs);
    // The key of the next entry this one lists from a folder: its own number.
    int GetRptKey() { return ++keySeq_; }
    // An entry for every template file and subfolder of the folder, each
    // folder with its subtree. Stops at the first error.
    void Init(const QString& folder);

    // The last child; a child of the same file name, and one of the same key, go first.
    clsRpt& Add(std::unique_ptr<clsRpt> cRpt);
    // Under Key + "K", before the child at iBefore or after the one at iAfter
    // (positions from 1; else at the end); null, and nothing added, when a
    // child has its key.
    clsRpt* AddNew(std::unique_ptr<clsRpt> cRpt, int iBefore, int iAfter);
    void Clear() { children_.clear(); }
    // Throws std::out_of_range for a key or position it does not hold.
    clsRpt& Item(const IndexOrKey& index);
    void Remove(const IndexOrKey& index);
    // The first entry of the key in the subtree, children before their own children.
    clsRpt* FindItem(const QString& key);
    int Count() const { return int(children_.size()); }
    // The first child of the file name goes; a folder met before it is searched too.
    void RemoveByFileName(const QString& sFileName);
    clsRpt* GetRptByFileName(const QString& sFileName);
    bool IsExist(const QString& sFileName) const;
    bool IsExistEx(const QString& sKey) const;

    // Adds the page counts of the subtree's templates to the total.
    void GetTotalPageNumberEx(int& lTotalPageNumber) const;
    // The entry's path: the parent's path, "/" and its file name.
    QString GetFileName() const;
    int PageNumber = 0, StartPageNumber = 0;

    auto begin() const { return children_.begin(); }
    auto end() const { return children_.end(); }

private:
    struct Child {
        QString key;
        std::unique_ptr<clsRpt> entry;
        clsRpt* operator->() const { return entry.get(); }
    };
    int position(const IndexOrKey& index) const;  // from 0, -1 when absent
    bool removeFirstNamed(const QString& sFileName);

    std::vector<Child> children_;
    int keySeq_ = 0;
};
