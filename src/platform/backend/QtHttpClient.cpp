/*
 * Turns one Qt network request into an awaitable task: the reply's finished signal wakes the
 * coroutine, which then reads status, body and error in one go.
 */
#include "platform/backend/QtHttpClient.h"

#include "base/CompletionSource.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <memory>

namespace backend {
namespace {

// Qt forbids deleting a reply directly in a slot of its finished signal, so the deletion is left
// to the event loop.
struct LaterDelete {
    void operator()(QNetworkReply* reply) const { reply->deleteLater(); }
};

HttpResponse ToResponse(QNetworkReply& reply) {
    HttpResponse response;
    const QVariant status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.status = status.isValid() ? status.toInt() : 0;
    response.body = reply.readAll().toStdString();
    if (reply.error() == QNetworkReply::NoError) {
        response.result = HttpResponse::Result::Success;
        return response;
    }
    // A 404 is a protocol error; a failure without any status, such as a refused connection,
    // counts as 0 and so as a connection error.
    response.result =
        response.status >= 400 ? HttpResponse::Result::ProtocolError : HttpResponse::Result::ConnectionError;
    response.error = reply.errorString().toStdString();
    return response;
}

} // namespace

base::Task<HttpResponse> QtHttpClient::Get(std::string url, base::CancellationToken token) {
    token.ThrowIfCancelled();
    QNetworkRequest request(QUrl(QString::fromStdString(url)));
    request.setTransferTimeout(TransferTimeoutMs);
    const std::unique_ptr<QNetworkReply, LaterDelete> reply(_manager.get(request));
    base::CompletionSource<> finished;
    QObject::connect(reply.get(), &QNetworkReply::finished, [finished]() mutable { finished.SetResult(); });
    // Aborting makes the reply finish, which wakes the wait below; the second token check then
    // reports the cancellation instead of a response.
    const auto onCancelled = token.OnCancelled([raw = reply.get()] { raw->abort(); });
    co_await finished.Task();
    token.ThrowIfCancelled();
    co_return ToResponse(*reply);
}

} // namespace backend
