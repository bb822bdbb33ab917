#include "session_end/session_manager.h"

#include <QDeadlineTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QSocketNotifier>
#include <QThread>
#include <QWaitCondition>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

// libSM's and libICE's headers define Bool, Status, True and False as macros: after Qt's.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

namespace veriton::test {

namespace {

// A program that never answers fails the test after this long instead of hanging it.
constexpr int FailureGuardMs = 30000;

// Every client of this machine may connect without an ICEauthority file: only the local
// sockets are served, so no other machine reaches the manager.
Bool acceptLocalClient(char *)
{
    return True;
}

// libICE's default handlers end the process on an error of a connection; a program that goes
// away ends only its connection here.
void ignoreIoError(IceConn) {}

void reportIceError(IceConn, Bool, int minorOpcode, unsigned long, int errorClass, int severity, IcePointer)
{
    std::fprintf(stderr, "session manager: ICE error %d (message %d, severity %d)\n", errorClass, minorOpcode,
                 severity);
}

void reportSmError(SmsConn, Bool, int minorOpcode, unsigned long, int errorClass, int severity, SmPointer)
{
    std::fprintf(stderr, "session manager: XSMP error %d (message %d, severity %d)\n", errorClass, minorOpcode,
                 severity);
}

bool isLocal(IceListenObj listener)
{
    char *name = IceGetListenConnectionString(listener);
    const bool local = name && (std::strncmp(name, "local/", 6) == 0 || std::strncmp(name, "unix/", 5) == 0);
    std::free(name);
    return local;
}

} // namespace

struct SessionManager::Server : QThread {
    struct Client {
        Server *server;
        IceConn ice;
        SmsConn sms = nullptr;
        QSocketNotifier *notifier = nullptr;
        bool registered = false;
        bool saving = false;
        bool shutdownSave = false;
        bool closed = false; // its ICE connection is closed and freed
    };

    // What the test's thread reads, under the mutex.
    mutable QMutex mutex;
    mutable QWaitCondition changed;
    bool started = false;
    QString error;
    QByteArray address;
    int registeredCount = 0;
    int savesPending = 0;
    bool allSaved = true;

    // The thread's own.
    QObject *context = nullptr;
    int listenerCount = 0;
    IceListenObj *listeners = nullptr;
    std::vector<std::unique_ptr<Client>> clients;

    void run() override;
    void listen();
    void accept(IceListenObj listener);
    void serve(Client *client);
    void closeAll();
    // Runs `command` on the manager's thread and waits for it.
    void onThread(const std::function<void()> &command)
    {
        QMetaObject::invokeMethod(context, command, Qt::BlockingQueuedConnection);
    }
    void note(const std::function<void()> &change)
    {
        const QMutexLocker lock(&mutex);
        change();
        changed.wakeAll();
    }
    bool waitFor(const std::function<bool()> &condition) const
    {
        QDeadlineTimer guard(FailureGuardMs);
        QMutexLocker lock(&mutex);
        while (!condition())
            if (!changed.wait(&mutex, guard))
                return condition();
        return true;
    }

