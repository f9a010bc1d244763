// The station's parts when their modules are nowhere to be found (the
// test program's folder holds none): the station still runs, and every
// request, network frame, registry call and history operation fails with
// the reason, as a real one that failed would. The e2e tests run the
// program with its modules.

#include <gtest/gtest.h>

#include <QObject>
#include <QTest>

#include <filesystem>
#include <optional>

#include "station/core/files_module.h"
#include "station/core/module_loader.h"
#include "station/core/online_module.h"
#include "uiss/module1.h"
#include "support/qt_application.h"
#include "support/temp_dir.h"

namespace cirrolink {
namespace {

TEST(OnlineModule, WithoutTheModuleEveryRequestAndFrameFailsSayingWhy) {
  ensureQCoreApplication();
  OnlineParts& parts = onlinePartsFromModule();

  const auto fetcher = parts.pageFetcher(1000, 1000);
  // Empty until the callback runs, which tells "no answer yet" apart from a failed answer.
  std::optional<FetchResult> fetched;
  fetcher->start("http://127.0.0.1:9/", true, [&](const FetchResult& result) { fetched = result; });
  // The failure must come later from the event loop, not from inside start(), so a caller can
  // finish its own set-up first.
  EXPECT_FALSE(fetched) << "answered before the event loop ran";
  // ASSERT, because the lines below dereference the result.
  ASSERT_TRUE(QTest::qWaitFor([&] { return fetched.has_value(); }, 5000));
  EXPECT_EQ(fetched->status, FetchResult::Status::Failed);
  EXPECT_NE(fetched->error.find("the network module cannot be loaded"), std::string::npos) << fetched->error;
  EXPECT_NE(fetched->error.find(kOnlineModule), std::string::npos) << fetched->error;

  // A cancelled request is never answered.
  bool answered = false;
  // The same fetcher is started again after its first answer, so one failure does not use it up.
  fetcher->start("http://127.0.0.1:9/", true, [&](const FetchResult&) { answered = true; });
  fetcher->cancel();
  // Runs the event loop for a while, so an answer that was still queued would show up.
  QTest::qWait(50);
  EXPECT_FALSE(answered);

  // Both links are children of owner, which deletes them when the test ends.
  QObject owner;
  FrameLink* kiss = parts.kissLink(HostPort{"127.0.0.1", "8001"}, 1000, &owner);
  FrameLink* aprsIs = parts.aprsIsLink(AprsIsSettings{}, &owner);
  EXPECT_EQ(kiss->name(), "KISS 127.0.0.1:8001");
  EXPECT_EQ(aprsIs->name(), "APRS-IS");
  for (FrameLink* link : {kiss, aprsIs}) {
    SCOPED_TRACE(link->name());
    EXPECT_EQ(link->parent(), &owner);
    std::optional<LinkResult> result;
    // Connected before send(), so an answer is caught however soon it comes.
    QObject::connect(link, &FrameLink::finished, [&](const LinkResult& r) { result = r; });
    link->send(OutgoingFrame{"N0CALL", "WIDE2-1", "_12171015c000s000g000t050", 7});
    ASSERT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 5000));
    EXPECT_FALSE(result->sent);
    // The number given to send(), 7, comes back with the failure, so the answer can be matched to
    // its frame.
    EXPECT_EQ(result->frame, 7u);
    EXPECT_NE(result->reason.find("the network module cannot be loaded"), std::string::npos) << result->reason;
  }
}

TEST(FilesModule, WithoutTheModuleTheRegistryAndTheHistorySayWhy) {
  ensureQCoreApplication();
  FileParts& parts = filePartsFromModule();

  RegistryStore& registry = parts.userRegistry();
  EXPECT_EQ(RegSetStringChecked(registry, kHkeyCurrentUser, "Software\\UISS", "Call", "N0CALL"),
            kErrorRegistryIoFailed);
  EXPECT_EQ(RegGetString(registry, kHkeyCurrentUser, "Software\\UISS", "Call"), std::nullopt);
  // The calls above give only an error code or an empty value; the reason in words has to be asked
  // of the store.
  EXPECT_NE(registry.failureDetail().find("the files module cannot be loaded"), std::string::npos)
      << registry.failureDetail();

  const auto history = parts.historyFile("/nonexistent/history.sqlite");
  // The history object is made and knows its path even without the module; the failure appears
  // only on open().
  EXPECT_EQ(history->file(), std::filesystem::path("/nonexistent/history.sqlite"));
  const auto failure = history->open(HistoryFile::Access::Write);
  ASSERT_TRUE(failure);
  EXPECT_NE(failure->what.find(kFilesModule), std::string::npos) << failure->what;
  EXPECT_FALSE(history->isOpen());
  EXPECT_TRUE(history->insert(HistoryRow{}).failure);
  // The result tests true when the scan failed, as that of open() does.
  EXPECT_TRUE(parts.eachHistoryRow("/nonexistent/history.sqlite", std::nullopt, [](const HistoryRow&) { return true; }));
}

TEST(ModuleLoader, AnotherProgramsLibraryUnderAModulesNameIsNamedAsSuch) {
  ensureQCoreApplication();
  testing::TempDir dir;
  // The SQLite library every station links, standing where the module goes.
  std::filesystem::copy_file("/usr/lib/x86_64-linux-gnu/libsqlite3.so.0", dir / "cirrolink-files.so");
  // The temporary folder is the only one passed, and the name goes without ".so", which the copied
  // file has.
  const ModuleEntry found = loadModuleEntry(QStringLiteral("cirrolink-files"), kFilesEntry,
                                            {QString::fromStdString(dir.path().string())});
  // The file is a real library but lacks the entry function, so the message must say that and not
  // that no module was found.
  EXPECT_EQ(found.function, nullptr);
  EXPECT_TRUE(found.problem.contains(QStringLiteral("is no Cirrolink module (it has no cirrolink_file_parts)")))
      << found.problem.toStdString();
}

}  // namespace
}  // namespace cirrolink
