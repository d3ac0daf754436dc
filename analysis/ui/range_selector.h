#pragma once

#include <QObject>
#include <QPointer>
#include <array>
#include <functional>

class QWidget;

namespace karvo::analysis::ui {

struct AnalysisServices;
class RangeSelectorDialog;

// The one Range Selector of the program: it is made on first use, hidden rather than closed, and
// destroyed with the game. When the user changes the size or the last draw of the range, it tells the
// analysis windows that listen, always in the order of RangeListener.
//
// An analysis window that follows the range calls listen() when it opens, with itself and what it does on
// a change (the notice carries the control id of the spin button that changed: 311 size, 314 last draw);
// the listener is dropped when the window is destroyed, or by stopListening(). Its "View the Range
// Selector" button (213) calls open().
class RangeSelector : public QObject
{
    Q_OBJECT

  public:
    // The windows told of a change of range, in the order they are told.
    enum class RangeListener
    {
        generalStatistics,
        totalOddEven,
        selectCombinations,
        calculateCombinations,
        evidence,
    };
    using Notice = std::function<void(int controlId)>;

    explicit RangeSelector(AnalysisServices& services, QObject* parent = nullptr);
    ~RangeSelector() override;

    // Shows the selector and gives it the focus, making it first when it does not exist.
    void open();
    // Hides it (its Hide button): the focus goes to General Statistics when it is open, else to the GameBox.
    void hide();
    // The game closed or the program ends: the place is stored when the window was moved, and it goes.
    void destroy();
    // The range was reset to its defaults: an existing selector shows the new values.
    void rangeReset();

    void listen(RangeListener who, QWidget* window, Notice notice);
    void stopListening(RangeListener who);

    RangeSelectorDialog* dialog() const;

  private:
    void closeRequested();
    void savePlacementIfMoved();
    void tellListeners(int controlId);

    struct Listener
    {
        QPointer<QWidget> window;
        Notice notice;
    };

    AnalysisServices& m_services;
    QPointer<RangeSelectorDialog> m_dialog;
    std::array<Listener, 5> m_listeners;
};

} // namespace karvo::analysis::ui