    static Status newClient(SmsConn sms, SmPointer managerData, unsigned long *mask, SmsCallbacks *callbacks,
                            char **failureReason);
};

void SessionManager::Server::run()
{
    QObject threadContext;
    context = &threadContext;
    listen();
    note([this] { started = true; });
    if (listeners)
        exec();
    closeAll();
    if (listeners)
        IceFreeListenObjs(listenerCount, listeners);
    listeners = nullptr;
    context = nullptr;
}

void SessionManager::Server::listen()
{
    IceSetIOErrorHandler(&ignoreIoError);
    IceSetErrorHandler(&reportIceError);
    SmsSetErrorHandler(&reportSmError);
    char reason[256] = {};
    if (!SmsInitialize("veriton-test", "1.0", &Server::newClient, this, &acceptLocalClient, sizeof reason,
                       reason)) {
        note([&] { error = QStringLiteral("SmsInitialize: ") + QString::fromLocal8Bit(reason); });
        return;
    }
    if (!IceListenForConnections(&listenerCount, &listeners, sizeof reason, reason)) {
        listeners = nullptr;
        note([&] { error = QStringLiteral("IceListenForConnections: ") + QString::fromLocal8Bit(reason); });
        return;
    }
    std::vector<IceListenObj> local;
    for (int i = 0; i < listenerCount; ++i) {
        IceListenObj listener = listeners[i];
        if (!isLocal(listener))
            continue;
        local.push_back(listener);
        IceSetHostBasedAuthProc(listener, &acceptLocalClient);
        auto *notifier = new QSocketNotifier(IceGetListenConnectionNumber(listener), QSocketNotifier::Read, context);
        QObject::connect(notifier, &QSocketNotifier::activated, context, [this, listener] { accept(listener); });
    }
    char *ids = local.empty() ? nullptr : IceComposeNetworkIdList(int(local.size()), local.data());
    note([&] {
        if (ids)
            address = ids;
        else
            error = QStringLiteral("no local ICE socket to listen on");
    });
    std::free(ids);
}

void SessionManager::Server::accept(IceListenObj listener)
{
    IceAcceptStatus status;
    IceConn ice = IceAcceptConnection(listener, &status);
    if (!ice || status != IceAcceptSuccess)
        return;
    auto client = std::make_unique<Client>(Client{this, ice});
    Client *raw = client.get();
    client->notifier = new QSocketNotifier(IceConnectionNumber(ice), QSocketNotifier::Read, context);
    QObject::connect(client->notifier, &QSocketNotifier::activated, context, [this, raw] { serve(raw); });
    clients.push_back(std::move(client));
}

// Reads what a client sent; a connection that broke or was closed goes away with its client.
void SessionManager::Server::serve(Client *client)
{
    const IceProcessMessagesStatus status = IceProcessMessages(client->ice, nullptr, nullptr);
    if (status == IceProcessMessagesSuccess)
        return;
    if (status == IceProcessMessagesConnectionClosed)
        client->closed = true;
    for (auto it = clients.begin(); it != clients.end(); ++it) {
        if (it->get() != client)
            continue;
        std::unique_ptr<Client> gone = std::move(*it);
        clients.erase(it);
        // Inside its own signal: the notifier goes once the signal has returned.
        gone->notifier->setEnabled(false);
        gone->notifier->deleteLater();
        if (gone->saving)
            note([this] { --savesPending, allSaved = false; });
        if (gone->sms)
            SmsCleanUp(gone->sms);
        if (!gone->closed) {
            IceSetShutdownNegotiation(gone->ice, False);
            IceCloseConnection(gone->ice);
        }
        return;
    }
}

void SessionManager::Server::closeAll()
{
    for (const auto &client : clients) {
        delete client->notifier;
        if (client->sms)
            SmsCleanUp(client->sms);
        if (!client->closed) {
            IceSetShutdownNegotiation(client->ice, False);
            IceCloseConnection(client->ice);
        }
    }
    clients.clear();
}

// XSMP's callbacks for one client; each gets its Client as the manager data.
Status SessionManager::Server::newClient(SmsConn connection, SmPointer managerData, unsigned long *mask,
                                          SmsCallbacks *callbacks, char **failureReason)
{
    auto *server = static_cast<Server *>(managerData);
    Client *known = nullptr;
    for (const auto &c : server->clients)
        if (c->ice == SmsGetIceConnection(connection))
            known = c.get();
    if (!known) {
        *failureReason = strdup("unknown connection");
        return 0;
    }
    known->sms = connection;
    std::memset(callbacks, 0, sizeof *callbacks);
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask |
            SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask |
            SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask |
            SmsGetPropertiesProcMask;

    callbacks->register_client.manager_data = known;
    callbacks->register_client.callback = [](SmsConn sms, SmPointer data, char *previousId) -> Status {
        auto *client = static_cast<Client *>(data);
        char *id = previousId && *previousId ? previousId : SmsGenerateClientID(sms);
        const Status replied = SmsRegisterClientReply(sms, id ? id : const_cast<char *>("1veriton-test"));
        if (id != previousId)
            std::free(id);
        std::free(previousId);
        client->registered = replied != 0;
        client->server->note([client] { client->server->registeredCount += client->registered ? 1 : 0; });
        return replied;
    };
    callbacks->interact_request.manager_data = known;
    callbacks->interact_request.callback = [](SmsConn sms, SmPointer, int) { SmsInteract(sms); };
    callbacks->interact_done.manager_data = known;
    callbacks->interact_done.callback = [](SmsConn, SmPointer, Bool) {};
    // A client's own request to save the whole session is not needed by the tests.
    callbacks->save_yourself_request.manager_data = known;
    callbacks->save_yourself_request.callback = [](SmsConn, SmPointer, int, Bool, int, Bool, Bool) {};
    callbacks->save_yourself_phase2_request.manager_data = known;
    callbacks->save_yourself_phase2_request.callback = [](SmsConn sms, SmPointer) { SmsSaveYourselfPhase2(sms); };
    callbacks->save_yourself_done.manager_data = known;
    callbacks->save_yourself_done.callback = [](SmsConn sms, SmPointer data, Bool success) {
        auto *client = static_cast<Client *>(data);
        if (!client->saving)
            return;
        client->saving = false;
        // A checkpoint is complete once its client has saved; a shutdown goes on to Die.
        if (!client->shutdownSave)
            SmsSaveComplete(sms);
        client->server->note([client, success] {
            --client->server->savesPending;
            client->server->allSaved = client->server->allSaved && success;
        });
    };
    callbacks->close_connection.manager_data = known;
    callbacks->close_connection.callback = [](SmsConn sms, SmPointer data, int count, char **reasons) {
        auto *client = static_cast<Client *>(data);
        SmFreeReasons(count, reasons);
        IceConn ice = SmsGetIceConnection(sms);
        SmsCleanUp(sms);
        client->sms = nullptr;
        IceSetShutdownNegotiation(ice, False);
        IceCloseConnection(ice); // freed once the message is processed
    };
    callbacks->set_properties.manager_data = known;
    callbacks->set_properties.callback = [](SmsConn, SmPointer, int count, SmProp **properties) {
        for (int i = 0; i < count; ++i)
            SmFreeProperty(properties[i]);
        std::free(properties);
    };
    callbacks->delete_properties.manager_data = known;
    callbacks->delete_properties.callback = [](SmsConn, SmPointer, int count, char **names) {
        for (int i = 0; i < count; ++i)
            std::free(names[i]);
        std::free(names);
    };
    callbacks->get_properties.manager_data = known;
    callbacks->get_properties.callback = [](SmsConn sms, SmPointer) { SmsReturnProperties(sms, 0, nullptr); };
    return 1;
}

SessionManager::SessionManager() : server_(std::make_unique<Server>())
{
    server_->start();
    server_->waitFor([this] { return server_->started; });
}

SessionManager::~SessionManager()
{
    server_->quit();
    server_->wait();
}

QString SessionManager::error() const
{
    const QMutexLocker lock(&server_->mutex);
    return server_->started ? server_->error : QStringLiteral("the session manager did not start");
}

QByteArray SessionManager::address() const
{
    const QMutexLocker lock(&server_->mutex);
    return server_->address;
}

bool SessionManager::waitForRegistered(int count) const
{
    return server_->waitFor([this, count] { return server_->registeredCount >= count; });
}

bool SessionManager::saveYourself(SaveType type, bool shutdown, InteractStyle style)
{
    if (!error().isEmpty())
        return false;
    int asked = 0;
    server_->onThread([&] {
        server_->note([this] { server_->allSaved = true; });
        for (const auto &client : server_->clients) {
            if (!client->sms || !client->registered)
                continue;
            client->saving = true;
            client->shutdownSave = shutdown;
            ++asked;
            server_->note([this] { ++server_->savesPending; });
            SmsSaveYourself(client->sms, type, shutdown ? True : False, style, False);
        }
    });
    return asked > 0;
}

bool SessionManager::waitForSaveYourselfDone(bool *success) const
{
    const bool done = server_->waitFor([this] { return server_->savesPending == 0; });
    if (success) {
        const QMutexLocker lock(&server_->mutex);
        *success = server_->allSaved;
    }
    return done;
}

bool SessionManager::die()
{
    if (!error().isEmpty())
        return false;
    int told = 0;
    server_->onThread([&] {
        for (const auto &client : server_->clients) {
            if (client->sms && client->registered) {
                SmsDie(client->sms);
                ++told;
            }
        }
    });
    return told > 0;
}

} // namespace veriton::test
