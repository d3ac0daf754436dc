#include "web_source.h"

#include "platform/web_download.h"

#include <QCoreApplication>
#include <optional>

namespace karvo::cli {
namespace {

Result<std::vector<std::uint8_t>> asBytes(const Result<QByteArray>& downloaded)
{
    if (!downloaded)
        return downloaded.failure();
    const QByteArray& bytes = downloaded.value();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace

Result<std::vector<std::uint8_t>> downloadForCommand(const std::string& address)
{
    // The network needs an event loop, and the loop an application; a core one needs no display.
    int argc = 1;
    char name[] = "karvo";
    char* argv[] = {name, nullptr};
    std::optional<QCoreApplication> application;
    if (QCoreApplication::instance() == nullptr)
        application.emplace(argc, argv);
    return asBytes(platform::downloadAndWait(QString::fromStdString(address)));
}

} // namespace karvo::cli
