/*
 * Binds in the constructor before the listening thread starts, so the port is known, and Address
 * usable, as soon as the object exists. Tests register handlers through Routes or ServeFeed before
 * sending their first request. The destructor stops the listening loop and then joins its thread.
 */
#pragma once
// An HTTP server on the IPv4 loopback address at a free port, answering on
// its own threads while a test runs.
#include <httplib.h>

#include <QString>

#include <chrono>
#include <thread>

class LocalHttpServer {
public:
    LocalHttpServer()
    {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // A server may be destroyed right after it is made; a stop that came before the loop ran
        // could have no effect, and the join would then wait forever.
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~LocalHttpServer()
    {
        server_.stop();
        thread_.join();
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    httplib::Server& Routes() { return server_; }
    int Port() const { return port_; }
    QString Address() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

    // Serves `body` as the update feed.
    void ServeFeed(const std::string& body, int status = 200)
    {
        // Body and status are captured by value because the handler runs after ServeFeed has
        // returned.
        server_.Get("/download/quillow-pro.xml", [body, status](const httplib::Request&, httplib::Response& res) {
            res.status = status;
            res.set_content(body, "text/xml");
        });
    }

    static std::string Feed(const std::string& version)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Quillow><Program_Info><Program_Version>" + version +
               "</Program_Version></Program_Info></Quillow>";
    }

private:
    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
};
