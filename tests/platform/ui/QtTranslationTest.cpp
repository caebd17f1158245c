// Qt's standard buttons speak Chinese once the translation is installed, as
// the program installs it at start; the question box is pictured offscreen.
#include "platform/ui/QtTranslation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// The box returns null for a button it doesn't have; the empty text then fails the comparison
// instead of crashing the test.
QString buttonText(const QMessageBox& box, QMessageBox::StandardButton which) {
    const QAbstractButton* button = box.button(which);
    return button ? button->text() : QString();
}

}  // namespace

TEST(QtTranslation, QuestionBoxShowsChineseButtons) {
    ASSERT_TRUE(Ui::InstallQtTranslation());
    EXPECT_TRUE(Ui::InstallQtTranslation());  // once only

    // Created after the installation, since the standard buttons take their texts from the
    // translator when they are made.
    QMessageBox question(QMessageBox::Question, QStringLiteral("Ostrel图书销售管理"),
                         QStringLiteral("是否确认删除选定的帐套？"), QMessageBox::Yes | QMessageBox::No);
    // Only the beginning is compared, because a translated button text may go on with a shortcut
    // letter in brackets.
    EXPECT_TRUE(buttonText(question, QMessageBox::Yes).startsWith(QStringLiteral("是")))
        << buttonText(question, QMessageBox::Yes).toStdString();
    EXPECT_TRUE(buttonText(question, QMessageBox::No).startsWith(QStringLiteral("否")))
        << buttonText(question, QMessageBox::No).toStdString();

    QMessageBox okCancel(QMessageBox::Information, {}, QStringLiteral("确认"), QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_EQ(buttonText(okCancel, QMessageBox::Ok), QStringLiteral("确定"));
    EXPECT_EQ(buttonText(okCancel, QMessageBox::Cancel), QStringLiteral("取消"));

    // Close is checked on a bare button box, so the translation is seen to reach dialogs other
    // than message boxes.
    QDialogButtonBox dialogButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Close);
    EXPECT_EQ(dialogButtons.button(QDialogButtonBox::Close)->text(), QStringLiteral("关闭"));

    question.show();
    // Lets the pending show and layout events run before the box is grabbed.
    QCoreApplication::processEvents();
    const QImage picture = question.grab().toImage();
    EXPECT_GT(picture.width(), 100);
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/pictures");
    // mkpath also succeeds when the folder already exists, so repeated runs work and the new
    // picture replaces the old one.
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(picture.save(folder + QStringLiteral("/question-box.png")));
}
