/*
 * Tests what the server does as a web server: downloads, static files, broken HTTP, slow clients,
 * the connection limit and TLS. Most tests speak through bare sockets, by Exchange or RawClient,
 * so that they can send unfinished requests or never read the answer. The game's own client is
 * used where its judgement is being tested. Limits, certificates and their files must be in place
 * before the first call to Server(), which starts it.
 */
#include <future>
#include <thread>

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include "base/Sha256.h"
#include "net/Url.h"
#include "net/live/Messages.h"
#include "net/live/SocketThread.h"
#include "server/service/RawClient.h"
#include "server/service/ServiceTest.h"

namespace test {
namespace {

using namespace std::chrono_literals;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// HTTP/1.1 without a closing header, so the connection stays open after the answer.
constexpr std::string_view AskForBundle = "GET /bundles/forest.zip HTTP/1.1\r\n\r\n";

class WebTest : public ServiceTest {
protected:
    /// Larger than any socket's buffers.
    std::string PublishBundle() {
        std::string bytes(24'000'001, 'x');
        // Marks every 997th byte with the low byte of its offset, 229 at offset 997, so that a
        // block which is lost or moved changes the content.
        for (std::size_t i = 0; i < bytes.size(); i += 997) bytes[i] = static_cast<char>(i);
        Must(base::WriteFileAtomically(settings.siteFolder / "bundles/forest.zip", bytes));
        return bytes;
    }

