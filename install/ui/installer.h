#pragma once

#include "install/install_paths.h"
#include "install/install_table.h"
#include "install/ui/template_dialog.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QAction;
class QWidget;

namespace karvo::install {

class MessageBoxes;

// What the installer is given by its start-up (or by a test).
struct InstallerSetup
{
    std::string sourceFolder;  // where the files to install are, ending in "/"
    std::string homeFolder;    // the default destination is inside it
    std::string desktopFolder; // where the folder's desktop link goes
    MessageBoxes* boxes = nullptr;
    QWidget* frame = nullptr;      // owns the help box
    QList<QAction*> dialogActions; // keys every dialog answers, such as the frame's F3
    // Gives a file or folder its own icon in file managers that keep one per file; may do nothing.
    std::function<void(const std::string& path, const std::string& iconPath)> setCustomIcon;
};

// The installer's two dialogs and the install they drive: the setup dialog asks for the destination, the
// progress dialog runs the install.
class Installer : public QObject
{
    Q_OBJECT

  public:
    enum class State
    {
        Setup,   // the setup dialog
        Ready,   // the progress dialog, Start and Cancel enabled
        Running, // the install runs
        Failed,  // the progress dialog, only Cancel enabled
        Ended,
    };

    explicit Installer(InstallerSetup setup, QObject* parent = nullptr);
    ~Installer() override;

    State state() const { return m_state; }
    TemplateDialog* setupDialog() const { return m_setupDialog; }
    TemplateDialog* progressDialog() const { return m_progressDialog; }
    // Shows the setup dialog again and gives it the focus.
    void showSetup();

  signals:
    void statusShown(const QString& status);
    // The program ends.
    void ended();

  private:
    // Setup dialog commands.
    void install();
    void cancelSetup();
    void showHelp();
    // Progress dialog commands.
    void start();
    void cancelProgress();
    // The window's close button in either dialog: the program ends at once.
    void closeAll();

    bool checkDestination();
    // Asks whether the player's own files at the destination stay; false when the user cancels.
    bool askAboutPlayerFiles();
    bool runInstall();
    bool prepareFolder();
    void setFolderIcons();
    bool copyInstallFile(const std::string& source, const std::string& target);
    // Puts the player's file aside as its backup before the install replaces (or, the profile, removes) it.
    bool backUpPlayerFile(const std::string& name);
    QString completedText() const;
    bool makeEntryObject(const InstallEntry& entry);
    void createDesktopShadow();

    void openProgressDialog();
    void setStatus(const QString& status);
    void end();

    InstallerSetup m_setup;
    State m_state = State::Setup;
    QPointer<TemplateDialog> m_setupDialog;
    QPointer<TemplateDialog> m_progressDialog;

    Destination m_destination;
    // What the destination check found there.
    bool m_folderObject = false;
    bool m_programObject = false;
    std::string m_desktopShadow; // the link's path, empty when there is none
    bool m_uninstallChosen = false;
    // The user asked to replace their own files (each kept as a backup) instead of keeping them.
    bool m_replacePlayerFiles = false;
    // What the install did with the player's files: the names kept, or the backups made.
    QStringList m_keptFiles;
    QStringList m_backups;
    // Set when this run made the destination folder; it belongs to m_createdFolder only.
    bool m_folderCreated = false;
    std::string m_createdFolder;
};

} // namespace karvo::install
