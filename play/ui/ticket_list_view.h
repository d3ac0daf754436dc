#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <string>
#include <vector>

namespace karvo::play::ui {

// The lines of the ticket list text, one row each. Rows are made from the text as they are shown, so a list
// of tens of thousands of tickets is ready at once.
class TicketLines : public QAbstractListModel
{
    Q_OBJECT

  public:
    using QAbstractListModel::QAbstractListModel;

    void setText(std::string text);
    const std::string& text() const { return m_text; }
    QString line(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

  private:
    std::string m_text;
    std::vector<std::size_t> m_starts; // where each line begins; one more entry for the end of the text
};

// The read-only list of tickets: one line per ticket, scrolled a line at a time. Lines can be marked with
// the mouse or the keyboard and copied (Ctrl+C).
class TicketListView : public QListView
{
    Q_OBJECT

  public:
    explicit TicketListView(QWidget* parent = nullptr);

    void setText(std::string text);
    // The text shown (every line with its line feed).
    const std::string& text() const { return m_lines.text(); }
    // The first line shown, and to show the list from a line on.
    int firstLine() const;
    void setFirstLine(int line);
    // The marked lines, one per line feed.
    QString markedText() const;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    TicketLines m_lines;
};

} // namespace karvo::play::ui
