#pragma once

// A web server on the loopback address for the download tests: each path answers as the test scripts it
// (a file, a status, a redirect, silence, a body cut short, an endless body), over plain HTTP or, given a
// certificate and key, HTTPS. It serves from the test's own event loop.

#include <QHash>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace karvo::test {

struct Answer
{
    enum class Kind
    {
        file,     // status, headers and the body
        silent,   // reads the request and sends nothing
        cutShort, // announces more bytes than it sends, then closes
        endless,  // sends the body again and again, with no length, until the client goes
    };
    Kind kind = Kind::file;
    int status = 200;
    QByteArray reason = "OK";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
};

class LocalHttpServer : public QObject
{
  public:
    // Plain HTTP; with a certificate and key, HTTPS.
    LocalHttpServer() : LocalHttpServer(QSslCertificate(), QSslKey()) {}
    LocalHttpServer(const QSslCertificate& certificate, const QSslKey& key)
    {
        if (!certificate.isNull()) {
            auto* tls = new QSslServer(this);
            QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
            configuration.setLocalCertificate(certificate);
            configuration.setPrivateKey(key);
            configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
            tls->setSslConfiguration(configuration);
            m_server = tls;
            m_scheme = "https";
        } else {
            m_server = new QTcpServer(this);
        }
        connect(m_server, &QTcpServer::pendingConnectionAvailable, this, [this] {
            while (QTcpSocket* socket = m_server->nextPendingConnection())
                serve(socket);
        });
        m_server->listen(QHostAddress::LocalHost, 0);
    }

    void answer(const QByteArray& path, Answer answer) { m_answers.insert(path, std::move(answer)); }
    void file(const QByteArray& path, const QByteArray& body)
    {
        answer(path, {Answer::Kind::file, 200, "OK", body, {}});
    }
    void redirect(const QByteArray& path, int status, const QByteArray& to)
    {
        answer(path, {Answer::Kind::file, status, "Moved", {}, {{"Location", url(to).toUtf8()}}});
    }
    QString url(const QByteArray& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(QString::fromLatin1(m_scheme))
            .arg(m_server->serverPort())
            .arg(QString::fromLatin1(path));
    }
    int requests() const { return m_requests; }

  private:
    void serve(QTcpSocket* socket)
    {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        auto request = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, request] {
            *request += socket->readAll();
            const qsizetype end = request->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            const QList<QByteArray> words = request->left(request->indexOf("\r\n")).split(' ');
            request->clear();
            ++m_requests;
            respond(socket, words.size() > 1 ? words[1] : QByteArray("/"));
        });
    }

    void respond(QTcpSocket* socket, const QByteArray& path)
    {
        const Answer answer =
            m_answers.value(path, Answer{Answer::Kind::file, 404, "Not Found", "no such file", {}});
        if (answer.kind == Answer::Kind::silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(answer.status) + ' ' + answer.reason + "\r\n";
        for (const auto& [name, value] : answer.headers)
            head += name + ": " + value + "\r\n";
        if (answer.kind == Answer::Kind::endless) {
            socket->write(head + "Connection: close\r\n\r\n");
            // The body again whenever the last one has gone out; the timer goes with the socket.
            auto* pump = new QTimer(socket);
            connect(pump, &QTimer::timeout, socket, [socket, body = answer.body] {
                if (socket->bytesToWrite() < body.size())
                    socket->write(body);
            });
            pump->start(1);
            return;
        }
        const qsizetype announced = answer.body.size() + (answer.kind == Answer::Kind::cutShort ? 1000 : 0);
        head += "Content-Length: " + QByteArray::number(announced) + "\r\nConnection: close\r\n\r\n";
        socket->write(head + answer.body);
        socket->disconnectFromHost(); // once everything written has gone out
    }

    QTcpServer* m_server = nullptr;
    QByteArray m_scheme = "http";
    QHash<QByteArray, Answer> m_answers;
    int m_requests = 0;
};

} // namespace karvo::test
