/*
 * Puts a proxy model between a file dialog and its file system model. The proxy rewrites the
 * display text of two columns and passes everything else through.
 */
#include "FileDialogLocale.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// Column positions as QFileSystemModel orders them: name, size, type, date.
enum Column { kSize = 1, kDate = 3 };

// The dialog's own model, with its size and date columns written in the
// default locale, which follows the interface language.
class InterfaceLocaleFiles : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        const QModelIndex file = mapToSource(index);
        // Folders, other roles and a source that is not a QFileSystemModel keep the original data.
        if (role != Qt::DisplayRole || !files || files->isDir(file))
            return QIdentityProxyModel::data(index, role);
        if (index.column() == kSize)
            return QLocale().formattedDataSize(files->size(file));
        if (index.column() == kDate)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

void ShowSizesAndDatesInTheInterfaceLanguage(QFileDialog* dialog)
{
    // A proxy already set is kept. The new one has the dialog as parent and is deleted with it.
    if (!dialog->proxyModel())
        dialog->setProxyModel(new InterfaceLocaleFiles(dialog));
}
