/*
 * Confronts the content system with broken answers, silent servers, full disks, untrusted
 * certificates and malformed catalogues, and checks that each fault costs no more than it has to.
 * Handlers replace single answers of the file server, while RawServer sends raw bytes where HTTP
 * itself has to be incomplete. Most tests end in one of two checks: ExpectOnlyBigToFail, which
 * needs a catalogue already in use, or ExpectTheUpdateToFail, which compares the cache before and
 * after. Several tests then withdraw the fault and try again, to show that nothing of it lingers.
 */
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/base/file.h"
#include "platform/content/content_test.h"

namespace slipway::test {
namespace {

using Response = httplib::Response;

FileServer::Handler Send(std::string body, int status = 200) {
  // Captures by value, because the handler runs after Send has returned.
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
    // A chunked answer announces no length, so the client can't refuse it up front and has to
    // count what arrives. The write fails once the client hangs up, which ends the stream.
    response.set_chunked_content_provider("application/octet-stream",
                                          [](std::size_t, httplib::DataSink& sink) {
                                            const std::string piece(64 << 10, 'x');
                                            return sink.write(piece.data(), piece.size());
                                          });
  };
}

void HangUpEarly(Response& response) {
  // Announces the full 300'000 bytes of "big" but sends three; the next call comes with offset 3
  // and returns false, which breaks the connection off.
  response.set_content_provider(300'000, "application/octet-stream",
                                [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                  return offset == 0 && sink.write("abc", 3);
                                });
}

// A socket on loopback that speaks no protocol of its own.
class RawServer {
 public:
  RawServer() {
    // The port stays zero, so bind picks a free one, and getsockname reads it back for `host`.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(::bind(socket.Descriptor(), reinterpret_cast<sockaddr*>(&address), size), 0);
    ::listen(socket.Descriptor(), 1);
    ::getsockname(socket.Descriptor(), reinterpret_cast<sockaddr*>(&address), &size);
    host = fmt::format("127.0.0.1:{}", ntohs(address.sin_port));
  }

  // Sends the next client `opening`, and then `drop` over and over until it hangs up.
  std::jthread Drip(std::string opening, std::string drop) const {
    // The thread uses this server's socket and is joined when the returned jthread is destroyed,
    // so that must happen before the server goes. The join also needs a client that has connected
    // and hung up, or accept and the loop never end.
    return std::jthread([=, this] {
      const File client(::accept(socket.Descriptor(), nullptr, nullptr), "client");
      // MSG_NOSIGNAL makes a send to a closed connection return -1, where SIGPIPE would kill the
      // test. An empty opening sends 0 bytes, which still passes the check and moves on to `drop`.
      for (std::string_view text = opening;
           ::send(client.Descriptor(), text.data(), text.size(), MSG_NOSIGNAL) >= 0; text = drop) {
        std::this_thread::sleep_for(20ms);
      }
    });
  }

  std::string host;

