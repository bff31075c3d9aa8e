#pragma once

class QWidget;

namespace vx::attendee::webcast {

// A view holding a text box that the application can lift out of its panel
// while the attendee types (so that the keyboard does not cover it).
class TransferableTextContainerI {
public:
  virtual ~TransferableTextContainerI() = default;
  // The editable text widget.
  virtual QWidget *textField() = 0;
  // Shows or hides the box's frame while the box is lifted out.
  virtual void setContainerVisible(bool visible) = 0;
};

// The host page of a webcast that runs wrapped in another page.
class WebcastWrapperInterface {
public:
  virtual ~WebcastWrapperInterface() = default;
  virtual void hideBranding() = 0;
  virtual void showBranding() = 0;
  virtual void setStickyBottomSetter(bool sticky) = 0;
  virtual void hideVale() = 0;
};

} // namespace vx::attendee::webcast
