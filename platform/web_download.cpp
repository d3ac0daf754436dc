/*
 * Fetches a file over http or https into memory and reports how that ended, on Qt's event loop.
 * The constructor checks the address and sends the request, received() gathers the body under the
 * size limit, and ended() sorts a finished reply into success or a named failure. An unset
 * m_result means the download is still running; setting it and then emitting finished() is the
 * last step of each ending, so the handlers test running() first. downloadAndWait() wraps the same
 * object in a local event loop for callers that need to block.
 */
#include "web_download.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>

namespace karvo::platform {
namespace {

Failure downloadFailure(const QString& text)
{
    return {kDownloadTitle, text.toStdString()};
}

// The shift rounds down to whole MiB: 64 << 20 bytes reads "64 MiB", and a limit under 1 MiB reads
// "0 MiB".
QString megabytes(qint64 bytes)
{
    return QString::number(bytes >> 20) + QStringLiteral(" MiB");
}

// A web page where a results file was asked for: a sign-in page, a "not found" page served as success.
bool looksLikeWebPage(const QByteArray& bytes)
{
    // Leading blanks and letter case do not matter. An XML file counts as a page only when an html
    // tag also stands in these first 512 bytes, so other XML passes.
    const QByteArray start = bytes.left(512).trimmed().toLower();
    return start.startsWith("<!doctype html") || start.startsWith("<html") ||
           (start.startsWith("<?xml") && start.contains("<html"));
}

} // namespace

Status checkDownloadAddress(const QString& address)
{
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty())
        return downloadFailure(QStringLiteral("\"%1\" is not a web address: give one that begins with "
                                              "https:// or http://.")
                                   .arg(address));
    return {};
}

WebDownload::WebDownload(QNetworkAccessManager& network, const QString& address, DownloadLimits limits,
                         QObject* parent)
    : QObject(parent), m_address(address.trimmed()), m_limits(std::move(limits))
{
    // Each sign of data starts this timer again, so it limits the gap between arrivals and not the
    // whole download. The default of 30000 ms reads as 30 seconds in the message.
    m_silence.setSingleShot(true);
    m_silence.setInterval(m_limits.silenceMs);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        fail(downloadFailure(QStringLiteral("The server at %1 sent nothing for %2 seconds; the download was "
                                            "stopped.")
                                 .arg(QUrl(m_address).host())
                                 .arg(m_limits.silenceMs / 1000.0)));
    });
    // The delay lets the caller connect to finished() first. m_reply stays null on this path,
    // which fail() and the destructor allow for; if cancel() comes before the timer, the late
    // fail() finds a result and does nothing.
    if (const Status address = checkDownloadAddress(m_address); !address) {
        // Reported from the event loop, as every other ending is.
        QTimer::singleShot(0, this, [this, failure = address.failure()] { fail(failure); });
        return;
    }
    QNetworkRequest request{QUrl(m_address)};
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(m_limits.maxRedirects);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("KARVO"));
    if (!m_limits.extraCertificates.isEmpty()) {
        // Starts from the default configuration so that the extra certificates add to the usual
        // ones, and only for this request.
        QSslConfiguration ssl = QSslConfiguration::defaultConfiguration();
        ssl.addCaCertificates(m_limits.extraCertificates);
        request.setSslConfiguration(ssl);
    }
    m_reply = network.get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &WebDownload::received);
    connect(m_reply, &QNetworkReply::downloadProgress, this, [this](qint64 got, qint64 total) {
        m_silence.start();
        emit progress(got, total);
    });
    connect(m_reply, &QNetworkReply::finished, this, &WebDownload::ended);
    // Started before anything arrives, so the wait for a connection and a first answer is limited
    // too.
    m_silence.start();
}