 private:
  File socket{::socket(AF_INET, SOCK_STREAM, 0), "socket"};
};

void MakeCertificate(const ScratchFolder& folder, const std::string& name) {
  RunCommand(folder.Path(),
             "openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout key.pem "
             "-out cert.pem -addext subjectAltName=IP:127.0.0.1 2>/dev/null -subj /CN=" +
                 name);
}

class ContentFaultTest : public ContentTest {
 protected:
  // "big" must fail its label for that cause, while "small" arrives and nothing else is left.
  void ExpectOnlyBigToFail(const std::string& cause) {
    SCOPED_TRACE(cause);
    // Counts only what the cache lacks: 300'005 bytes at first, but 300'000 once an earlier round
    // has stored "small".
    const std::int64_t total = SizeOf();
    const auto download = content->DownloadDependencies("all");
    std::int64_t seen = 0;
    RunUntil([&] {
      const std::int64_t before = std::exchange(seen, download.DownloadedBytes());
      // Progress may neither fall back nor pass the total, even when an attempt is thrown away or
      // the server sends too much.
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
    // Update is false whether the check or the applying fails, so this covers faults in the hash
    // and in the catalogue alike. An empty `address` matches any message.
    SCOPED_TRACE(cause);
    const auto before = Cached();
    EXPECT_FALSE(Update());
    EXPECT_THAT(log.TakeProblems(), ElementsAre(AllOf(HasSubstr(cause), HasSubstr(address))));
    EXPECT_EQ(Cached(), before);
  }
};

TEST_F(ContentFaultTest, ABadAnswerFailsOnlyItsItem) {
  // Each answer is wrong in one respect. "X" plus the rest keeps the length, so only the hash can
  // tell; the file address leads to the right bytes, so only the refusal can fail it; and the last
  // row redirects to itself.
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
  // An empty handler takes the override away, and the same run must then fetch "big" after ten
  // failures.
  server.Override(ObjectPath(big), {});
  EXPECT_TRUE(Download());
}

TEST_F(ContentFaultTest, AStalledTransferIsGivenUp) {
  ASSERT_TRUE(Update());
  // With "small" in the cache, the stalled item is the only one that the next run has to fetch.
  Load("small");
  Start(server.Address(), {.stallTimeout = 200ms});
  server.Override(ObjectPath(big), server.Stall(big));
  ExpectOnlyBigToFail("no byte arrived for 0.2 s");
}

TEST_F(ContentFaultTest, AConnectionThatNeverOpensIsGivenUp) {
  const RawServer mute;  // never answers the TLS handshake
  // The kernel completes the TCP connection from the listen queue without an accept, so the wait
  // is in the handshake. The stall limit of 24 hours leaves connectTimeout as the one that must
  // end it.
  Start("https://" + mute.host, {.connectTimeout = 200ms, .stallTimeout = 24h});
  ExpectTheUpdateToFail("time");
}

TEST_F(ContentFaultTest, OnlyTheWantedBodyCountsAsProgress) {
  // Headers, interim answers and the body of a redirect keep bytes flowing but bring nothing of
  // the file, so the stall limit must still strike. Where an error status has already arrived, the
  // message must name it and not the stall.
  const std::vector<std::array<std::string, 3>> table = {
      {"HTTP/1.1 200 OK\r\n", "X-Wait: more\r\n", "no byte arrived"},
      {"", "HTTP/1.1 102 Processing\r\n\r\n", "no byte arrived"},
      {"HTTP/1.1 302 Found\r\nLocation: /moved\r\n\r\n", "x", "no byte arrived"},
      {"HTTP/1.1 503 Busy\r\n", "X-Wait: more\r\n", "HTTP status 503"},
      {"HTTP/1.1 503 Busy\r\n\r\n", "x", "HTTP status 503"}};
  for (const auto& [opening, drop, cause] : table) {
    const RawServer slow;
    const auto dripping = slow.Drip(opening, drop);
    // A drop comes every 20 ms, far inside the 500 ms limit, so a limit on plain silence would
    // never strike.
    Start("http://" + slow.host, {.stallTimeout = 500ms});
    ExpectTheUpdateToFail(cause);
    // Closes any connection that is left, so that the dripping thread ends and can be joined.
    content.reset();
  }
}

TEST_F(ContentFaultTest, ASilentServerFailsTheWaitingItemsAndIsTriedAfreshLater) {
  std::promise<void> wake;
  const std::shared_future<void> woken = wake.get_future();
  Publication publication(cdn.Path());
  for (int i = 0; i < 40; ++i) {
    const std::string item = std::to_string(i);
    publication.Add(item, item, {"all"});
    // The request is accepted but nothing is sent until `wake` is set, so the server looks dead to
    // every transfer.
    server.Override(ObjectPath(item), [=](Response& response) {
      woken.wait();
      Send(item)(response);
    });
  }
  publication.Publish();
  ASSERT_TRUE(Update());
  Start(server.Address(), {.parallelTransfers = 4, .stallTimeout = 1s});

  // With four transfers at a time, two rounds make eight requests. The other items, at least 32 of
  // the 40, must fail without being asked for, or the wait would grow by a second with each
  // further round.
  EXPECT_FALSE(Download());
  EXPECT_EQ(log.TakeProblems().size(), 40);
  EXPECT_LE(server.TakeRequests().size(), 8);  // two rounds at the most
  wake.set_value();
  EXPECT_TRUE(Download());
}

TEST_F(ContentFaultTest, AStalledItemOnALiveServerSparesThoseThatWait) {
  // Shared ownership, because the handler stays with the server, which outlives this test's
  // locals.
  const auto bigHasFailed = std::make_shared<std::atomic<bool>>(false);
  const std::string slow(100'000, 's');
  server.Override(ObjectPath(big), server.Stall(big));
  server.Override(ObjectPath(slow), [=](Response& response) {
    response.set_content_provider(slow.size(), "text/plain",
                                  [=](std::size_t, std::size_t left, httplib::DataSink& sink) {
                                    std::this_thread::sleep_for(10ms);
                                    // One byte every 10 ms stays well within the stall limit but
                                    // would need about 1000 seconds for the whole text, so the
                                    // flag lets the rest go at once.
                                    return sink.write(slow.data(), *bigHasFailed ? left : 1);
                                  });
  });
  // The bytes that show the server to be alive are another label's.
  Publication(cdn.Path())
      .Add("slow", slow, {"other"})
      .Add("big", big, {"all"})
      .Add("small", "small", {"all"})
      .Publish();
  ASSERT_TRUE(Update());
  Start(server.Address(), {.parallelTransfers = 2, .stallTimeout = 1s});

  // Started first to hold one of the two transfers. "big" stalls in the other while "small" waits,
  // and "small" must survive the failure of "big" because the server still sends.
  const auto other = content->DownloadDependencies("other");
  EXPECT_FALSE(Download());
  *bigHasFailed = true;
  EXPECT_TRUE(Await(other).Succeeded());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("\"big\"")));
}

TEST_F(ContentFaultTest, AnUpdateMakesRoomForItselfOnADiskThatTheCacheHasFilled) {
  const PrivateDisk disk(cache, 1 << 20);
  if (!disk) GTEST_SKIP() << "needs the right to mount";
  // The mount hides the cache that the fixture has set up, so a new run has to begin on the empty
  // disk.
  Start(server.Address());
  ASSERT_TRUE(Update() && Download());
  File filler(::creat((cache / "filler").c_str(), 0600), "filler");
  EXPECT_THAT([&] { filler.Write(Bytes(1 << 20)); }, Raises("No space"));

  // With nothing to drop, the old catalogue stays.
  Publication(cdn.Path()).Add("big", big).Add("small", "small").Publish();
  ExpectTheUpdateToFail("No space");

  // Without "big" the new catalogue releases 300'000 bytes, which must be freed before the
  // catalogue is stored, as the filler has taken the rest of the disk.
  catalog = Publication(cdn.Path()).Add("small", "small").Publish();
  EXPECT_TRUE(Update());
  EXPECT_THAT(Cached(), UnorderedElementsAre("filler", "catalog.hash", ObjectPath(catalog),
                                             ObjectPath("small")));
}

TEST_F(ContentFaultTest, AFullDiskFailsWhatDoesNotFit) {
  ASSERT_TRUE(Update());
  const FullDisk full(1000);
  ExpectOnlyBigToFail("cannot write");
  // Leading spaces leave the JSON valid but push the catalogue over the 1000 bytes that can be
  // written. The hash file must match the padded text, and substr(8) cuts the folder from the
  // object path to leave the bare hash.
  server.Override("catalog.hash", Send(ObjectPath(std::string(2000, ' ') + catalog).substr(8)));
  server.Override(ObjectPath(std::string(2000, ' ') + catalog),
                  Send(std::string(2000, ' ') + catalog));
  ExpectTheUpdateToFail("cannot write");
}

TEST_F(ContentFaultTest, HttpsNeedsATrustedCertificateAndNeverFallsBackToHttp) {
  const ScratchFolder tls;
  MakeCertificate(tls, "test");
  FileServer secure(cdn.Path(), tls.Path());
  Start(secure.Address());
  ExpectTheUpdateToFail("certificate");

  Start(secure.Address(), {.trustedCertificates = tls / "cert.pem"});
  ASSERT_TRUE(Update());
  WriteText(cdn / "plain", big);
  // The plain copy holds the right bytes, so nothing but the step down to http can fail this item.
  secure.Override(ObjectPath(big), RedirectTo(server.Address() + "/plain"));
  ExpectOnlyBigToFail("refused a redirect");

  // Nor after a first hop from http to https.
  Start(server.Address(), {.trustedCertificates = tls / "cert.pem"});
  // The secure server still redirects to the plain copy, so the chain runs from http to https and
  // back to http.
  server.Override(ObjectPath(big), RedirectTo(secure.Address() + "/" + ObjectPath(big)));
  ExpectOnlyBigToFail("refused a redirect");
  // A server waits for its clients to hang up, and `secure` is destroyed before the fixture's
  // `content`, so the client has to go first.
  content.reset();
}

TEST_F(ContentFaultTest, TrustedCertificatesReplaceTheSystemsRoots) {
  const ScratchFolder tls;
  const ScratchFolder own;
  MakeCertificate(tls, "system");
  MakeCertificate(own, "own");
  // The mount covers the system's certificates for this test only and leaves the real folder
  // untouched.
  const PrivateDisk roots("/etc/ssl/certs", 1 << 20);
  if (!roots) GTEST_SKIP() << "needs the right to mount";
  WriteText("/etc/ssl/certs/root.pem", ReadText(tls / "cert.pem"));
  // Provides both the hashed links and the single bundle file, the two forms in which TLS
  // libraries look for system roots.
  RunCommand("/etc/ssl/certs", "openssl rehash . && cp root.pem ca-certificates.crt");

  const FileServer secure(cdn.Path(), tls.Path());
  // The server's certificate is now a system root but is not in the given file, so it passes only
  // if the two sets are merged.
  Start(secure.Address(), {.trustedCertificates = own / "cert.pem"});
  ExpectTheUpdateToFail("certificate");
  Start(secure.Address());
  EXPECT_TRUE(Update());
  content.reset();
}

TEST_F(ContentFaultTest, ABadBaseAddressIsNamed) {
  for (const char* base :
       {"", "cdn.example", "http://", "http://a b", "ftp://127.0.0.1", "http://127.0.0.1/?"}) {
    // Start expects Initialize to succeed even with such an address; the complaint comes only with
    // the update.
    Start(base);
    ExpectTheUpdateToFail(fmt::format("the base address \"{}\" is not", base));
  }
}

TEST_F(ContentFaultTest, ABadCatalogueLeavesTheOldOneInUse) {
  const auto item = [](const char* changes) {
    nlohmann::json entry = {
        {"address", "a"}, {"labels", {"l"}}, {"size", 1}, {"sha256", std::string(64, 'a')}};
    // The patch replaces just the fields it names, so the rest of the entry stays valid and a row
    // tests one fault.
    entry.merge_patch(nlohmann::json::parse(changes));
    return entry.dump();
  };
  const auto items = [](const std::string& list) { return "{\"items\": [" + list + "]}"; };
  // The 100'000 nested lists are well formed and must get through the parser, to fail only for
  // want of "items". The huge size is 2^64 - 1, beyond a signed 64-bit integer. In the last row
  // two addresses share one hash but claim sizes 1 and 2.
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
  // The published hash belongs to an empty catalogue, so the old text served in its place is valid
  // but has the wrong hash.
  server.Override(path, Send(catalog));
  ExpectTheUpdateToFail("does not match its SHA-256");
  server.Override(path, Endless());
  ExpectTheUpdateToFail("longer than");
  server.Override("catalog.hash", Endless());
  ExpectTheUpdateToFail("longer than the 65 bytes");
  server.Override("catalog.hash", Send("../catalog.hash"));
  ExpectTheUpdateToFail("not 64 hex digits", server.Address());
  // After all these failures, the catalogue and the objects of the first update must still serve.
  EXPECT_EQ(Load("small"), "small");
}

}  // namespace
}  // namespace slipway::test
