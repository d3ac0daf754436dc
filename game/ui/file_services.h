#pragma once

#include "platform/file_chooser.h"

#include <QByteArray>
#include <QString>
#include <functional>

class QWidget;

namespace karvo::platform {
class MessageService;
}

namespace karvo::game {

struct FileContext;

// Help panels of the file dialogs.
inline constexpr int kOpenDialogHelpPanel = 2356;
inline constexpr int kSaveAsDialogHelpPanel = 3099;

// A save through the save-as dialog.
struct SaveRequest
{
    QWidget* owner = nullptr;
    QString title;           // "SaveAs", "Import", "Export"
    QString* path = nullptr; // holds the initial path (folder and mask), receives the chosen path
    // The bytes to write, asked for after the file was chosen (a game takes its new name first).
    std::function<QByteArray()> data;
    // Called with the chosen path before writing when the data is the game (it takes the file's name).
    std::function<void(const QString&)> nameGame;
};

// The file dialog and the writing of files, shared by every command that reads or writes one.
class FileServices
{
  public:
    FileServices(FileContext& files, platform::MessageService& messages, platform::FileChooser& chooser);

    // Runs the file dialog on the path; true (and the chosen path in it) when a file was chosen.
    bool showFileDialog(QWidget* owner, const QString& title, const QString& okText, QString& path,
                        platform::FileDialogMode mode);
    // Writes the data as the whole file; an existing file is replaced only once the new one is complete.
    bool writeFileBuffer(QWidget* owner, const QByteArray& data, const QString& path);
    // Asks for a name (and before overwriting a file), then writes.
    bool saveWithDialog(const SaveRequest& request);

  private:
    FileContext& m_files;
    platform::MessageService& m_messages;
    platform::FileChooser& m_chooser;
};

} // namespace karvo::game
