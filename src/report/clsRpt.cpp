/*
 * Keeps a tree in which each entry owns its children in a vector, each slot pairing a stored key
 * with the entry. Both fill routes, from database rows and from a disk folder, hand a new entry to
 * Add first and then fill it through the reference Add returns. That reference stays good while
 * siblings are added, because the entry itself lives on the heap and only the slots move. Item,
 * Remove, Add and AddNew look up stored keys through position, while FindItem and the file name
 * searches read the entries' own fields.
 */
#include "report/clsRpt.h"

#include "core/VbConvert.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqlQuote.h"

#include <QDir>
#include <stdexcept>

void clsRpt::InitEx(DbLink& db, Recordset& rs) {
    try {
        for (; !rs.IsEOF(); rs.MoveNext()) {
            auto entry = std::make_unique<clsRpt>();
            const QString id = rs.Value(QStringLiteral("ID")).toString();
            entry->Key = id + u'K';
            entry->FileName = rs.Value(QStringLiteral("FileName")).toString();
            entry->RptType = Vb::RoundToLong(Vb::Val(rs.Value(QStringLiteral("RptType")).toString()));
            entry->OrderNo = Vb::RoundToLong(Vb::Val(rs.Value(QStringLiteral("OrderNo")).toString()));
            clsRpt& added = Add(std::move(entry));
            RecordsetPtr children = db.OpenRecordset(QStringLiteral("Select * From RptList Where ParentID=") +
                                                     Sql::Num(qlonglong(Vb::Val(id))) + QStringLiteral(" Order By OrderNo"));
            // The throw ends this level only: every call of InitEx catches its own errors, so a
            // failure among the children of one entry still lets the caller go on with its next
            // row.
            if (!children) throw std::runtime_error(db.LastErrorText().toStdString());
            if (!children->IsEOF()) {
                added.IsFolder = true;
                added.InitEx(db, *children);
            }
        }
    } catch (const std::exception&) {
        // The filling stops; the entries added so far stay.
    }
}

void clsRpt::Init(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return;
    for (const QString& name : dir.entryList({QStringLiteral("*.tab")}, QDir::Files, QDir::NoSort)) {
        auto entry = std::make_unique<clsRpt>();
        // Files and subfolders draw on one counter, so two templates and one subfolder get the
        // keys 1, 2 and 3. Each subfolder counts from 1 again, so such a key is unique among
        // siblings only.
        entry->Key = QString::number(GetRptKey());
        entry->FileName = name;
        Add(std::move(entry));
    }
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort)) {
        auto entry = std::make_unique<clsRpt>();
        entry->Key = QString::number(GetRptKey());
        entry->FileName = name;
        entry->IsFolder = true;
        Add(std::move(entry)).Init(dir.filePath(name));
    }
}

clsRpt& clsRpt::Add(std::unique_ptr<clsRpt> cRpt) {
    if (IsExist(cRpt->FileName)) RemoveByFileName(cRpt->FileName);
    // Looked up only after the removal by name, which may have shifted the slots or already taken
    // this key away.
    if (const int at = position(cRpt->Key); at >= 0) children_.erase(children_.begin() + at);
    cRpt->Parent = this;
    children_.push_back({cRpt->Key, std::move(cRpt)});
    return *children_.back().entry;
}

// The entry keeps its own Key while the slot gets the longer one: an entry with Key "5" is found
// by Item("5K") and by FindItem("5"). A valid iBefore wins over iAfter; with three children,
// iBefore 2 inserts at index 1 and iAfter 2 at index 2.
clsRpt* clsRpt::AddNew(std::unique_ptr<clsRpt> cRpt, int iBefore, int iAfter) {
    if (IsExistEx(cRpt->Key)) return nullptr;
    const QString key = cRpt->Key + u'K';
    if (position(key) >= 0) return nullptr;  // the collection holds that key already
    auto at = children_.end();
    if (iBefore >= 1 && iBefore <= Count()) at = children_.begin() + (iBefore - 1);
    else if (iAfter >= 1 && iAfter <= Count()) at = children_.begin() + iAfter;
    return children_.insert(at, {key, std::move(cRpt)})->entry.get();
}

int clsRpt::position(const IndexOrKey& index) const {
    // With three children, position 3 gives index 2, while 0 and 4 give -1.
    if (const int* n = std::get_if<int>(&index)) return *n >= 1 && *n <= Count() ? *n - 1 : -1;
    const QString& key = std::get<QString>(index);
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].key.compare(key, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

clsRpt& clsRpt::Item(const IndexOrKey& index) {
    const int at = position(index);
    if (at < 0) throw std::out_of_range("no entry of this key or position");
    return *children_[size_t(at)].entry;
}

void clsRpt::Remove(const IndexOrKey& index) {
    const int at = position(index);
    if (at < 0) throw std::out_of_range("no entry of this key or position");
    children_.erase(children_.begin() + at);
}

clsRpt* clsRpt::FindItem(const QString& key) {
    for (const Child& child : children_) {
        if (child->Key == key) return child.entry.get();
        if (child->IsFolder)
            if (clsRpt* found = child->FindItem(key)) return found;
    }
    return nullptr;
}

bool clsRpt::removeFirstNamed(const QString& sFileName) {
    for (auto it = children_.begin(); it != children_.end(); ++it) {
        if ((*it)->FileName == sFileName) {
            children_.erase(it);
            return true;
        }
        if ((*it)->IsFolder) (*it)->removeFirstNamed(sFileName);
    }
    return false;
}

void clsRpt::RemoveByFileName(const QString& sFileName) { removeFirstNamed(sFileName); }

clsRpt* clsRpt::GetRptByFileName(const QString& sFileName) {
    for (const Child& child : children_)
        if (child->FileName == sFileName) return child.entry.get();
    return nullptr;
}

bool clsRpt::IsExist(const QString& sFileName) const {
    return std::any_of(children_.begin(), children_.end(), [&](const Child& c) { return c->FileName == sFileName; });
}

bool clsRpt::IsExistEx(const QString& sKey) const {
    return std::any_of(children_.begin(), children_.end(), [&](const Child& c) { return c->Key == sKey; });
}

// Adds to what the caller passes in, so a fresh total must start at 0. A folder's own PageNumber
// is not counted.
void clsRpt::GetTotalPageNumberEx(int& lTotalPageNumber) const {
    for (const Child& child : children_) {
        if (child->IsFolder) child->GetTotalPageNumberEx(lTotalPageNumber);
        else lTotalPageNumber += child->PageNumber;
    }
}

// Climbs the Parent links that Add sets: "x.tab" in folder "A" under a root named "R" gives
// "R/A/x.tab".
QString clsRpt::GetFileName() const { return Parent ? Parent->GetFileName() + u'/' + FileName : FileName; }
