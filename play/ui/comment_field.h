#pragma once

#include <QPlainTextEdit>

namespace karvo::play::ui {

// The ticket set's comment: a multi-line field whose text, stored as the ticket file stores it (UTF-8 with
// CR LF line ends), never grows past the comment's 512 bytes. Typed or pasted text beyond that is left
// out.
class CommentField : public QPlainTextEdit
{
    Q_OBJECT

  public:
    static constexpr int kLimitBytes = 512;

    explicit CommentField(QWidget* parent = nullptr);

    // The bytes the text takes in the file.
    static int storedSize(const QString& text);

  protected:
    bool event(QEvent* event) override;

  private:
    void contentsChanged(int position, int removed, int added);

    bool m_trimming = false;
};

} // namespace karvo::play::ui
