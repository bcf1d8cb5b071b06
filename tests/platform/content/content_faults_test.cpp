#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/base/file.h"
#include "platform/content/content_test.h"

namespace slipway::test {
namespace {

using Response = httplib::Response;

FileServer::Handler Send(std::string body, int status = 200) {
  return [=](Response& response) {
    response.status = status;
    response.set_content(body, "application/octet-stream");
  };
}

FileServer::Handler RedirectTo(std::string address) {
  return [=](Response& response) { response.set_redirect(address); };
}

FileServer::Handler Endless(int status = 200) {
  return [=](Response& response) {
    response.status = status;
    response.set_chunked_content_provider("application/octet-stream",
                                          [](std::size_t, httplib::DataSink& sink) {
                                            const std::string piece(64 << 10, 'x');
                                            return sink.write(piece.data(), piece.size());
                                          });
  };
}

void HangUpEarly(Response& response) {
  response.set_content_provider(300'000, "application/octet-stream",
                                [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  return offset == 0 && sink.write("abc", 3);
                                });
}

class ContentFaultTest : public ContentTest {
 protected:
  // "big" must fail its label for that cause, while "small" arrives and nothing else is left.
  void ExpectOnlyBigToFail(const std::string& cause) {
    SCOPED_TRACE(cause);
    const std::int64_t total = SizeOf();
    const auto download = content->DownloadDependencies("all");
    std::int64_t seen = 0;
    RunUntil([&] {
      const std::int64_t before = std::exchange(seen, download.DownloadedBytes());
      EXPECT_TRUE(before <= seen && seen <= total);
      return download.IsDone();
    });
    EXPECT_FALSE(download.Succeeded());
    EXPECT_THAT(log.TakeProblems(), ElementsAre(AllOf(HasSubstr("\"big\""), HasSubstr(cause))));
    EXPECT_THAT(Cached(),
                UnorderedElementsAre("catalog.hash", ObjectPath(catalog), ObjectPath("small")));
  }