    // Returns only when the server closes the connection. Requests therefore use HTTP/1.0 or are
    // bad enough to be cut off; a sound HTTP/1.1 request would wait for the server's time limit.
    std::string Exchange(std::string_view request) {
        const RawClient client(Server().Url());
        client.Send(request);
        return client.ReadToEnd();
    }
};

TEST_F(WebTest, ADownloadReplacesItsFileOnlyWhenSound) {
    const std::string bytes = PublishBundle();
    const net::DownloadRequest good{.url = Server().Url() + "/bundles/forest.zip?t=1",
                                    .file = folder / "cache/forest.zip",
                                    .sha256 = base::Sha256(bytes),
                                    .transfer = std::make_shared<net::Transfer>()};
    ASSERT_THAT(Await(net::Download(good)), Succeeds());
    EXPECT_EQ(good.transfer->receivedBytes, std::ssize(bytes));
    EXPECT_EQ(good.transfer->expectedBytes, std::ssize(bytes));

    // Each of these downloads aims at the file that is already there and fails for another reason:
    // a wrong hash, a limit of 1000 bytes, a missing page, a scheme that is not the web's and a
    // transfer cancelled beforehand.
    EXPECT_THAT(Await(net::Download({good.url, good.file, base::Sha256("")})), FailsWith("damaged"));
    EXPECT_THAT(Await(net::Download({good.url, good.file, "", 1000})), FailsWith("too large"));
    EXPECT_THAT(Await(net::Download({Server().Url() + "/none.zip", good.file})), FailsWith("404"));
    EXPECT_THAT(Await(net::Download({"file:///etc/hostname", good.file})), FailsWith("not a web address"));
    good.transfer->Cancel();
    EXPECT_THAT(Await(net::Download(good)), FailsWith("cancelled"));
    // After five failures the file still holds the first download.
    EXPECT_TRUE(base::ReadFile(good.file) == bytes);
}

TEST_F(WebTest, NoPathLeavesTheSite) {
    // Lies beside the site folder and not in it, so a path has to climb out to reach it.
    Must(base::WriteFileAtomically(folder / "secret", "secret"));
    Must(base::WriteFileAtomically(settings.siteFolder / ".hidden", "secret"));
    Must(base::WriteFileAtomically(settings.siteFolder / "pages/a b.html", "page"));
    const auto get = [&](const std::string& path) { return Exchange("GET " + path + " HTTP/1.0\r\n\r\n"); };

    EXPECT_THAT(get("/pages/a%20b.html"), AllOf(HasSubstr("text/html"), EndsWith("\r\n\r\npage")));
    // HEAD gives the length of "page" but ends at the blank line, without the body.
    EXPECT_THAT(Exchange("HEAD /pages/a%20b.html HTTP/1.0\r\n\r\n"),
                AllOf(HasSubstr("Length: 4"), EndsWith("\r\n\r\n")));
    EXPECT_THAT(get("/pages"), StartsWith("HTTP/1.1 404"));

    // The target is relative to the link's own folder, so this link stays within the site and is
    // served. The next two lead out, one to a file and one to a folder, and are answered as if
    // nothing were there.
    std::filesystem::create_symlink("a b.html", settings.siteFolder / "pages/within.html");
    std::filesystem::create_symlink(folder / "secret", settings.siteFolder / "out.html");
    std::filesystem::create_symlink(folder.Path(), settings.siteFolder / "up");
    EXPECT_THAT(get("/pages/within.html"), EndsWith("\r\n\r\npage"));
    EXPECT_THAT(get("/out.html"), StartsWith("HTTP/1.1 404"));
    EXPECT_THAT(get("/up/secret"), StartsWith("HTTP/1.1 404"));
    const std::string absolute = folder / "secret";
    // Refused by their form with 400, where the links above got 404. They cover climbing in plain
    // and encoded dots, a path without its first slash, a hidden file, absolute paths, and a null
    // byte, at which a C function would cut the name down to the page that exists.
    for (const std::string& path :
         std::vector<std::string>{"/../secret", "/pages/../../secret", "/%2e%2e%2fsecret", "../secret", "/.hidden",
                                  "/" + absolute, "/%2f" + absolute.substr(1), "/pages/a%20b.html%00.png"}) {
        EXPECT_THAT(get(path), StartsWith("HTTP/1.1 400")) << path;
    }
}

TEST_F(WebTest, BrokenHttpGetsAnErrorAndIsClosed) {
    // Begins like a TLS handshake, as sent by a client that expects https on a plain port.
    EXPECT_THAT(Exchange("\x16\x03 nonsense\r\n\r\n"), StartsWith("HTTP/1.1 400"));
    // No body follows, so the server has to refuse on the announced length alone. The next request
    // never ends its headers, and must be refused without waiting for the blank line.
    EXPECT_THAT(Exchange("POST /healthz HTTP/1.1\r\nContent-Length: 99999999999\r\n\r\n"), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(Exchange("GET / HTTP/1.1\r\nCookie: " + std::string(20'000, 'x')), StartsWith("HTTP/1.1 413"));
    EXPECT_THAT(Exchange("DELETE /healthz HTTP/1.0\r\n\r\n"), StartsWith("HTTP/1.1 404"));
}

TEST_F(WebTest, SlowAndDeafClientsHoldUpNobodyAndNoStop) {
    // With an hour allowed, the time limit cannot clear the bad clients away. The server must
    // answer another player, and then stop, with all 30 still connected.
    settings.web.requestTime = 1h;
    PublishBundle();
    std::vector<std::unique_ptr<RawClient>> nuisances;
    for (int i = 0; i < 30; ++i) {
        nuisances.push_back(std::make_unique<RawClient>(Server().Url()));
        // Half ask for the bundle and never read it, the others send one of the nine bytes they
        // announced.
        nuisances.back()->Send(i % 2 ? AskForBundle : "POST /v1/auth/anonymous HTTP/1.1\r\nContent-Length: 9\r\n\r\n{");
    }
    EXPECT_EQ(HttpPlayer(Server().Url()).Call("load")["ok"], true);
    Server().Stop();
}

TEST_F(WebTest, SlowSilentAndDeafClientsAreCutOff) {
    settings.web.requestTime = 200ms;
    PublishBundle();
    // A client that sends nothing is closed without an answer.
    EXPECT_EQ(Exchange(""), "");
    for (const std::string_view opening : {std::string_view("GET /"), AskForBundle}) {
        const RawClient client(Server().Url());
        client.Send(opening);
        int drips = 0;
        // A byte every 20 ms keeps the connection busy, which must not extend its time. Sending
        // fails once the server has closed it, and 3000 drips, about a minute, bound the wait if
        // it never does.
        for (; drips < 3000 && client.Send("x"); ++drips) std::this_thread::sleep_for(20ms);
        EXPECT_LT(drips, 3000) << opening;
    }
}

TEST_F(WebTest, ConnectionsBeyondTheLimitAreClosed) {
    settings.web.mostConnections = 1;
    // Takes up the only place without sending anything. The next client is closed unanswered, and
    // this one is still served afterwards.
    const RawClient first(Server().Url());
    EXPECT_EQ(Exchange("GET /healthz HTTP/1.0\r\n\r\n"), "");
    first.Send("GET /healthz HTTP/1.0\r\n\r\n");
    EXPECT_THAT(first.ReadToEnd(), StartsWith("HTTP/1.1 200"));
}

void WriteSelfSignedCertificate(const std::filesystem::path& file) {
    const std::shared_ptr<EVP_PKEY> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    const std::shared_ptr<X509_EXTENSION> names(
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1"), X509_EXTENSION_free);
    // Adds a copy, so `names` still frees its own. This has to come before the signing, which
    // covers the extensions.
    X509_add_ext(certificate.get(), names.get(), -1);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    const std::shared_ptr<BIO> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), certificate.get());
    PEM_write_bio_PrivateKey(out.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
}

TEST_F(WebTest, ServesTlsThoughTheGameTrustsNoUnknownCertificate) {
    settings.web.certificate = settings.web.privateKey = folder / "site.pem";
    WriteSelfSignedCertificate(settings.web.certificate);
    const std::string bundle = PublishBundle();
    // Nothing vouches for a self-signed certificate, so the game's client must give up before it
    // gets an answer.
    EXPECT_THAT(Await(net::Get(Server().Url() + "/healthz", 1min)), FailsWith("No secure connection"));

    const RawClient socket(Server().Url());
    // A new context does not verify the server's certificate unless told to, so this handshake
    // goes through where the game's client refuses.
    const std::shared_ptr<SSL_CTX> trusting(SSL_CTX_new(TLS_client_method()), SSL_CTX_free);
    const std::shared_ptr<SSL> tls(SSL_new(trusting.get()), SSL_free);
    // The descriptor still belongs to `socket`, which is declared earlier and so closes it only
    // after `tls` is freed.
    SSL_set_fd(tls.get(), socket.Descriptor());
    ASSERT_EQ(SSL_connect(tls.get()), 1);
    const std::string_view request = "GET /healthz HTTP/1.1\r\n\r\n";
    SSL_write(tls.get(), request.data(), request.size());
    // Zeroed and read one byte short, so that the text always ends in a null.
    char answer[512] = {};
    SSL_read(tls.get(), answer, sizeof answer - 1);
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200"));

    // The same connection carries on, through answers of many records each.
    SSL_write(tls.get(), AskForBundle.data(), AskForBundle.size());
    std::string download;
    char block[1 << 16];
    // The connection stays open after the answer, so the loop has to count: it stops at the
    // headers, the four bytes of the blank line and the whole bundle. One more read would wait for
    // bytes that do not come.
    for (int count; (count = SSL_read(tls.get(), block, sizeof block)) > 0;) {
        download.append(block, count);
        const std::size_t head = download.find("\r\n\r\n");
        if (head != std::string::npos && download.size() >= head + 4 + bundle.size()) break;
    }
    EXPECT_THAT(download, StartsWith("HTTP/1.1 200"));
    EXPECT_TRUE(download.ends_with("\r\n\r\n" + bundle)) << download.size() << " bytes";
}

TEST_F(WebTest, TheLiveConnectionRunsOverTlsOnlyToATrustedName) {
    // Fetched while the server speaks plain HTTP, because the game's client would refuse the
    // certificate. The second server uses the same data folder, so the token holds there too.
    const std::string token = Guest("ann").Token();
    // Stopped before another server opens the same data folder.
    Server().Stop();
    settings.web.certificate = settings.web.privateKey = folder / "site.pem";
    WriteSelfSignedCertificate(settings.web.certificate);
    const LocalServer secure(settings);
    const auto answers = [&](const std::string& host) {
        // Declared before the thread and the socket, so it outlives the callbacks' owners. It
        // takes one value only: true for a message, false when the connection ends without one.
        std::promise<bool> answered;
        net::SocketThread thread;
        const auto socket =
            thread.Open(fmt::format("https://{}:{}", host, net::AuthorityOf(secure.Url()).port), token,
                        {[&](auto) { answered.set_value(true); }, [&](auto) { answered.set_value(false); }});
        socket->Send(net::Pack(net::ClientMessage(net::Ask{})));
        return answered.get_future().get();
    };
    EXPECT_FALSE(answers("127.0.0.1"));
    // OpenSSL takes its default trusted certificates from this file. The same address now
    // succeeds, while "localhost" still fails because the certificate does not name it.
    setenv("SSL_CERT_FILE", settings.web.certificate.c_str(), true);
    EXPECT_TRUE(answers("127.0.0.1"));
    EXPECT_FALSE(answers("localhost"));
}

}  // namespace
}  // namespace test
