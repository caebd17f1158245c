#pragma once
// Backup and restore of the open account set: the set, the backup file and,
// for a backup, its folder. A restore replaces the set only once the backup
// has been brought up beside it and checked.
#include <QDialog>

class DbLink;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;
class QLabel;

class dlgBackRestore : public QDialog {
    Q_OBJECT
public:
    static constexpr int kBackup = 0;
    static constexpr int kRestore = 1;

    explicit dlgBackRestore(QWidget* parent = nullptr);
    // The connection of the set and the mode; before the dialog shows.
    void Init(DbLink& link, int operType);

    void Backup();
    void Restore();
    QString TargetPath() const;
    // The saved folders with the saved choice; the default backup folder
    // on top, chosen, when none is chosen.
    void LoadFolders();
    // Keeps the folders, the chosen one and the placement.
    void done(int result) override;

private:
    void fillDatabases();
    DbLink* link_ = nullptr;
    int operType_ = kBackup;
    QRadioButton* optDbType_[2] = {};
    QComboBox* cmbDB = nullptr;
    QLineEdit* txtFileName = nullptr;
    QToolButton* cmbBrow = nullptr;
    QLabel* lblFolder = nullptr;
    QComboBox* cmbFilePath = nullptr;
    QToolButton* cmbBrowFilePath = nullptr;
    QPushButton* cmdBrowFolder = nullptr;
    QPushButton* cmdBackup = nullptr;
    QPushButton* cmdRestore = nullptr;
};
