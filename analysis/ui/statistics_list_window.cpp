#include "statistics_list_window.h"

#include "analysis_services.h"
#include "game/ui/dialog_loader.h"
#include "karvo/image_ids.h"
#include "karvo/library.h"
#include "platform/controls.h"
#include "platform/help_service.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

namespace karvo::analysis::ui {

StatisticsListWindow::StatisticsListWindow(AnalysisServices& services)
    : QDialog(nullptr), ControlHints(services.hints, library::pointer(image::kHintPointer)),
      m_services(services)
{
    setObjectName(QStringLiteral("statisticsList"));
    setProperty("controlId", kTemplateId);
    setWindowTitle(QStringLiteral("General Statistics List"));
    QWidget* form = game::embedTemplate(*this, kTemplateId);
    if (form == nullptr)
        return;
    // The list window is sized by the user; the field follows.
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_field = platform::controlAs<QPlainTextEdit>(form, ListField);
    m_close = platform::controlAs<QPushButton>(form, CloseListButton);
    if (!loaded())
        return;
    m_field->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    const QFontMetrics metrics(m_field->font());
    // Room for the widest line of the list and a screenful of rows.
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 78 + 40, metrics.lineSpacing() * 24 + 60);
    connect(m_close, &QPushButton::clicked, this, &StatisticsListWindow::closeListRequested);
    // F1 shows the list's panel (it has no help button of its own).
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    help->setContext(Qt::WindowShortcut);
    connect(help, &QShortcut::activated, this, [this] { m_services.help.showPanel(kHelpPanel, this); });
}

StatisticsListWindow::~StatisticsListWindow() = default;

void StatisticsListWindow::setListText(const QString& text)
{
    const int top = m_field->verticalScrollBar()->value();
    const int left = m_field->horizontalScrollBar()->value();
    QString shown = text;
    m_field->setPlainText(shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    m_field->verticalScrollBar()->setValue(top);
    m_field->horizontalScrollBar()->setValue(left);
}

QString StatisticsListWindow::listText() const
{
    return m_field->toPlainText();
}

QString StatisticsListWindow::hintFor(int controlId) const
{
    switch (controlId) {
    case ListField:
        return QStringLiteral("General Statistics List");
    case CloseListButton:
        return QStringLiteral("Close the General Statistics List");
    default:
        return QStringLiteral("General Statistics List Object Window");
    }
}

void StatisticsListWindow::reject()
{
    emit closeListRequested(); // Escape closes the list only, as its button does
}

void StatisticsListWindow::closeEvent(QCloseEvent* event)
{
    event->ignore(); // the General Statistics closes it with everything else
    emit closeAllRequested();
}

} // namespace karvo::analysis::ui
