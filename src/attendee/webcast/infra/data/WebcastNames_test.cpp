/*
 * Checks the webcast's name lists and the trim times kept by the media player payload. The name
 * tests walk the lists returned by all(), so a constant missing from its list goes unchecked here.
 */
#include "attendee/webcast/infra/data/KestrovaWebcastNotificationNames.h"
#include "attendee/webcast/infra/data/WebcastPayloads.h"

#include <gtest/gtest.h>

#include <QSet>

#include <limits>

namespace vx::attendee::webcast {
namespace {

TEST(WebcastNames, EveryNotificationCarriesItsClassSuffix) {
  for (const QString &name : KestrovaWebcastNotificationNames::all())
    EXPECT_TRUE(name.endsWith(
        u"_com.kestrova.webcast.bootstrap.KestrovaWebcastNotificationNames"))
        << name.toStdString();
  for (const QString &name : WebcastVideoNotificationNames::all())
    EXPECT_TRUE(name.endsWith(
        u"_com.kestrova.webcast.bootstrap.WebcastVidoeNotificationNames"))
        << name.toStdString();
  EXPECT_TRUE(KestrovaWebcastNotificationNames::WEBCAST_ACTIVITY_NOT_COMPLETED
                  .name()
                  .startsWith(u"webcats_"));
}

TEST(WebcastNames, NoTwoConstantsShareAValue) {
  // Mediator registry names join both notification lists, so a notification and a mediator with
  // the same text fail here too.
  const QStringList all = KestrovaWebcastNotificationNames::all() +
                          WebcastVideoNotificationNames::all() +
                          KestrovaWebcastMediatorNames::all();
  QSet<QString> seen;
  for (const QString &name : all) {
    EXPECT_FALSE(seen.contains(name)) << "shared: " << name.toStdString();
    seen.insert(name);
  }
}

TEST(MediaPlayerNotificationPayload, UnsetOrNegativeTrimTimesMeanNoTrimming) {
  struct Case {
    double start, end;
    double wantStart, wantEnd;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN plays the part of an unset time. A start of -5 becomes -2 and an end of -0.5 becomes -1,
  // while 0 stays 0, because zero is a real position. Exact comparison of doubles is enough, since
  // the constructor stores times without arithmetic.
  const Case cases[] = {
      {-5, nan, -2, -1},
      {nan, -0.5, -2, -1},
      {0, 0, 0, 0},
      {1500, 9000, 1500, 9000},
  };
  for (const Case &c : cases) {
    const MediaPlayerNotificationPayload payload(nullptr, c.start, c.end);
    EXPECT_EQ(payload.actualStartTime, c.wantStart);
    EXPECT_EQ(payload.actualEndTime, c.wantEnd);
  }
  const MediaPlayerNotificationPayload onlyPlayer;
  EXPECT_EQ(onlyPlayer.actualStartTime, TrimmingConstants::NO_START_TIME);
  EXPECT_EQ(onlyPlayer.actualEndTime, TrimmingConstants::NO_END_TIME);
  EXPECT_TRUE(onlyPlayer.fullPlayback);
}

} // namespace
} // namespace vx::attendee::webcast
