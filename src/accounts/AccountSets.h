#pragma once
// Account sets without their windows: what a code may be, where a set
// lies, proposing a free code, making a set from the template, listing it in
// DBList of the manager database and removing it again. On the embedded
// engine (DbType 0) a set is a file "<code>.sys" in the working folder; on
// the server (DbType 1) a database made from the template database.
// Every text from a user or a DBList row reaches SQL through Sql::Text, and
// a code reaches a path or a database name only once IsValidCode passed.
#include <QDateTime>
#include <QString>

class DbLink;

namespace AccountSets {

// Letters and digits of the ASCII range and "_", starting with a letter or
// "_", at most 63 characters (the server's limit for a database name).
bool IsValidCode(const QString& code);
QString InvalidCodeMessage(const QString& code);

// The file of a set on the embedded engine: gDftPathWork + "/" + code + ".sys".
QString FilePath(const QString& code);
// A DBList source as a path: a bare file name lies in the data folder.
QString ResolveSource(const QString& dbSource);
// The host part of a server data source ("host", "host:port", "host,port").
QString ServerHost(const QString& dataSource);
// Sets are made and removed only on the server machine itself: true when
// the server's address is "127.0.0.1" or this workstation's (gLocalIP);
// with allowUnresolved also when it is empty or ".". address receives it.
bool IsServerMachine(const QString& dataSource, bool allowUnresolved, QString* address = nullptr);

// The template: the file "tmpqz.sys" of the data folder, and on the server
// the database of that name (another name can be chosen, for tests).
QString TemplateFilePath();
QString ServerTemplateName();
void SetServerTemplateName(const QString& name);
// Builds the server's template database from the shipped SQL text when it
// does not exist yet.
bool EnsureServerTemplate(DbLink& server, QString* error = nullptr);

// The sets a new manager database lists as shipped files (the demo sets),
// each built on the server from its shipped SQL text as a database of its
// code; one whose text is missing or cannot be built leaves the list. The
// reasons of those that failed, one a line.
QString BringShippedSets(DbLink& mng);

// Whether DBList lists the code.
bool IsListed(DbLink& mng, const QString& code);
// Whether the set's storage exists: its file, or a database of that name.
bool StorageExists(DbLink& mng, int dbType, const QString& code);
// A free code: the executable name and a number from 1 on, the first that
// DBList does not list and that has no storage; on the embedded engine the
// search also ends at the code whose file is stopAtPath.
QString ProposeCode(DbLink& mng, int dbType, const QString& stopAtPath = {});

// Makes the storage of a new set from the template (a file copy, or CREATE
// DATABASE … TEMPLATE on the server reached by mng). False with the reason.
bool CreateFromTemplate(DbLink& mng, int dbType, const QString& code, QString* error = nullptr);
// Copies an account-set file to the set's path.
bool CopyFile(const QString& from, const QString& to, QString* error = nullptr);

// Adds the DBList row; IsDft stays unset.
bool AddListRow(DbLink& mng, const QString& code, const QString& name, const QString& source,
                const QDateTime& created);
bool RemoveListRows(DbLink& mng, const QString& code);
bool SetDefault(DbLink& mng, const QString& code, bool isDefault);
bool Rename(DbLink& mng, const QString& code, const QString& name);

// Removes the storage of a set: its file, or its database, which the server
// refuses to drop while another session is on it. A code that is not valid
// removes nothing.
bool DropStorage(DbLink& mng, int dbType, const QString& code, const QString& source);

}  // namespace AccountSets
