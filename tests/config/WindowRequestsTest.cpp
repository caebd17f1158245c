// Every window request written anywhere in the program's code is served by
// the wired program: the window it names has an opener, and each set-up
// call it carries is a member of that window (or, for a request that names
// an action rather than a window class, is read where its opener is
// registered). The requests are read from src/ here, so a new one is
// checked without anybody listing it.
#include "app/Wiring.h"
#include "shell/TypedRequests.h"
#include "support/TestDb.h"

#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

struct Request {
    QString window;
    QString where;  // file and line
    QStringList calls;
};

struct SourceFile {
    QString path;  // below src/
    QString text;
};

QList<SourceFile> readSources() {
    QList<SourceFile> files;
    const QString root = TestDb::SourceDir() + QStringLiteral("/src");
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (!file.open(QIODevice::ReadOnly)) continue;
        files.append({file.fileName().mid(root.size() + 1), QString::fromUtf8(file.readAll())});
    }
    return files;
}

QString lineOf(const SourceFile& file, qsizetype at) {
    return file.path + u':' + QString::number(file.text.left(at).count(u'\n') + 1);
}

// The statement holding position at: from the ';' or '{' before it to the ';' after it.
QString statementAt(const QString& text, qsizetype at) {
    qsizetype end = text.indexOf(u';', at);
    if (end < 0) end = text.size();
    return text.mid(at, end - at);
}

QStringList callsIn(const QString& statement) {
    static const QRegularExpression call(QStringLiteral(R"re(\.Call\(\s*QStringLiteral\("(\w+)"\))re"));
    QStringList names;
    for (auto m = call.globalMatch(statement); m.hasNext();) names << m.next().captured(1);
    return names;
}

// The requests of one file: a request variable made with a window name (or
// by a helper of the file that names it), with the calls made on it until
// it is made again; a request built and sent in one statement; and the
// calls of a file's own opening helper, open("window", {{"Call", …}}).
QList<Request> requestsOf(const SourceFile& file) {
    const QString& text = file.text;
    QList<Request> found;
    static const QRegularExpression made(
        QStringLiteral(R"re(WindowRequest\s+(\w+)\s*(?:\{\s*QStringLiteral\("(\w+)"\)|=\s*(\w+)\())re"));
    for (auto it = made.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString window = m.captured(2);
        if (window.isEmpty()) {
            // A helper of the file that makes the request: the first window name in its body.
            const qsizetype def = text.indexOf(QStringLiteral("WindowRequest ") + m.captured(3) + u'(');
            if (def < 0) continue;
            static const QRegularExpression named(QStringLiteral(R"re(QStringLiteral\("(\w+)"\))re"));
            const QRegularExpressionMatch n = named.match(text, def);
            if (!n.hasMatch()) continue;
            window = n.captured(1);
        }
        const QString var = m.captured(1);
        Request r{window, lineOf(file, m.capturedStart()), callsIn(statementAt(text, m.capturedStart()))};
        const QRegularExpression use(QStringLiteral(R"re(\b)re") + var + QStringLiteral(R"re(\s*\.Call\()re"));
        const QRegularExpression again(QStringLiteral(R"re(WindowRequest\s+)re") + var + QStringLiteral(R"re(\b)re"));
        const QRegularExpressionMatch next = again.match(text, m.capturedEnd());
        const qsizetype stop = next.hasMatch() ? next.capturedStart() : text.size();
        for (auto u = use.globalMatch(text, m.capturedEnd()); u.hasNext();) {
            const QRegularExpressionMatch call = u.next();
            if (call.capturedStart() >= stop) break;
            r.calls += callsIn(statementAt(text, call.capturedStart()));
        }
        found.append(r);
    }
    static const QRegularExpression inline_(
        QStringLiteral(R"re((?:WindowRequest|OpenWindow\()\{\s*QStringLiteral\("(\w+)"\))re"));
    for (auto it = inline_.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        found.append({m.captured(1), lineOf(file, m.capturedStart()), callsIn(statementAt(text, m.capturedStart()))});
    }
    // A window named by a constant of the file: request.window = kWindow.
    static const QRegularExpression assigned(QStringLiteral(R"re(\b(\w+)\.window\s*=\s*(k\w+)\s*;)re"));
    for (auto it = assigned.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QRegularExpression constant(QStringLiteral(R"re(\b)re") + m.captured(2) +
                                          QStringLiteral(R"re(\s*=\s*QStringLiteral\("(\w+)"\))re"));
        const QRegularExpressionMatch c = constant.match(text);
        if (!c.hasMatch()) continue;
        Request r{c.captured(1), lineOf(file, m.capturedStart()), {}};
        const QRegularExpression use(QStringLiteral(R"re(\b)re") + m.captured(1) + QStringLiteral(R"re(\s*\.Call\()re"));
        for (auto u = use.globalMatch(text); u.hasNext();) r.calls += callsIn(statementAt(text, u.next().capturedStart()));
        found.append(r);
    }
    // A helper of the file that opens the window named by its text argument:
    // open("dlgSysSet", {{QStringLiteral("Init"), …}}) or Open(id, "dlgPwd", {Call("Init", …)}).
    if (text.contains(QStringLiteral("fromLatin1(window)")) || text.contains(QStringLiteral("QLatin1String(window)"))) {
        static const QRegularExpression helperDef(QStringLiteral(
            R"re(\b(\w+)\s*(?:=\s*\[[^\]]*\]\s*)?\((?:[\w:]+\s+\w+,\s*)?const char\*\s*window\b)re"));
        static const QRegularExpression setup(
            QStringLiteral(R"re(QStringLiteral\("(\w+)"\)\s*,\s*\{|\bCall\("(\w+)")re"));
        for (auto d = helperDef.globalMatch(text); d.hasNext();) {
            const QRegularExpression use(QStringLiteral(R"re(\b)re") + d.next().captured(1) +
                                         QStringLiteral(R"re(\((?:[^,()"]*,\s*)?"(\w+)")re"));
            for (auto it = use.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                Request r{m.captured(1), lineOf(file, m.capturedStart()), {}};
                const QString statement = statementAt(text, m.capturedStart());
                for (auto c = setup.globalMatch(statement); c.hasNext();) {
                    const QRegularExpressionMatch call = c.next();
                    r.calls << (call.captured(1).isEmpty() ? call.captured(2) : call.captured(1));
                }
                found.append(r);
            }
        }
    }
    return found;
}

