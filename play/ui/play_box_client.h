#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>

class QLineEdit;
class QPushButton;

namespace karvo::play::ui {

class CommentField;
class TicketListView;

// The PlayBox's client area: the row of twelve 50 x 50 push buttons, the banner right of 600 pixels, and
// below them the comment field, the ticket list and the ticket total, or the background picture while no
// ticket set is shown.
class PlayBoxClient : public QWidget
{
    Q_OBJECT

  public:
    static constexpr int kButtonRow = 50;
    static constexpr int kButtonSize = 50;
    static constexpr int kBannerX = 600;

    struct Images
    {
        std::function<QIcon(int id)> icon;        // the buttons' images by id
        std::function<QPixmap(QSize)> banner;     // stretched over the strip right of the buttons
        std::function<QPixmap(QSize)> background; // below the buttons while no fields are shown
    };

    explicit PlayBoxClient(const Images& images, QWidget* parent = nullptr);

    QPushButton* button(int id) const;
    CommentField* comment() const { return m_comment; }
    TicketListView* list() const { return m_list; }
    QLineEdit* total() const { return m_total; }

    // The fields are shown while a ticket set is open.
    void showFields(bool shown);
    bool fieldsShown() const { return m_fieldsShown; }
    // Whether the banner strip is painted (a client wider than 600 pixels).
    bool showsBanner() const { return width() > kBannerX; }
    void setFieldFont(const QFont& font);

  signals:
    void buttonPressed(int id);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void layOut();

    Images m_images;
    std::array<QPushButton*, 12> m_buttons{};
    CommentField* m_comment;
    TicketListView* m_list;
    QLineEdit* m_total;
    bool m_fieldsShown = false;
    QPixmap m_banner;
    QPixmap m_background;
};

} // namespace karvo::play::ui
