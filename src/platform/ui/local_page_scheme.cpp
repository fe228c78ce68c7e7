#include "platform/ui/local_page_scheme.h"

#include "platform/local_pages.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>

namespace {

// Answers each request at once, from the whole file: the engine then holds
// one small buffer per picture, not the file loader's megabyte.
class LocalPageHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;

    void requestStarted(QWebEngineUrlRequestJob* job) override
    {
        // A page may load only from its own folder: one of the program's
        // pages is no door into another's.
        const QUrl initiator = job->initiator();
        if (initiator.scheme() == QLatin1String(kLocalPageScheme) && initiator.host() != job->requestUrl().host()) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const Result<QString> path = ShownLocalPages().fileFor(job->requestUrl());
        if (!path) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        QFile file(*path);
        if (!file.open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        auto* reply = new QBuffer(job); // the job ends the reply's life
        reply->setData(file.readAll());
        reply->open(QIODevice::ReadOnly);
        job->reply(LocalPageMimeType(*path), reply);
    }
};

} // namespace

void RegisterLocalPageScheme()
{
    QWebEngineUrlScheme scheme(kLocalPageScheme);
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    QWebEngineUrlScheme::registerScheme(scheme);
}

bool LocalPageSchemeRegistered()
{
    return QWebEngineUrlScheme::schemeByName(kLocalPageScheme).name() == kLocalPageScheme;
}

void AnswerLocalPagesInDefaultProfile()
{
    QWebEngineProfile* profile = QWebEngineProfile::defaultProfile();
    if (profile->urlSchemeHandler(kLocalPageScheme))
        return;
    // The profile does not own its handlers: this one is its child.
    auto* handler = new LocalPageHandler(profile);
    profile->installUrlSchemeHandler(kLocalPageScheme, handler);
}
