#include "app/ClientSetup.h"

#include "app/BuiltFeatures.h"
#include "mobile/attendee/MobileAttendee.h"
#include "mobile/infra/MobileAccessLayer.h"
#include "mobile/infra/ShellSettings.h"
#include "platform/mvc/ClientContext.h"
#include "platform/remoting/FlexClient.h"
#include "platform/runtime/ApplicationDescriptor.h"
#include "platform/runtime/DeviceProfile.h"
#include "platform/runtime/RunningDevice.h"
#include "platform/ui/ImageLoader.h"
#include "platform/ui/Scale.h"
#include "platform/ui/StageHost.h"

#include <QGuiApplication>
#include <QScreen>

#include <cstring>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace runtime = vx::platform::runtime;

namespace vx::app {

namespace {
// Densities of the design devices: both fall in the layouts' class, 320.
constexpr int TABLET_DPI = 264;
constexpr int PHONE_DPI = 326;
} // namespace

void forgetArguments(int& argc, const std::vector<char*>& arguments)
{
    for (char* argument : arguments)
        std::memset(argument, 0, std::strlen(argument));
    argc = 1;
}

void registerFeatures(platform::mvc::ClientContext& context)
{
    vx::mobile::DeviceFacts::setDeviceProfile(desktopDevice());
    registerBuiltFeatures(context);
    // No platform page brings a desktop client back after it ends: a
    // restart (a new language, the refresh entry) reloads the event here.
    context.get<vx::mobile::ShellSettings>().restartsInPlace = true;
}

runtime::DeviceProfile desktopDevice()
{
    runtime::DeviceProfile device = runtime::DeviceProfile::current();
    const bool phone = device.isPhone(runtime::ApplicationDescriptor::current().id);
    // The desktop's own screen says nothing of the device shown in the
    // window: it stands for a device of the layouts' density class, whose
    // screen is the design stage. A resolution or density given in the
    // environment still has the last word.
    const QSize stage = stageSize(phone);
    device.emulation = phone ? runtime::DeviceProfile::Emulation::Phone : runtime::DeviceProfile::Emulation::Tablet;
    device.screenResolutionX = stage.width();
    device.screenResolutionY = stage.height();
    device.screenDPI = phone ? PHONE_DPI : TABLET_DPI;
    device.pixelAspectRatio = 1;
    device.applyEmulation([](const char* name) { return qEnvironmentVariable(name); });
    return device;
}

QSize stageOf(const runtime::DeviceProfile& device, bool phone)
{
    const double stagePerPixel =
        platform::ui::Scaling::of(device, runtime::ApplicationDescriptor::current().id).stagePerScreenPixel();
    QSize stage = (QSizeF(device.screenResolutionX, device.screenResolutionY) * stagePerPixel).toSize();
    // A phone stands upright, a tablet lies on its side.
    if ((stage.width() > stage.height()) == phone)
        stage.transpose();
    return stage.isEmpty() ? stageSize(phone) : stage;
}

QSize stageSize(bool phone)
{
    // A tablet's locations are as wide as its stage, 2560 stage pixels (a
    // 1280 x 800 design at the scale factor); a phone's layouts are drawn for
    // a screen 640 stage pixels wide, as tall as a phone of the window's shape.
    return phone ? platform::ui::unscaled(QSize(640, 1136)) : platform::ui::scaled(QSize(1280, 800));
}

QSize windowSize(bool phone, const QScreen* screen)
{
    // Half the stage on a tablet draws it at its design size.
    QSize size = phone ? QSize(405, 720) : stageSize(false) / 2;
    if (screen) {
        const QSize free = screen->availableGeometry().size() * 0.9;
        size.scale(size.boundedTo(free), Qt::KeepAspectRatio);
    }
    return size;
}

std::unique_ptr<platform::ui::StageHost> showClient(mobile::MobileAttendee& attendee, const QScreen* screen)
{
    const bool phone = mobile::MobileAccessLayer::manager().isPhone();
    auto host = std::make_unique<platform::ui::StageHost>(&attendee, stageOf(runtime::RunningDevice::profile(), phone));
    // A phone's window turned on its side is a phone held sideways: its
    // screens lay out for the width they get.
    host->setTurnsWithWindow(phone);
    QWidget* window = host->window();
    window->setWindowTitle(QStringLiteral("vx-attendee"));
    window->resize(windowSize(phone, screen));
    window->show();
    return host;
}

void shutdown()
{
    platform::remoting::FlexClient::shutdown();
    platform::ui::ImageLoader::shutdownShared();
}

void keepHeapSmall()
{
#ifdef __GLIBC__
    // glibc raises its mmap threshold to the largest block freed and keeps
    // freed heap up to twice that before giving it back: after a decoded
    // picture of megabytes the heap would hold as much free for good. A
    // fixed threshold turns that off.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

} // namespace vx::app
