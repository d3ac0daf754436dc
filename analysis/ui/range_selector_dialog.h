#pragma once

#include "analysis/draw_range.h"
#include "template_dialog.h"

class QLabel;
class QPushButton;

namespace karvo::platform {
class SpinButton;
}

namespace karvo::analysis::ui {

struct AnalysisServices;

// The Range Selector: a modeless dialog in which the user moves the last draw of the range, its size and
// the smallest size it may be given, with the first draw and the dates of both ends shown beside them.
// Every notice of its spin buttons copies their values into the program's range and corrects them there
// (out-of-limit typing is set back with a beep); a changed size or last draw is announced by
// rangeChanged, which the window's owner passes on to the analysis windows.
class RangeSelectorDialog : public TemplateDialog
{
    Q_OBJECT

  public:
    static constexpr int kTemplateId = 300;
    static constexpr int kHelpPanel = 2423;
    enum : int
    {
        RangeSizeSpin = 311,
        MinimumSizeSpin = 312,
        LastDrawSpin = 314,
        FirstDrawText = 313,
        FirstMonthText = 161, // 162 day, 163 year
        LastMonthText = 164,  // 165 day, 166 year
        HideButton = 319,
        HelpButton = 322,
    };

    explicit RangeSelectorDialog(AnalysisServices& services);
    ~RangeSelectorDialog() override;

    // Shows the program's range in the controls.
    void fill();

    platform::SpinButton* spin(int controlId) const;
    QLabel* text(int controlId) const;
    QPushButton* hideButton() const;
    QPushButton* helpButton() const;

    // The window was moved since its place was last stored.
    bool moved() const { return m_moved; }
    void clearMoved() { m_moved = false; }

    QString hintFor(int controlId) const override;
    // Escape closes as the frame does.
    void reject() override;

  signals:
    // The size (311) or the last draw (314) changed.
    void rangeChanged(int controlId);
    // The hide button was pressed.
    void hideRequested();
    // The window was closed through its frame.
    void closeRequested();

  protected:
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    enum class Notice
    {
        change,
        other, // arrows and the end of spinning
    };
    void spinNotice(int controlId, Notice notice);
    void showRange(const DrawRange& range);
    std::uint32_t drawCount() const;

    bool m_filling = false;
    bool m_moved = false;
};

} // namespace karvo::analysis::ui
