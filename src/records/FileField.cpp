/*
 * Lets the user choose a file, copies it into the shared folder when one is set, and writes its
 * name and parts into the form's fields. ChooseForButton calls Choose, which calls Place, which
 * calls copyToShare. Each level stops when the one below gives nothing, so fields are written only
 * after the file is in place. The user is told of failures where they happen, so callers need no
 * message of their own.
 */
#include "records/FileField.h"

#include "attach/AttachFiles.h"
#include "core/mdlFile.h"
#include "forms/ControlItem.h"
#include "forms/ControlItems.h"
#include "platform/ui/Prompt.h"
#include "records/dlgInputEx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace FileField {

namespace {

void warn(const QString& text) { Ui::MsgBox(text, Ui::Buttons::Ok, Ui::Icon::Warning); }

// The chosen file in the shared folder's relative folder; false when it is not there.
bool copyToShare(const QString& chosen, const QString& folder) {
    const QString target = AttachFiles::Join(folder, QFileInfo(chosen).fileName());
    const QFileInfo there(target);
    // A file picked from its place in the share is already there and needs neither copy nor
    // question. Canonical paths see through links and differing spellings; they are empty for a
    // missing file, hence the exists() test first.
    if (there.exists() && there.canonicalFilePath() == QFileInfo(chosen).canonicalFilePath()) return true;
    if (there.exists()) {
        if (Ui::MsgBox(QStringLiteral("已经存在文件[") + there.fileName() + QStringLiteral("]，是否覆盖？"),
                       Ui::Buttons::YesNo, Ui::Icon::Question) != Ui::Answer::Yes)
            return false;
        // The old file goes only once the new one is complete beside it.
        const QString partial = target + QStringLiteral(".part");
        // QFile::copy does not overwrite, so a partial file left by an earlier attempt would make
        // it fail.
        QFile::remove(partial);
        if (!QFile::copy(chosen, partial)) {
            warn(QStringLiteral("复制文件失败：") + chosen);
            return false;
        }
        if (!QFile::remove(target) || !QFile::rename(partial, target)) {
            QFile::remove(partial);
            warn(QStringLiteral("复制文件失败：") + target);
            return false;
        }
        return true;
    }
    if (!QFile::copy(chosen, target)) {
        warn(QStringLiteral("复制文件失败：") + chosen);
        return false;
    }
    return true;
}

}  // namespace

std::optional<Placed> Place(const QString& chosen, const QString& relPath) {
    const QFileInfo info(chosen);
    // A folder fails this test too, not only a missing path.
    if (!info.isFile()) {
        warn(QStringLiteral("文件不存在：") + chosen);
        return std::nullopt;
    }
    // The text starts as the full path. For "a.tar.gz" the extension is "gz" and the name "a.tar".
    Placed placed{info.absoluteFilePath(), info.suffix(), info.completeBaseName(), relPath};
    const QString shared = AttachFiles::SharedRoot();
    // With no shared folder nothing is copied, relPath is not checked, and the field keeps the
    // full path.
    if (shared.isEmpty()) return placed;
    const std::optional<QString> rel = AttachFiles::RelFolder(relPath);
    if (!rel) {
        warn(QStringLiteral("附件目录不能在共享目录之外：") + relPath);
        return std::nullopt;
    }
    const QString folder = AttachFiles::Join(shared, *rel);
    // mkpath also succeeds when the folder already exists, so repeated use is fine.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        Ui::MsgBox(QStringLiteral("创建文件失败，请确定服务器是否开放了文件上传权限，正确设置服务器共享问题！"),
                   Ui::Buttons::Ok, Ui::Icon::None);
        return std::nullopt;
    }
    if (!copyToShare(chosen, folder)) return std::nullopt;
    // Once the file is in the share, its bare name replaces the full path; the folder travels
    // separately in relPath.
    placed.text = info.fileName();
    return placed;
}

Choice Choose(ControlItems& items, const QString& fieldName, const QString& relPath) {
    // The result tells three cases apart: chosen empty means cancelled, chosen without placed
    // means the file could not be put in place, and both set means success.
    Choice choice{mdlFile::ShowFileDialog({}, QStringLiteral("doc")), std::nullopt};
    if (choice.chosen.isEmpty()) return choice;
    choice.placed = Place(choice.chosen, relPath);
    if (!choice.placed) return choice;
    const Placed& placed = *choice.placed;
    // A form without one of these fields is accepted; that value is just not shown.
    const auto set = [&items](const QString& name, const QString& text) {
        if (ControlItem* field = items.GetItem(name)) field->SetText(text);
    };
    set(fieldName, placed.text);
    set(QStringLiteral("FileExt"), placed.ext);
    set(QStringLiteral("FileName"), placed.name);
    set(QStringLiteral("RelPath"), placed.relPath);
    return choice;
}

void ChooseForButton(ControlItems& items, ControlItem& button) {
    // In any other kind of window the cast gives null: the relative folder is then empty, and
    // nothing is remembered after the fields are filled.
    auto* entry = qobject_cast<dlgInputEx*>(items.mForm);
    const Choice choice = Choose(items, button.FieldName, entry ? entry->GetRelPath() : QString());
    if (!entry) return;
    // Cancelling forgets the remembered file, while a failed placement leaves both members as they
    // were.
    if (choice.chosen.isEmpty()) {
        entry->mstrFileName.clear();
    } else if (choice.placed) {
        entry->mstrFileName = choice.chosen;
        entry->mPlacedRelPath = choice.placed->relPath;
    }
}

}  // namespace FileField
