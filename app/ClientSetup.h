#pragma once
// What main() does to put the client together, shared with the user walk,
// which starts the same client in-process.
#include <QSize>

#include <memory>
#include <vector>

class QScreen;

namespace vx::mobile {
class MobileAttendee;
}

namespace vx::platform::mvc {
class ClientContext;
}

namespace vx::platform::runtime {
struct DeviceProfile;
}

namespace vx::platform::ui {
class StageHost;
}

namespace vx::app {

// Has the C library hand large freed blocks back to the system as they go.
// Call first thing in main().
void keepHeapSmall();

// Blanks the text of the process's arguments once they are read, so that the
// launch link's ticket does not stay readable (/proc/PID/cmdline, ps), and
// leaves the application object the program's name alone. `arguments` are
// the strings main() was given after the program's name, taken before the
// application object reordered them; `argc` is the count it holds.
void forgetArguments(int& argc, const std::vector<char*>& arguments);

// Gives the access layer this device's profile and registers every feature
// the client is built with (registerBuiltFeatures) into the client's
// context, the one its facades point at; a restart reloads the event in
// the same process. Call once, after the application
// object exists and before the attendee starts.
void registerFeatures(platform::mvc::ClientContext& context);

// The device's stage, in the stage pixels the layouts are drawn for: a
// tablet's lies on its side, a phone's stands upright.
QSize stageSize(bool phone);

// The device the desktop client runs as: the kind the screen or VX_DEVICE
// chose, with the design stage as its screen at the layouts' density, unless
// VX_SCREEN or VX_DPI say otherwise.
platform::runtime::DeviceProfile desktopDevice();

// The stage of that device in stage pixels, upright on a phone.
QSize stageOf(const platform::runtime::DeviceProfile& device, bool phone);

// The desktop window's default size: the stage's shape, within the screen's
// free area.
QSize windowSize(bool phone, const QScreen* screen);

// Puts the attendee on the stage of a desktop window at the default size and
// shows it. The attendee must outlive the window, which lends it back when
// it goes.
std::unique_ptr<platform::ui::StageHost> showClient(mobile::MobileAttendee& attendee, const QScreen* screen);

// Stops what outlives the client's windows; call after the event loop ends,
// while the application object still exists.
void shutdown();

} // namespace vx::app
