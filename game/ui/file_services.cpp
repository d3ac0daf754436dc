#include "file_services.h"

#include "base/file_write.h"
#include "file_context.h"
#include "platform/message_service.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace karvo::game {

using platform::Answer;
using platform::FileDialogMode;
using platform::MessageButtons;
using platform::MessageIcon;

FileServices::FileServices(FileContext& files, platform::MessageService& messages,
                           platform::FileChooser& chooser)
    : m_files(files), m_messages(messages), m_chooser(chooser)
{}

bool FileServices::showFileDialog(QWidget* owner, const QString& title, const QString& okText, QString& path,
                                  FileDialogMode mode)
{
    platform::FileDialogRequest request;
    request.mode = mode;
    request.title = title;
    request.okText = okText;
    request.initialPath = path;
    request.helpPanel = mode == FileDialogMode::Open ? kOpenDialogHelpPanel : kSaveAsDialogHelpPanel;
    const auto chosen = m_chooser.choose(owner, request);
    m_files.fileDialogCancelled = !chosen;
    if (!chosen)
        return false;
    path = *chosen;
    return true;
}

bool FileServices::writeFileBuffer(QWidget* owner, const QByteArray& data, const QString& path)
{
    const Status written =
        writeFileAtomically(QFile::encodeName(path).toStdString(),
                            std::span(reinterpret_cast<const std::uint8_t*>(data.constData()),
                                      static_cast<std::size_t>(data.size())));
    if (!written) {
        m_messages.error(owner, QString::fromStdString(written.failure().title),
                         QString::fromStdString(written.failure().text));
        return false;
    }
    m_files.firstFileDialog = false;
    return true;
}

namespace {

// Whether the path can be written, without changing anything there: an existing file is opened for
// appending, and for a new file a temporary one is made in its folder and removed again.
bool canWrite(const QString& path)
{
    if (QFileInfo::exists(path)) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    QSaveFile probe(path);
    probe.setDirectWriteFallback(false);
    const bool opened = probe.open(QIODevice::WriteOnly);
    probe.cancelWriting();
    return opened;
}

} // namespace

bool FileServices::saveWithDialog(const SaveRequest& request)
{
    for (;;) {
        if (!showFileDialog(request.owner, request.title, QStringLiteral("Save"), *request.path,
                            FileDialogMode::SaveAs))
            return false;
        const bool existed = QFileInfo::exists(*request.path);
        if (!canWrite(*request.path)) {
            m_messages.error(request.owner, QStringLiteral("Open Error!"),
                             QStringLiteral(" Cannot Open Output File."));
            return false;
        }
        if (!existed)
            break;
        // Replacing the file is the answer that loses something: No (choose another name) is the default.
        platform::Message overwrite{QStringLiteral("        Overwrite File?"),
                                    QStringLiteral("File Already Exists!"), MessageIcon::Warning,
                                    MessageButtons::YesNoCancel};
        overwrite.defaultButton = Answer::No;
        const Answer answer = m_messages.show(request.owner, overwrite);
        if (answer == Answer::Yes)
            break;
        if (answer == Answer::Cancel)
            return false;
        // No: the dialog again, on the chosen path.
    }
    if (request.nameGame)
        request.nameGame(*request.path);
    return writeFileBuffer(request.owner, request.data(), *request.path);
}

} // namespace karvo::game
