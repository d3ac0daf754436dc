#include "file_chooser.h"

#include "help_service.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QShortcut>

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

// File names are case-sensitive here; a mask "*.KRV" also finds "*.krv".
QStringList maskFilters(const QString& mask)
{
    if (mask.isEmpty())
        return {};
    QString patterns = mask;
    if (mask.toLower() != mask)
        patterns += QLatin1Char(' ') + mask.toLower();
    return {QStringLiteral("%1 (%2)").arg(mask, patterns), QStringLiteral("* (*)")};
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
    auto* help = new QShortcut(QKeySequence::HelpContents, &dialog);
    QObject::connect(help, &QShortcut::activated, &dialog,
                     [this, &dialog, panel = request.helpPanel] { m_help.showPanel(panel, &dialog); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace karvo::platform
