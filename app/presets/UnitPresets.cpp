/*
 * Lists the stored presets and renames or deletes the selected one. Each list entry carries its
 * preset's number, which SelectedPreset hands to the delete and rename handlers; both then refill
 * the list through FormShow, so the numbers held by the entries match the store again.
 */
#include "UnitPresets.h"

#include "widgets/InputBox.h"
#include "core/settings/Presets.h"

#include <QHBoxLayout>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

Tfrm_Presets::Tfrm_Presets(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_Presets"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(350, 389);

    lb_Presets = new QListWidget(this);
    lb_Presets->setObjectName(QStringLiteral("lb_Presets"));
    btn_OK = new QPushButton(this);
    btn_OK->setObjectName(QStringLiteral("btn_OK"));
    btn_Delete = new QPushButton(this);
    btn_Delete->setObjectName(QStringLiteral("btn_Delete"));
    btn_Rename = new QPushButton(this);
    btn_Rename->setObjectName(QStringLiteral("btn_Rename"));
    connect(btn_OK, &QPushButton::clicked, this, &Tfrm_Presets::btn_OKClick);
    connect(btn_Delete, &QPushButton::clicked, this, &Tfrm_Presets::btn_DeleteClick);
    connect(btn_Rename, &QPushButton::clicked, this, &Tfrm_Presets::btn_RenameClick);

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btn_OK);
    buttons->addWidget(btn_Delete);
    buttons->addWidget(btn_Rename);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lb_Presets, 1);
    layout->addLayout(buttons);
    RetranslateUi();
}

void Tfrm_Presets::RetranslateUi()
{
    setWindowTitle(tr("Manage Presets"));
    btn_OK->setText(tr("OK"));
    btn_Delete->setText(tr("Delete"));
    btn_Rename->setText(tr("Rename"));
}

void Tfrm_Presets::showEvent(QShowEvent* event)
{
    // The list is filled before the base class handles the event, so each showing starts from the
    // stored presets.
    FormShow();
    TranslatedDialog::showEvent(event);
}

void Tfrm_Presets::FormShow()
{
    lb_Presets->clear();
    for (const quillow::PresetEntry& preset : quillow::ListPresets()) {
        auto* entry = new QListWidgetItem(preset.name, lb_Presets);
        // The number travels with the entry, so the handlers never have to derive it from the row.
        entry->setData(Qt::UserRole, preset.number);
    }
}

int Tfrm_Presets::SelectedPreset() const
{
    const QList<QListWidgetItem*> selected = lb_Presets->selectedItems();
    // 0 stands for no selection, and the callers' if conditions rely on that; a preset numbered 0
    // could not be renamed or deleted here.
    return selected.isEmpty() ? 0 : selected.first()->data(Qt::UserRole).toInt();
}

void Tfrm_Presets::btn_DeleteClick()
{
    if (const int number = SelectedPreset()) {
        QMessageBox box(QMessageBox::Question, tr("Delete preset"), tr("Are you sure you want to delete this preset?"),
                        QMessageBox::Yes | QMessageBox::No, this);
        box.setObjectName(QStringLiteral("DeletePresetBox"));
        if (box.exec() == QMessageBox::Yes)
            quillow::DeletePreset(number);
    }
    // Closing gaps can renumber presets, so FormShow has to come after it; entries filled earlier
    // could carry numbers that now belong to other presets.
    quillow::ClosePresetGaps();
    FormShow();
}

void Tfrm_Presets::btn_RenameClick()
{
    if (const int number = SelectedPreset()) {
        // Without a value from the input box nothing is renamed, and the list is merely refilled.
        if (const std::optional<QString> name = InputBox(this, QStringLiteral("RenamePresetBox"), tr("Rename preset"),
                                                         tr("Type a new name for this preset"), QString()))
            quillow::RenamePreset(number, *name);
    }
    FormShow();
}

void Tfrm_Presets::btn_OKClick()
{
    close();
}
