#pragma once

#include <QSpinBox>

namespace karvo::platform {

// A spin button with limits: the arrows step and wrap within the limits, while the user may type any
// number, so that the window's own correction (clamp, beep) sees values outside them. It tells of each
// up-arrow, down-arrow, change and end of spinning.
class SpinButton : public QSpinBox
{
    Q_OBJECT

  public:
    explicit SpinButton(QWidget* parent = nullptr);

    void setLimits(int low, int high);
    // Sets the limits and shows the value; a value already shown tells of no change.
    void setLimitsAndValue(int low, int high, int value);
    int lowLimit() const { return m_low; }
    int highLimit() const { return m_high; }
    bool withinLimits() const { return value() >= m_low && value() <= m_high; }

    void stepBy(int steps) override;

  signals:
    void upArrow();
    void downArrow();
    void changed(int value);
    void endSpin();

  protected:
    StepEnabled stepEnabled() const override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    int m_low = 0;
    int m_high = 99;
    bool m_spinning = false;
};

} // namespace karvo::platform
