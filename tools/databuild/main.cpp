// Builds a shipped database from ordered SQL text files written in the
// Access form the program itself uses, so that the same text serves SQLite
// files and PostgreSQL databases.
//   ostrel_databuild sqlite <out-file> <file.sql>...
//   ostrel_databuild pg "<host[:port]>" <user> <database> <file.sql>...   (password: OSTREL_PG_PASSWORD)
#include "platform/db/DbLink.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

namespace {

int usage() {
    std::fprintf(stderr, "usage: ostrel_databuild sqlite <out> <sql>... | pg <server> <user> <database> <sql>...\n");
    return 2;
}

// Runs the scripts in the given order inside one transaction, so a later file may rely on what an
// earlier one created. The first unreadable file or failed script rolls back and ends the run; an
// empty list just begins and commits.
bool runFiles(DbLink& link, const QStringList& files) {
    if (!link.BeginTrans()) {
        std::fprintf(stderr, "%s\n", qPrintable(link.LastErrorText()));
        return false;
    }
    for (const QString& path : files) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            link.RollbackTrans();
            return false;
        }
        if (!link.ExecuteScript(QString::fromUtf8(f.readAll()))) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(link.LastErrorText()));
            link.RollbackTrans();
            return false;
        }
    }
    if (!link.CommitTrans()) {
        std::fprintf(stderr, "%s\n", qPrintable(link.LastErrorText()));
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Guards args[1] below; "sqlite out" with no scripts still passes.
    if (args.size() < 2) return usage();
    DbLink link;
    QStringList files;
    if (args[0] == QLatin1String("sqlite")) {
        const QString out = args[1];
        // Building under a temporary name leaves an existing output untouched until the scripts
        // have committed. A leftover from an interrupted run is deleted first, otherwise the
        // scripts would run against its old contents.
        const QString temp = out + QStringLiteral(".building");
        QFile::remove(temp);
        link.DbType = DbEngine::SQLite;
        link.DataSource = temp;
        link.CreateIfMissing = true;
        files = args.mid(2);
        if (!link.Open()) {
            std::fprintf(stderr, "%s\n", qPrintable(link.LastErrorText()));
            return 1;
        }
        const bool ok = runFiles(link, files);
        // Close before the file is deleted or renamed, because Windows refuses both while a handle
        // is open.
        link.Close();
        if (!ok) { QFile::remove(temp); return 1; }
        // QFile::rename does not overwrite, so the old output has to go first.
        QFile::remove(out);
        if (!QFile::rename(temp, out)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
            return 1;
        }
        return 0;
    }
    // With three arguments or fewer, pg falls through to the usage text and exit code 2; failures
    // while connecting or running give 1.
    if (args[0] == QLatin1String("pg") && args.size() >= 4) {
        link.DbType = DbEngine::PostgreSQL;
        link.DataSource = args[1];
        link.UserName = args[2];
        link.DatabaseName = args[3];
        link.Password = qEnvironmentVariable("OSTREL_PG_PASSWORD");
        if (!link.Open()) {
            std::fprintf(stderr, "%s\n", qPrintable(link.LastErrorText()));
            return 1;
        }
        // There is no temporary copy here: scripts act directly on the named database, and the
        // transaction in runFiles is what undoes a partial run.
        return runFiles(link, args.mid(4)) ? 0 : 1;
    }
    return usage();
}
