#include "platform/remoting/FlexClient.h"
#include "platform/ui/ImageLoader.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The network layer's HTTP threads stop while the application still exists.
    vx::platform::remoting::FlexClient::shutdown();
    vx::platform::ui::ImageLoader::shutdownShared();
    return result;
}
