// A SQLite file from outside opened as the program opens one (read as data
// only, within its time limit) and every table read, on any bytes: it
// opens and reads, or refuses with a reason; nothing of its schema runs.
#include "FuzzFile.h"
#include "platform/db/DbLink.h"
#include "platform/db/SqliteFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    DbLink link;
    link.DbType = DbEngine::SQLite;
    link.DataSource = Fuzz::InputFile(data, size, ".db");
    if (!SqliteFile::OpenForeign(link, 2000)) {
        Fuzz::FailIf(link.LastErrorText().isEmpty(), "refused without a reason");
        return 0;
    }
    const RecordsetPtr tables = link.OpenRecordset(QStringLiteral("Select name From sqlite_master Where type='table'"));
    for (; tables && !tables->IsEOF(); tables->MoveNext()) {
        const QString name = tables->Value(QStringLiteral("name")).toString();
        if (!link.TableExists(name)) continue;
        const RecordsetPtr rows = link.OpenRecordset(QStringLiteral("Select * From \"") + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"');
        Fuzz::FailIf(!rows && link.LastErrorText().isEmpty(), "a table failed without a reason");
    }
    link.Close();
    return 0;
}
