#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace karvo::platform {

class HelpService;

enum class FileDialogMode
{
    Open,
    SaveAs,
};

// What a file dialog is asked: its mode, title, OK-button text (a "~" marks the mnemonic), the initial
// path (a folder and a file name or a mask such as "*.KRV"; a bare mask means the current folder) and the
// help panel F1 shows.
struct FileDialogRequest
{
    FileDialogMode mode = FileDialogMode::Open;
    QString title;
    QString okText;
    QString initialPath;
    int helpPanel = 0;
    // Save-as mode: the extension ("PLA") a name typed without one is given; the dialog says so.
    QString addedExtension;
};

// Asks the user for a file. The chosen full path, or nothing when the dialog was cancelled.
class FileChooser
{
  public:
    virtual ~FileChooser() = default;
    virtual std::optional<QString> choose(QWidget* owner, const FileDialogRequest& request) = 0;
};

// The initial path split into the folder to show and the name or mask in it.
struct InitialPath
{
    QString folder;   // absolute
    QString fileName; // a file name, or empty when the path holds a mask
    QString mask;     // "*.KRV", or empty
};
InitialPath splitInitialPath(const QString& path);

class QtFileChooser final : public FileChooser
{
  public:
    explicit QtFileChooser(HelpService& help) : m_help(help) {}
    std::optional<QString> choose(QWidget* owner, const FileDialogRequest& request) override;

  private:
    HelpService& m_help;
};

} // namespace karvo::platform
