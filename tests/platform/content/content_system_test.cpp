/*
 * Follows the content system through its normal life against a working server: checking for a
 * catalogue, downloading by label, loading by address, and starting again on an existing cache.
 * Start makes a new run over the same files, so tests use it to show what survives a restart, and
 * the server's request list shows what was really fetched. Objects are stored under a path made
 * from their bytes, which is why equal content is shared and a changed item gets a new file.
 * Update has to come before the first download or load, as names are looked up in the catalogue.
 */
#include "platform/content/content_test.h"

namespace slipway::test {
namespace {

TEST_F(ContentTest, AFullCacheNeedsOnlyTheHashAndWorksOffline) {
  ASSERT_TRUE(Update());
  // The 300'000 bytes of "big" and the 5 of "small".
  EXPECT_EQ(SizeOf(), 300'005);
  EXPECT_TRUE(Download());

  // The added slash must not spoil the addresses built from the base, as the request list below
  // shows.
  Start(server.Address() + "/");
  // An unchanged hash gives a successful check with an empty list, so the catalogue itself is not
  // requested.
  EXPECT_THAT(Await(content->CheckForCatalogUpdates()).Result(), testing::Optional(IsEmpty()));
  EXPECT_EQ(SizeOf(), 0);
  EXPECT_TRUE(content->DownloadDependencies("all").Succeeded());
  EXPECT_EQ(Load("small"), "small");
  EXPECT_THAT(server.TakeRequests(), ElementsAre("catalog.hash"));

  // Nothing is expected to listen on port 1, so whatever loads from here on comes from the cache.
  Start("http://127.0.0.1:1");
  EXPECT_FALSE(Update());
  EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("Cannot check for a new catalogue")));
  EXPECT_TRUE(Load("big") == big);
}

TEST_F(ContentTest, AnUpdateKeepsWhatIsUnchangedAndDropsTheRest) {
  ASSERT_TRUE(Update() && Download());
  // "moved" has the bytes of the old "big" and needs no request, whereas "small" keeps its address
  // but has new bytes. The old text and the old catalogue must leave the cache.
  catalog =
      Publication(cdn.Path()).Add("moved", big, {"all"}).Add("small", "new", {"all"}).Publish();
  server.TakeRequests();

  ASSERT_TRUE(Update() && Download());
  EXPECT_THAT(server.TakeRequests(),
              ElementsAre("catalog.hash", ObjectPath(catalog), ObjectPath("new")));
  EXPECT_THAT(Cached(), UnorderedElementsAre("catalog.hash", ObjectPath(catalog), ObjectPath(big),
                                             ObjectPath("new")));
}

TEST_F(ContentTest, EqualBytesAreFetchedOnceAndConnectionsReused) {
  // Addresses i and i + 1 share a text for even i, so 200 items make 100 texts of 3 bytes, 300 in
  // all. Address "199" gets 100 + 199 / 2 = 199.
  Publication publication(cdn.Path());
  for (int i = 0; i < 200; ++i)
    publication.Add(std::to_string(i), std::to_string(100 + i / 2), {"a", "b"});
  publication.Add("empty", "", {"a"}).Publish();
  ASSERT_TRUE(Update());
  EXPECT_EQ(SizeOf("a"), 300);
  server.TakeRequests();

  const auto first = content->DownloadDependencies("a");
  const auto second = content->DownloadDependencies("b");
  // This load and the two downloads want the same objects at once and must share their transfers.
  EXPECT_EQ(Load("199"), "199");
  EXPECT_TRUE(Await(first).Succeeded() && Await(second).Succeeded());
  EXPECT_EQ(first.DownloadedBytes(), 300);
  // One request for each of the 100 texts and one for the empty object.
  EXPECT_EQ(server.TakeRequests().size(), 101);
  EXPECT_LE(server.ConnectionCount(), 8);
  EXPECT_EQ(Load("empty"), "");
}

TEST_F(ContentTest, TransfersNeedNoFramesButEndOnOne) {
  ASSERT_TRUE(Update());
  server.Override(ObjectPath(big), server.Stall(big));
  // Half of "big" and all of "small" make 150'005 bytes. The loop that waits for them runs no
  // frame, so the transfers have to advance by themselves.
  const auto download = content->DownloadDependencies("all");
  while (download.DownloadedBytes() < 150'005) std::this_thread::yield();
  EXPECT_NEAR(download.PercentComplete(), 0.5, 0.001);

  server.Resume();
  while (SizeOf() > 0) std::this_thread::yield();
  // Everything is in the cache by now, but a handle is completed only in a frame, and Await runs
  // the next one.
  EXPECT_FALSE(download.IsDone());
  EXPECT_EQ(Await(download).DownloadedBytes(), 300'005);

  download.Release();
  EXPECT_THAT([&] { download.IsDone(); }, Raises("released"));
}

TEST_F(ContentTest, ACachedItemLoadsWhileEveryTransferIsBusy) {
  // One transfer slot and a 24-hour limit mean that the stalled item holds the slot for good; a
  // load that queued behind it would never return.
  Start(server.Address(), {.parallelTransfers = 1, .stallTimeout = 24h});
  ASSERT_TRUE(Update());
  Load("small");
  server.Override(ObjectPath(big), server.Stall(big));
  content->DownloadDependencies("all");
  EXPECT_EQ(Load("small"), "small");
}

TEST_F(ContentTest, ShuttingDownBreaksOffATransferAndTheNextRunFetchesOnlyThat) {
  Start(server.Address(), {.stallTimeout = 24h});
  ASSERT_TRUE(Update());
  server.Override(ObjectPath(big), server.Stall(big));
  content->DownloadDependencies("all");  // dropping the handle cancels nothing
  // Waits until only "big" is missing, so that the shutdown surely meets a transfer under way.
  RunUntil([&] { return SizeOf() == 300'000; });

  // Imitates what a killed run can leave behind: two unfinished files, and a complete object that
  // the catalogue doesn't name. The next start has to clear all three.
  WriteText(cache / (ObjectPath(big) + ".partial-killed"), "half");
  WriteText(cache / "catalog.hash.partial-killed", "half");
  WriteText(cache / ObjectPath("not dropped before a kill"), "not dropped before a kill");
  // Must break the transfer off; waiting for it would take up to the 24-hour stall limit.
  content.reset();
  RunFrames();
  log.Take();

  server.Override(ObjectPath(big), {});
  Start(server.Address());
  EXPECT_THAT(Cached(),
              UnorderedElementsAre("catalog.hash", ObjectPath(catalog), ObjectPath("small")));
  EXPECT_TRUE(Download());
  EXPECT_THAT(server.TakeRequests(), Not(Contains(ObjectPath("small"))));
}

TEST_F(ContentTest, ABadCachedCopyIsFetchedAnew) {
  ASSERT_TRUE(Update() && Download());
  // "smell" is as long as "small", so only its hash gives it away; the short copy of "big" shows
  // by its length, which is why the size query below counts 300'000 bytes.
  WriteText(cache / ObjectPath("small"), "smell");
  WriteText(cache / ObjectPath(big), "cut short");

  Start(server.Address());
  EXPECT_EQ(SizeOf(), 300'000);  // a size query reads no object
  EXPECT_EQ(Load("small"), "small");
  EXPECT_TRUE(Load("big") == big);
  std::filesystem::remove(cache / ObjectPath("small"));
  EXPECT_EQ(Load("small"), "small");
  // One repair for each of the two bad copies, and one fetch after "small" was removed.
  EXPECT_EQ(server.TakeRequests().size(), 3);
}

TEST_F(ContentTest, LoadsThatMeetTheSameBadCopyRepairItOnce) {
  ASSERT_TRUE(Update() && Download());
  // Which load finds the bad copy first depends on timing, so the race is run many times. A load
  // that discarded the copy just repaired by another would cause a second request.
  for (int round = 0; round < 50; ++round) {
    WriteText(cache / ObjectPath(big), std::string(big.size(), 'x'));
    server.TakeRequests();
    std::vector<ContentHandle<TextAsset>> loads;
    for (int i = 0; i < 8; ++i) loads.push_back(content->LoadTextAsset("big"));
    for (const auto& load : loads) ASSERT_TRUE(Await(load).Succeeded());
    ASSERT_EQ(server.TakeRequests().size(), 1);
  }
}

TEST_F(ContentTest, ACopyThatCannotBeReadForAMomentIsKept) {
  ASSERT_TRUE(Update() && Download());
  Start("http://127.0.0.1:1");
  // A link that leads nowhere for a while.
  const auto copy = cache / ObjectPath("small");
  rename(copy, data / "away");
  // The link's target doesn't exist yet, so reading fails without proving the copy bad, and with
  // no server there is nothing to replace it.
  create_symlink(data / "back", copy);
  EXPECT_EQ(Load("small"), "(failed)");
  log.Take();

  // Gives the link its target. The load works only if the failed attempt left the link in place.
  rename(data / "away", data / "back");
  EXPECT_EQ(Load("small"), "small");
}

TEST_F(ContentTest, ADamagedCachedCatalogueCountsAsNone) {
  for (const std::string& file : {std::string("catalog.hash"), ObjectPath(catalog)}) {
    ASSERT_TRUE(Update());
    // As a hash file this text is no hash; as a catalogue it is valid JSON but doesn't match the
    // stored hash. Believed, it would give "no such address" in place of "no catalogue".
    WriteText(cache / file, R"({"items": []})");
    Start(server.Address());
    EXPECT_EQ(Load("small"), "(failed)");
    EXPECT_THAT(log.TakeProblems(), ElementsAre(HasSubstr("no catalogue")));
  }
  ASSERT_TRUE(Update());
  EXPECT_EQ(Load("small"), "small");
}

TEST_F(ContentTest, UnknownNamesFail) {
  ASSERT_TRUE(Update());
  EXPECT_EQ(Load("../small"), "(failed)");
  // Labels are compared exactly, leading space included; -1 is how SizeOf shows a failed query.
  EXPECT_EQ(SizeOf(" all"), -1);
  EXPECT_FALSE(Download(""));
  EXPECT_THAT(log.TakeProblems(),
              ElementsAre(HasSubstr("\"../small\": the catalogue has no such address"),
                          HasSubstr("\" all\": the catalogue has no such label"),
                          HasSubstr("no such label")));
}

TEST_F(ContentTest, ASceneItemNamesARegisteredSceneAndGoesAheadOfDownloads) {
  Publication(cdn.Path())
      .Add("big", big, {"all"})
      .Add("small", "small", {"all"})
      .Add("Town", "BuildTown")
      .Add("Void", "BuildVoid")
      .Publish();
  SceneRegistry::Instance().Add("BuildTown", [] { SceneObject::Create("Well"); });
  Start(server.Address(), {.parallelTransfers = 1});
  ASSERT_TRUE(Update());
  const auto old = SceneObject::Create("old");

  // The item's text names a scene that was never registered, so the load fails and the current
  // scene must stay.
  EXPECT_FALSE(Await(content->LoadScene("Void", 100)).Succeeded());
  EXPECT_THAT(log.TakeProblems(),
              ElementsAre(AllOf(HasSubstr("\"Void\""), HasSubstr("BuildVoid"))));
  EXPECT_TRUE(old);

  server.Override(ObjectPath(big), server.Stall(big));
  const auto download = content->DownloadDependencies("all");
  // The single transfer is now surely busy with "big" while "small" waits, so the order of the
  // next requests is settled.
  RunUntil([&] { return download.DownloadedBytes() > 0; });
  server.TakeRequests();
  content->LoadScene("Town", 100);
  server.Resume();
  Await(download);
  // The scene was asked for last but is fetched before the waiting "small".
  EXPECT_THAT(server.TakeRequests(), ElementsAre(ObjectPath("BuildTown"), ObjectPath("small")));
  EXPECT_FALSE(old);
  EXPECT_EQ(World::Instance().SceneName(), "Town");
  EXPECT_EQ(World::Instance().Roots().at(0)->Name(), "Well");
}

TEST_F(ContentTest, ServesFromAFileAddressAndThroughRedirects) {
  Start("file://" + cdn.Path().string());
  ASSERT_TRUE(Update());
  EXPECT_TRUE(Load("big") == big);

  Start(server.Address());
  WriteText(cdn / "elsewhere", "small");
  // The redirect carries a body of its own, which must not be taken for the item or count towards
  // its 5 bytes.
  server.Override(ObjectPath("small"), [](httplib::Response& response) {
    response.set_redirect("/elsewhere");
    response.set_content("This page has moved.", "text/plain");
  });
  EXPECT_EQ(Load("small"), "small");
}

}  // namespace
}  // namespace slipway::test
