#pragma once

#include "list_pages.h"

class QWidget;

namespace karvo::platform {

class ProfileStore;

// What goes on paper: a list, and after it the chart of a window that draws one.
struct PrintJob
{
    PrintedList list;
    ChartPainter chart;
};

// The desktop's printing: the printer dialog and the print preview.
class PrintService
{
  public:
    virtual ~PrintService() = default;
    // The printer dialog, then the job on the chosen printer and paper; false when the user cancelled.
    virtual bool print(QWidget* owner, const PrintJob& job) = 0;
    // The preview of the job (from which the user may print it too); it returns when the preview closes.
    virtual void preview(QWidget* owner, const PrintJob& job) = 0;
};

// Qt's printer dialog and preview. The preview opens as the user last left it (pages shown at once and the
// orientation, kept in the profile).
class QtPrintService final : public PrintService
{
  public:
    explicit QtPrintService(ProfileStore& profile) : m_profile(profile) {}
    bool print(QWidget* owner, const PrintJob& job) override;
    void preview(QWidget* owner, const PrintJob& job) override;

  private:
    ProfileStore& m_profile;
};

} // namespace karvo::platform