// The windows whose requests carry values: only their typed requests make them.
const QStringList kTypedWindows = {QStringLiteral("dlgOrder"), QStringLiteral("dlgFindOrder"), QStringLiteral("frmReport")};
const QString kTypedRequests = QStringLiteral("shell/TypedRequests.cpp");

QList<Request> requestsIn(const QList<SourceFile>& files) {
    QList<Request> requests;
    for (const SourceFile& f : files) requests += requestsOf(f);
    return requests;
}

// The header declaring the window's class; empty for a request that names an action.
QString classHeader(const QList<SourceFile>& files, const QString& window) {
    const QRegularExpression declared(QStringLiteral(R"re(\bclass\s+)re") + window + QStringLiteral(R"re(\s*(?::[^;{]*)?\{)re"));
    for (const SourceFile& f : files)
        if (f.path.endsWith(QStringLiteral(".h")) && declared.match(f.text).hasMatch()) return f.text;
    return {};
}

// The files that register an opener and name the window, and for a window
// of a typed request the file that reads it back for the opener.
QString openerFiles(const QList<SourceFile>& files, const QString& window) {
    QString text;
    for (const SourceFile& f : files)
        if ((f.text.contains(QStringLiteral("RegisterWindowOpener")) && f.text.contains(u'"' + window + u'"')) ||
            (kTypedWindows.contains(window) && f.path == kTypedRequests))
            text += f.text;
    return text;
}

// Set-up calls that the window's opener passes over today, with the
// reason: told, each for its window's own work.
const QMap<QString, QString> kUnread = {
    // The back-up and restore windows open without the caller's mode.
    {QStringLiteral("dlgBackup.ConfirmRestoreCloseWindows"), QStringLiteral("the mode of the back-up window")},
    {QStringLiteral("dlgRestore.ConfirmRestoreCloseWindows"), QStringLiteral("the mode of the restore window")},
    // 单据审批 (1473): the bill list as the contracts' approval list, whose grid 4089 this edition does not ship.
    {QStringLiteral("dlgFindOrder.InitAuth"), QStringLiteral("the contracts' approval list")},
};

class WindowRequestsTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool wired = (Wiring::InstallAll(), true);
        (void)wired;
    }
};

TEST_F(WindowRequestsTest, EveryRequestInTheCodeIsServed) {
    const QList<SourceFile> files = readSources();
    const QList<Request> requests = requestsIn(files);
    ASSERT_GT(requests.size(), 60) << "the requests were not read from src/";

    QMap<QString, QString> headers, openers;
    QStringList unserved;
    for (const Request& r : requests) {
        mdlNav::WindowRequest asked;
        asked.window = r.window;
        if (!mdlNav::HasWindowOpener(asked)) {
            unserved << r.where + QStringLiteral(": no opener for ") + r.window;
            continue;
        }
        if (!headers.contains(r.window)) headers[r.window] = classHeader(files, r.window);
        const QString& header = headers[r.window];
        for (const QString& call : r.calls) {
            if (kUnread.contains(r.window + u'.' + call)) continue;
            bool known = !header.isEmpty() &&
                         header.contains(QRegularExpression(QStringLiteral(R"re(\b)re") + call + QStringLiteral(R"re(\s*\()re")));
            if (!known) {
                if (!openers.contains(r.window)) openers[r.window] = openerFiles(files, r.window);
                known = openers[r.window].contains(u'"' + call + u'"');
            }
            if (!known) unserved << r.where + u' ' + r.window + QStringLiteral(" has no set-up call ") + call;
        }
    }
    EXPECT_TRUE(unserved.isEmpty()) << unserved.join(u'\n').toStdString();
}

