#include "file_chooser.h"

#include "focus_steps.h"
#include "help_service.h"
#include "placement.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>
#include <algorithm>

namespace karvo::platform {

InitialPath splitInitialPath(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? path : path.mid(slash + 1);
    QString folder = slash < 0 ? QDir::currentPath() : path.left(slash + 1);
    if (folder.isEmpty() || !QFileInfo(folder).isAbsolute())
        folder = QDir::current().absoluteFilePath(folder);
    InitialPath result;
    result.folder = QDir::cleanPath(folder);
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        result.mask = name;
    else
        result.fileName = name;
    return result;
}

namespace {

constexpr int kReadableChooserWidth = 860;
constexpr int kReadableChooserHeight = 520;

// File names are case-sensitive here; a mask "*.KRV" also finds "*.krv".
QStringList maskFilters(const QString& mask)
{
    if (mask.isEmpty())
        return {};
    QString patterns = mask;
    if (mask.toLower() != mask)
        patterns += QLatin1Char(' ') + mask.toLower();
    return {QStringLiteral("%1 (%2)").arg(mask, patterns), QStringLiteral("All Files (*)")};
}

// Room for the file list's columns (name, size, type, date) to be read whole, within the screen; the dialog
// then opens centred on its owner.
void giveReadableSize(QFileDialog& dialog, QWidget* owner)
{
    const QScreen* screen = owner != nullptr ? owner->screen() : dialog.screen();
    const QSize size = withinScreen(QSize(kReadableChooserWidth, kReadableChooserHeight), screen);
    dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
    for (QTreeView* details : dialog.findChildren<QTreeView*>()) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

} // namespace

std::optional<QString> QtFileChooser::choose(QWidget* owner, const FileDialogRequest& request)
{
    const InitialPath initial = splitInitialPath(request.initialPath);
    QFileDialog dialog(owner, request.title, initial.folder);
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // so that F1 reaches the program's help
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // the program asks itself
    const bool open = request.mode == FileDialogMode::Open;
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    QString okText = request.okText;
    okText.replace(QLatin1Char('~'), QLatin1Char('&'));
    dialog.setLabelText(QFileDialog::Accept, okText);
    const QStringList filters = maskFilters(initial.mask);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    if (!initial.fileName.isEmpty())
        dialog.selectFile(initial.fileName);
    if (!open && !request.addedExtension.isEmpty()) {
        dialog.setDefaultSuffix(request.addedExtension);
        dialog.setLabelText(QFileDialog::FileName,
                            QStringLiteral("File name (.%1 is added when it has none):").arg(request.addedExtension));
    }
    giveReadableSize(dialog, owner);
    addHelpKey(dialog, [this, &dialog, panel = request.helpPanel] { m_help.showPanel(panel, &dialog); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace karvo::platform
