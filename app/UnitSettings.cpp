/*
 * Builds a settings window of four empty tabs and shows it modally on the requested one. The
 * constructor adds the tabs untitled and RetranslateUi names them by position, so the number of
 * tabs and the indexes 0 to 3 must stay in step.
 */
#include "UnitSettings.h"

#include "core/Languages.h"
#include "core/SettingsKey.h"

#include <QTabWidget>
#include <QVBoxLayout>

Tfrm_Settings::Tfrm_Settings(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Settings"));
    resize(502, 249);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    for (int i = 0; i < 4; ++i)
        PageControl1->addTab(new QWidget, QString());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(PageControl1);
    RetranslateUi();
}

int Tfrm_Settings::ShowOnPage(int page)
{
    PageControl1->setCurrentIndex(page);
    // Storing the language at every showing ends the first run, whatever button
    // closes the window.
    SettingsKey().SetString(QStringLiteral("Lang"), TranslationDispatcher::Instance().Language());
    return exec();
}

void Tfrm_Settings::RetranslateUi()
{
    setWindowTitle(tr("Settings"));
    PageControl1->setTabText(0, tr("General"));
    // The doubled ampersand shows as one; a single one would mark a shortcut key.
    PageControl1->setTabText(1, tr("JPEG && PDF Settings"));
    PageControl1->setTabText(2, tr("TIFF Settings"));
    PageControl1->setTabText(3, tr("Advanced"));
}
