#pragma once

#include "base/failure.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <optional>

class QNetworkAccessManager;
class QNetworkReply;

namespace karvo::platform {

inline constexpr char kDownloadTitle[] = "Update from the Web";
inline constexpr char kDownloadCancelled[] = "The download was cancelled.";

// What a download may take: its size, the time the server may stay silent, the redirects followed, and
// certificates trusted beside the system's (a test's own; empty for the program).
struct DownloadLimits
{
    qint64 maxBytes = qint64{64} << 20;
    int silenceMs = 30000;
    int maxRedirects = 5;
    QList<QSslCertificate> extraCertificates;
};

// An address that may be downloaded: http or https with a host. Anything else (a file, ftp, a bare name) is
// refused with a failure that names it.
Status checkDownloadAddress(const QString& address);

// One download of a results file into memory. Every fault ends it with a failure that names it: an address
// that is not http or https, the server's error status, a server silent for too long, a file larger than
// the limit (known from its announced length or as it arrives), a body cut short of its announced length,
// too many redirects, a web page where a file was asked for, and the network's own errors. Cancel ends it at
// once. finished() is emitted once, after which result() holds the bytes or the failure.
class WebDownload : public QObject
{
    Q_OBJECT

  public:
    WebDownload(QNetworkAccessManager& network, const QString& address, DownloadLimits limits,
                QObject* parent = nullptr);
    ~WebDownload() override;

    void cancel();
    bool running() const { return !m_result.has_value(); }
    bool cancelled() const { return m_cancelled; }
    // Only once finished.
    const Result<QByteArray>& result() const { return *m_result; }

  signals:
    void progress(qint64 received, qint64 total); // total -1 while unknown
    void finished();

  private:
    void received();
    void ended();
    void fail(Failure failure);

    QString m_address;
    DownloadLimits m_limits;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_bytes;
    QTimer m_silence;
    std::optional<Result<QByteArray>> m_result;
    bool m_cancelled = false;
};

// The download run to its end in a local event loop (the command line's way; needs a QCoreApplication).
Result<QByteArray> downloadAndWait(const QString& address, const DownloadLimits& limits = {});

} // namespace karvo::platform
