#include "install/ui/installer.h"

#include "install/desktop_objects.h"
#include "install/install_files.h"
#include "install/player_files.h"
#include "install/ui/installer_texts.h"
#include "install/ui/message_boxes.h"
#include "install/ui/template_dialog.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <climits>

namespace karvo::install {

namespace {

enum Control
{
    DestinationField = 101,
    InstallButton = 105,
    CancelSetupButton = 107,
    HelpButton = 109,
    SourceField = 111,
    DestinationPathField = 113,
    StatusField = 115,
    StartButton = 119,
    CancelProgressButton = 121,
};

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

Installer::Installer(InstallerSetup setup, QObject* parent) : QObject(parent), m_setup(std::move(setup))
{
    m_setupDialog = new TemplateDialog(100, QStringLiteral("KARVO Install Setup"), m_setup.frame);
    m_setupDialog->addActions(m_setup.dialogActions);
    auto* field = m_setupDialog->control<QLineEdit>(DestinationField);
    field->setMaxLength(PATH_MAX - 1);
    field->setText(qs(m_setup.homeFolder + "/" + text::kDefaultFolderName));
    connect(m_setupDialog->control<QPushButton>(InstallButton), &QPushButton::clicked, this,
            &Installer::install);
    connect(m_setupDialog->control<QPushButton>(CancelSetupButton), &QPushButton::clicked, this,
            &Installer::cancelSetup);
    connect(m_setupDialog->control<QPushButton>(HelpButton), &QPushButton::clicked, this,
            &Installer::showHelp);
    connect(m_setupDialog, &TemplateDialog::escapePressed, this, &Installer::cancelSetup);
    connect(m_setupDialog, &TemplateDialog::closeRequested, this, &Installer::closeAll);
}

Installer::~Installer()
{
    delete m_progressDialog;
    delete m_setupDialog;
}

void Installer::showSetup()
{
    if (m_setupDialog == nullptr)
        return;
    m_setupDialog->show();
    m_setupDialog->raise();
    m_setupDialog->activateWindow();
    m_setupDialog->control<QLineEdit>(DestinationField)->setFocus();
}

void Installer::install()
{
    if (m_state != State::Setup)
        return;
    auto* field = m_setupDialog->control<QLineEdit>(DestinationField);
    Destination destination =
        destinationFrom(field->text().toStdString(), m_setup.homeFolder, QDir::currentPath().toStdString());
    if (destination.folder.empty()) {
        field->setFocus();
        field->selectAll();
        return;
    }
    m_destination = std::move(destination);
    if (!checkDestination()) {
        field->setFocus();
        return;
    }
    m_setupDialog->hide();
    openProgressDialog();
}

bool Installer::checkDestination()
{
    QWidget* owner = m_setupDialog;
    m_uninstallChosen = false;
    m_replacePlayerFiles = false;
    if (m_destination.folder != m_createdFolder)
        m_folderCreated = false;

    if (sameFolder(m_setup.sourceFolder, m_destination.path)) {
        m_setup.boxes->show(owner, {text::kOverItself, text::kOverItselfTitle, BoxIcon::Critical});
        return false;
    }

    m_folderObject = isFolder(m_destination.folder);
    m_desktopShadow.clear();
    m_programObject = false;
    if (m_folderObject) {
        m_desktopShadow = findShadow(m_setup.desktopFolder, m_destination.folder);
        m_programObject = isPlainFile(m_destination.path + std::string(kProgramFile));
    }
    if (!m_folderObject)
        return true;
    if (!m_programObject)
        return askAboutPlayerFiles();

    const BoxAnswer keep =
        m_setup.boxes->show(owner, {text::kUninstall, text::kUninstallTitle, BoxIcon::Warning,
                                    BoxButtons::YesNoCancel, BoxAnswer::No});
    if (keep == BoxAnswer::Cancel)
        return false;
    if (keep == BoxAnswer::No)
        return askAboutPlayerFiles();
    // Deleting a whole tree must not be one key press away: this question's default is No.
    const QString warning = text::kWarningBefore + qs(m_destination.folder) + text::kWarningAfter;
    if (m_setup.boxes->show(owner, {warning, text::kWarningTitle, BoxIcon::Warning, BoxButtons::YesNo,
                                    BoxAnswer::No}) != BoxAnswer::Yes)
        return false;
    m_uninstallChosen = true;
    return true;
}

bool Installer::askAboutPlayerFiles()
{
    const auto found = playerFilesAt(m_destination.path, m_setup.sourceFolder, installTable(),
                                     readInstalledList(m_destination.path));
    if (found.empty())
        return true;
    QString list;
    for (const std::string& name : found)
        list += QStringLiteral("    ") + qs(name) + QLatin1Char('\n');
    // Keeping them is the answer a single key press gives.
    const BoxAnswer keep = m_setup.boxes->show(
        m_setupDialog, {text::kPlayerFilesBefore + list + text::kPlayerFilesAfter, text::kPlayerFilesTitle,
                        BoxIcon::Warning, BoxButtons::YesNoCancel, BoxAnswer::Yes});
    if (keep == BoxAnswer::Cancel)
        return false;
    m_replacePlayerFiles = keep == BoxAnswer::No;
    return true;
}

void Installer::openProgressDialog()
{
    m_progressDialog = new TemplateDialog(110, QStringLiteral("Program Installation"), m_setupDialog);
    m_progressDialog->addActions(m_setup.dialogActions);
    m_progressDialog->control<QLabel>(SourceField)->setText(qs(m_setup.sourceFolder));
    m_progressDialog->control<QLabel>(DestinationPathField)->setText(qs(m_destination.path));
    setStatus(text::kSelectStart);
    connect(m_progressDialog->control<QPushButton>(StartButton), &QPushButton::clicked, this,
            &Installer::start);
    connect(m_progressDialog->control<QPushButton>(CancelProgressButton), &QPushButton::clicked, this,
            &Installer::cancelProgress);
    connect(m_progressDialog, &TemplateDialog::escapePressed, this, [this] {
        if (m_state == State::Ready || m_state == State::Failed)
            cancelProgress();
    });
    connect(m_progressDialog, &TemplateDialog::closeRequested, this, &Installer::closeAll);
    m_state = State::Ready;
    m_progressDialog->show();
    m_progressDialog->control<QPushButton>(StartButton)->setFocus();
}

void Installer::setStatus(const QString& status)
{
    auto* field = m_progressDialog->control<QLabel>(StatusField);
    field->setText(status);
    // The install runs inside one command: paint the status now, the event loop will not.
    field->repaint();
    emit statusShown(status);
}

void Installer::start()
{
    if (m_state != State::Ready)
        return;
    auto* startButton = m_progressDialog->control<QPushButton>(StartButton);
    auto* cancelButton = m_progressDialog->control<QPushButton>(CancelProgressButton);
    startButton->setEnabled(false);
    cancelButton->setEnabled(false);
    m_state = State::Running;
    if (runInstall()) {
        m_setup.boxes->show(m_progressDialog, {completedText(), text::kDoneTitle, BoxIcon::Information});
        end();
        return;
    }
    m_state = State::Failed;
    setStatus(text::kStopped); // Start is greyed now: the line no longer asks for it
    cancelButton->setEnabled(true);
    cancelButton->setFocus();
}

void Installer::cancelProgress()
{
    if (m_state != State::Ready && m_state != State::Failed)
        return;
    delete m_progressDialog;
    m_state = State::Setup;
    showSetup();
}

void Installer::cancelSetup()
{
    if (m_state != State::Setup)
        return;
    if (m_setup.boxes->show(m_setupDialog, {text::kCancel, text::kCancelTitle, BoxIcon::Information,
                                            BoxButtons::YesNo}) != BoxAnswer::Yes)
        return;
    // Only a folder this run made goes; one that was there before is never removed here.
    if (m_folderObject && m_folderCreated && m_destination.folder == m_createdFolder)
        destroyFolder(m_createdFolder, m_setup.desktopFolder);
    end();
}

void Installer::showHelp()
{
    // Owned by the setup dialog, not the hidden frame: a box owned by a window that is never shown is
    // placed by window managers as if it belonged to the whole program, and the setup dialog vanishes
    // behind it.
    m_setup.boxes->show(m_setupDialog, {text::kHelp, text::kHelpTitle, BoxIcon::Information});
}

void Installer::closeAll()
{
    if (m_state == State::Running || m_state == State::Ended)
        return;
    end();
}

void Installer::end()
{
    m_state = State::Ended;
    if (m_progressDialog != nullptr)
        m_progressDialog->deleteLater();
    if (m_setupDialog != nullptr)
        m_setupDialog->deleteLater();
    emit ended();
}

} // namespace karvo::install
