/*
 * Copies a file into memory in 1024-byte pieces and then sets the whole as one field value of the
 * recordset. The field is touched only after the last read has succeeded, so each earlier exit
 * leaves it unchanged.
 */
#include "shell/PictureField.h"

#include "core/mdlFile.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompt.h"

#include <QByteArray>
#include <QFile>

namespace mdlSystem {
namespace {

constexpr qint64 kChunk = 1024;

void logFailure(const QString& description) {
    mdlFile::WriteErrLog("mdlSystem", QStringLiteral("SavePicToField"), QString(), description);
}

}  // namespace

bool SavePicToField(Recordset& rs, const QString& field, const QString& filePath) {
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        logFailure(file.errorString());
        return false;
    }
    if (file.size() == 0) {
        file.close();
        Ui::MsgBox(filePath + QStringLiteral(" 无 内 容 或 不 存 在 !"), Ui::Buttons::Ok, Ui::Icon::None);
        return true;
    }
    QByteArray bytes;
    bytes.reserve(file.size());
    char chunk[kChunk];
    for (;;) {
        const qint64 got = file.read(chunk, kChunk);
        // A negative count is a read error and 0 is the end of the file, so both are sorted out
        // before the append.
        if (got < 0) {
            logFailure(file.errorString());
            return false;
        }
        if (got == 0) break;
        bytes.append(chunk, got);
    }
    // An exception from the recordset becomes a logged false, so callers have only the result to
    // check.
    try {
        rs.SetValue(field, bytes);
    } catch (const std::exception& error) {
        logFailure(QString::fromUtf8(error.what()));
        return false;
    }
    return true;
}

}  // namespace mdlSystem
