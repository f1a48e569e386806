#pragma once
// The main window with pages in its list, for the merge commands.
#include "PageFixtures.h"

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

class QListWidget;
class Tfrm_Main;
class Tfrm_PDFDialog;

class MergeFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Adds a page as the scan loop does; its files live in `pages`.
    PageFiles Add(const QString& finalName, int width = 60, int height = 40);
    // Two pages, the second without its working copy, so that merging them fails.
    QList<PageFiles> AddPagesWithOneUnreadable();
    // Both pages of AddPagesWithOneUnreadable are still listed, with their files.
    void ExpectPagesKept(const QList<PageFiles>& kept) const;
    // Captions of the list, in order.
    QStringList Captions() const;
    // Answers the next message box with `button`; its caption and text are recorded.
    void AnswerBox(QMessageBox::StandardButton button);
    // Runs `fill` on the PDF dialog when it opens, then presses OK (unless
    // `fill` closed it already); the proposed path is kept in `proposed`.
    void AnswerPdfDialog(std::function<void(Tfrm_PDFDialog*)> fill);
    void AnswerPdfDialog(const QString& path);
    // Pages counted by the outside tool for the file's kind; -1 when it is unreadable.
    static int PagesIn(const QString& path);

    QTemporaryDir pages;   // working copies and final files
    QTemporaryDir output;  // merged files
    Tfrm_Main* window = nullptr;
    QListWidget* list = nullptr;
    QString proposed;
    QList<QUrl> opened;  // what the merge opened with the desktop
    QString boxCaption;
    QString boxText;
};