// A request made by hand could put a bill window where the bill's number
// goes, or leave out what the opener reads: the bill, bill list and report
// windows are asked for through their typed requests alone.
TEST_F(WindowRequestsTest, TheWindowsOfBillsListsAndReportsAreAskedForByTheirTypedRequests) {
    QStringList byHand;
    int typed = 0;
    for (const Request& r : requestsIn(readSources())) {
        if (!kTypedWindows.contains(r.window)) continue;
        if (r.where.startsWith(kTypedRequests + u':')) ++typed;
        else byHand << r.where + QStringLiteral(" asks for ") + r.window + QStringLiteral(" by hand");
    }
    EXPECT_EQ(typed, kTypedWindows.size()) << "the typed requests were not read from " << kTypedRequests.toStdString();
    EXPECT_TRUE(byHand.isEmpty()) << byHand.join(u'\n').toStdString();
}

// What a sender puts in comes out at the opener as the same kind of value:
// a bill's number as text, never as an object, and a picker's bill window
// as that window.
TEST_F(WindowRequestsTest, EachTypedRequestReadsBackWhatItsSenderPutIn) {
    mdlNav::BillWindowRequest stored;
    stored.billType = 41;
    stored.billCode = QStringLiteral("XS0001");
    stored.msgId = 1002;
    stored.seeMode = 1;
    const mdlNav::WindowRequest billAsked = stored.Make();
    EXPECT_EQ(billAsked.Arg(QStringLiteral("Init"), 0).typeId(), QMetaType::QString);
    const mdlNav::BillWindowRequest bill = mdlNav::BillWindowRequest::Read(billAsked);
    EXPECT_EQ(bill.billCode, stored.billCode);
    EXPECT_EQ(bill.billType, 41);
    EXPECT_EQ(bill.msgId, 1002);
    EXPECT_EQ(bill.seeMode, 1);
    mdlNav::BillWindowRequest fresh;
    fresh.billType = 31;
    EXPECT_TRUE(mdlNav::BillWindowRequest::Read(fresh.Make()).billCode.isEmpty()) << "a new bill opens on no number";

    QWidget billWindow;
    const struct {
        const char* what;
        mdlNav::BillListRequest sent;
    } lists[] = {
        {"the list of the type shown last", {1076, std::nullopt, false, nullptr, 0, QStringLiteral("业务查找")}},
        {"one bill type", {1404, 41, false, nullptr, 1404, {}}},
        {"the approval list", {1473, std::nullopt, true, nullptr, 1473, QStringLiteral("单据审批")}},
        {"the picker of a bill window", {1002, 41, false, &billWindow, 0, {}}},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(c.what);
        const mdlNav::BillListRequest read = mdlNav::BillListRequest::Read(c.sent.Make());
        EXPECT_EQ(read.command, c.sent.command);
        EXPECT_EQ(read.billType, c.sent.billType);
        EXPECT_EQ(read.approval, c.sent.approval);
        EXPECT_EQ(read.pickerFor, c.sent.pickerFor);
        EXPECT_EQ(read.msgId, c.sent.msgId);
        EXPECT_EQ(read.caption, c.sent.caption);
    }

    mdlNav::ReportWindowRequest plan;
    plan.command = 1658;
    plan.report = 2150;
    plan.reportIds = QStringLiteral("38");
    plan.showNav = true;
    plan.parm = 0;
    plan.planTable = QStringLiteral("JXC_Plan");
    plan.clickSql = true;
    const mdlNav::ReportWindowRequest report = mdlNav::ReportWindowRequest::Read(plan.Make());
    EXPECT_EQ(report.command, 1658);
    EXPECT_EQ(report.report, 2150);
    EXPECT_EQ(report.catalogue, QStringLiteral("AnlyList"));
    EXPECT_EQ(report.reportIds, QStringLiteral("38"));
    EXPECT_TRUE(report.showNav);
    EXPECT_EQ(report.parm, std::optional<int>(0)) << "a flag of 0 is still handed on";
    EXPECT_EQ(report.planTable, QStringLiteral("JXC_Plan"));
    EXPECT_TRUE(report.clickSql);
    EXPECT_FALSE(mdlNav::ReportWindowRequest::Read(mdlNav::ReportWindowRequest{}.Make()).parm);
}

}  // namespace