  // The update must fail for that cause, and leave the cache as it was.
  void ExpectTheUpdateToFail(const std::string& cause, const std::string& address = "") {
    SCOPED_TRACE(cause);
    const auto before = Cached();
    EXPECT_FALSE(Update());
    EXPECT_THAT(log.TakeProblems(), ElementsAre(AllOf(HasSubstr(cause), HasSubstr(address))));
    EXPECT_EQ(Cached(), before);
  }
};

TEST_F(ContentFaultTest, ABadAnswerFailsOnlyItsItem) {
  const std::vector<std::pair<FileServer::Handler, std::string>> table = {
      {Send("", 404), "HTTP status 404"},
      {Send(big, 503), "HTTP status 503"},
      {Endless(500), "HTTP status 500"},
      {Send(big.substr(1)), "299999 bytes arrived of the 300000"},
      {HangUpEarly, "transfer closed"},
      {Send("X" + big.substr(1)), "do not match their SHA-256"},
      {Send(big + "x"), "longer than the 300000 bytes"},
      {Endless(), "longer than the 300000 bytes"},
      {RedirectTo("file://" + (cdn / ObjectPath(big)).string()), "refused a redirect"},
      {RedirectTo("/" + ObjectPath(big)), "too many redirects"}};
  ASSERT_TRUE(Update());
  for (const auto& [handler, cause] : table) {
    server.Override(ObjectPath(big), handler);
    ExpectOnlyBigToFail(cause);
  }
  server.Override(ObjectPath(big), {});
  EXPECT_TRUE(Download());
}

TEST_F(ContentFaultTest, AStalledTransferIsGivenUp) {
  ASSERT_TRUE(Update());
  Load("small");
  Start(server.Address(), {.stallTimeout = 200ms});
  server.Override(ObjectPath(big), server.Stall(big));
  ExpectOnlyBigToFail("no byte arrived for 0.2 s");
}

TEST_F(ContentFaultTest, AConnectionThatNeverOpensIsGivenUp) {
  // Listens, and never answers the TLS handshake.
  const File mute(::socket(AF_INET, SOCK_STREAM, 0), "socket");
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(::bind(mute.Descriptor(), reinterpret_cast<sockaddr*>(&address), size), 0);
  ::listen(mute.Descriptor(), 1);
  ::getsockname(mute.Descriptor(), reinterpret_cast<sockaddr*>(&address), &size);

  Start(fmt::format("https://127.0.0.1:{}", ntohs(address.sin_port)),
        {.connectTimeout = 200ms, .stallTimeout = 24h});
  ExpectTheUpdateToFail("time");
}

TEST_F(ContentFaultTest, AFullDiskFailsWhatDoesNotFit) {
  ASSERT_TRUE(Update());
  const FullDisk full(1000);
  ExpectOnlyBigToFail("cannot write");
  server.Override("catalog.hash", Send(ObjectPath(std::string(2000, ' ') + catalog).substr(8)));
  server.Override(ObjectPath(std::string(2000, ' ') + catalog),
                  Send(std::string(2000, ' ') + catalog));
  ExpectTheUpdateToFail("cannot write");
}

TEST_F(ContentFaultTest, HttpsNeedsATrustedCertificateAndNeverFallsBackToHttp) {
  const ScratchFolder tls;
  RunCommand(tls.Path(),
             "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem "
             "-out cert.pem -subj /CN=test -addext subjectAltName=IP:127.0.0.1 2>/dev/null");
  FileServer secure(cdn.Path(), tls.Path());
  Start(secure.Address());
  ExpectTheUpdateToFail("certificate");

  Start(secure.Address(), {.trustedCertificates = tls / "cert.pem"});
  ASSERT_TRUE(Update());
  WriteText(cdn / "plain", big);
  secure.Override(ObjectPath(big), RedirectTo(server.Address() + "/plain"));
  ExpectOnlyBigToFail("refused a redirect");

  // Nor after a first hop from http to https.
  Start(server.Address(), {.trustedCertificates = tls / "cert.pem"});
  server.Override(ObjectPath(big), RedirectTo(secure.Address() + "/" + ObjectPath(big)));
  ExpectOnlyBigToFail("refused a redirect");
  content.reset();
}

TEST_F(ContentFaultTest, ABadBaseAddressIsNamed) {
  for (const char* base :
       {"", "cdn.example", "http://", "http://a b", "ftp://127.0.0.1", "http://127.0.0.1/?"}) {
    Start(base);
    ExpectTheUpdateToFail(fmt::format("the base address \"{}\" is not", base));
  }
}

TEST_F(ContentFaultTest, ABadCatalogueLeavesTheOldOneInUse) {
  const auto item = [](const char* changes) {
    nlohmann::json entry = {
        {"address", "a"}, {"labels", {"l"}}, {"size", 1}, {"sha256", std::string(64, 'a')}};
    entry.merge_patch(nlohmann::json::parse(changes));
    return entry.dump();
  };
  const auto items = [](const std::string& list) { return "{\"items\": [" + list + "]}"; };
  const std::vector<std::pair<std::string, std::string>> table = {
      {"<html>", "not JSON"},
      {std::string(2 << 20, '['), "too many lists"},
      {std::string(100'000, '[') + std::string(100'000, ']'), "\"items\""},
      {R"({"items": {}})", "\"items\""},
      {items("7"), "\"address\""},
      {items(item(R"({"labels": "l"})")), "\"labels\""},
      {items(item(R"({"labels": [1]})")), "a label of \"a\""},
      {items(item(R"({"size": -1})")), "\"size\""},
      {items(item(R"({"size": 1.5})")), "\"size\""},
      {items(item(R"({"size": 18446744073709551615})")), "too large"},
      {items(item(
           R"({"sha256": "../../../../../../../../../../../../../../../../../../etc/passwd"})")),
       "not 64 hex digits"},
      {items(item("{}") + "," + item("{}")), "twice"},
      {items(item("{}") + "," + item(R"({"address": "b", "size": 2})")), "two sizes"}};
  ASSERT_TRUE(Update() && Download());
  for (const auto& [text, cause] : table) {
    Publication(cdn.Path()).PublishAs(text);
    ExpectTheUpdateToFail(cause, server.Address());
  }

  const std::string path = ObjectPath(Publication(cdn.Path()).Publish());
  server.Override(path, Send(catalog));
  ExpectTheUpdateToFail("does not match its SHA-256");
  server.Override(path, Endless());
  ExpectTheUpdateToFail("longer than");
  server.Override("catalog.hash", Endless());
  ExpectTheUpdateToFail("longer than the 65 bytes");
  server.Override("catalog.hash", Send("../catalog.hash"));
  ExpectTheUpdateToFail("not 64 hex digits", server.Address());
  EXPECT_EQ(Load("small"), "small");
}

}  // namespace
}  // namespace slipway::test