WebDownload::~WebDownload()
{
    // abort() emits the reply's finished(), so the reply is disconnected first; otherwise ended()
    // would run on an object being destroyed. The QPointer is null when the reply has already been
    // deleted.
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void WebDownload::cancel()
{
    if (!running())
        return;
    // Set before fail(), which emits finished() directly: a slot may ask cancelled() there.
    m_cancelled = true;
    fail(downloadFailure(QString::fromLatin1(kDownloadCancelled)));
}

void WebDownload::received()
{
    m_silence.start();
    // A missing length reads as 0 and passes the first test below; the second then guards the size
    // as data arrives. It runs before readAll(), so m_bytes stays within the limit: with a limit
    // of 100 and 90 held, 10 more are taken and 11 end the download.
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    if (announced > m_limits.maxBytes || m_bytes.size() + m_reply->bytesAvailable() > m_limits.maxBytes) {
        fail(downloadFailure(QStringLiteral("The file at %1 is larger than %2; the download was stopped.")
                                 .arg(m_address, megabytes(m_limits.maxBytes))));
        return;
    }
    m_bytes += m_reply->readAll();
}

void WebDownload::ended()
{
    if (!running() || m_reply == nullptr)
        return;
    // Takes what arrived since the last readyRead. This may pass the size limit and end the
    // download, hence the second running() test.
    if (m_reply->bytesAvailable() > 0)
        received();
    if (!running())
        return;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString reason = m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    const QNetworkReply::NetworkError error = m_reply->error();
    const qint64 announced = m_reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    // The order picks the most telling message. Qt also sets a network error for a status of 400
    // or more and often for a broken connection, so the general error text comes after the status,
    // redirect and length tests. Without an announced length the length test is skipped.
    if (status >= 400) {
        fail(downloadFailure(
            QStringLiteral("The server answered %1 %2 for %3.").arg(status).arg(reason, m_address)));
    } else if (error == QNetworkReply::TooManyRedirectsError) {
        fail(downloadFailure(QStringLiteral("%1 sent the download on more than %2 times; it was stopped.")
                                 .arg(m_address)
                                 .arg(m_limits.maxRedirects)));
    } else if (announced > 0 && m_bytes.size() < announced) {
        fail(
            downloadFailure(QStringLiteral("The download from %1 was cut short: %2 of %3 bytes came. Nothing "
                                           "was read from it.")
                                .arg(m_address)
                                .arg(m_bytes.size())
                                .arg(announced)));
    } else if (error != QNetworkReply::NoError) {
        fail(downloadFailure(
            QStringLiteral("%1 could not be downloaded: %2.").arg(m_address, m_reply->errorString())));
    } else if (looksLikeWebPage(m_bytes)) {
        fail(downloadFailure(
            QStringLiteral("%1 gave a web page, not a file of draws. The lottery's site may have "
                           "moved its results: open the address in a browser to find the "
                           "file's new address.")
                .arg(m_address)));
    } else {
        // The result is stored before finished() goes out, because slots read result() from there.
        m_silence.stop();
        m_result = Result<QByteArray>(std::move(m_bytes));
        m_reply->deleteLater();
        emit finished();
    }
}

void WebDownload::fail(Failure failure)
{
    // The first ending wins; a later one changes nothing. As in the destructor, the reply is
    // disconnected before abort() so that its own signals do not come back here.
    if (!running())
        return;
    m_silence.stop();
    m_result = Result<QByteArray>(std::move(failure));
    if (m_reply != nullptr) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
    m_bytes.clear();
    emit finished();
}

Result<QByteArray> downloadAndWait(const QString& address, const DownloadLimits& limits)
{
    QNetworkAccessManager network;
    WebDownload download(network, address, limits);
    QEventLoop loop;
    QObject::connect(&download, &WebDownload::finished, &loop, &QEventLoop::quit);
    // If the download had already ended, quit() would have come before exec() and the loop would
    // not return. The network manager is declared first so that it outlives the download using it.
    if (download.running())
        loop.exec();
    return download.result();
}

} // namespace karvo::platform
