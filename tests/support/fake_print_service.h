#pragma once

#include "platform/print_service.h"

#include <vector>

namespace karvo::test {

// The printer dialog and the preview, scripted: each records the job it was given; the printer dialog is
// accepted unless the test says otherwise.
class FakePrintService final : public platform::PrintService
{
  public:
    bool print(QWidget*, const platform::PrintJob& job) override
    {
        printed.push_back(job);
        return acceptPrinter;
    }
    void preview(QWidget*, const platform::PrintJob& job) override { previewed.push_back(job); }

    bool acceptPrinter = true;
    std::vector<platform::PrintJob> printed;
    std::vector<platform::PrintJob> previewed;
};

} // namespace karvo::test
