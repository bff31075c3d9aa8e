#pragma once

#include <QPointer>

#include <memory>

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

// The application's holder of one lifted text box: it shows the box over
// everything while the attendee types and gives it back afterwards.
class AlternateTextHandlerInterface {
public:
  virtual ~AlternateTextHandlerInterface() = default;
  // Lifts the box (a widget that is also a TransferableTextContainerI); none is ignored.
  virtual void addAltTextElement(TransferableTextContainerI *box) = 0;
  // Takes the lifted box down and returns it; none when nothing is lifted.
  virtual TransferableTextContainerI *removeAltTextElement() = 0;

  // The application's holder, once the application has made it; none before.
  static AlternateTextHandlerInterface *application();
  static void setApplication(AlternateTextHandlerInterface *handler);
};

// The holder over one application widget: the box is placed 20 design
// pixels from the top, centred, half the application's width wide and half
// its height less 140 pixels high, with its frame shown; on the next frame
// its text field takes the focus with the caret after the text.
class AlternateTextHost : public AlternateTextHandlerInterface {
public:
  static constexpr int TOP = 20;
  static constexpr int HEIGHT_LESS = 140;

  explicit AlternateTextHost(QWidget *application) : _application(application) {}
  ~AlternateTextHost() override;

  void addAltTextElement(TransferableTextContainerI *box) override;
  TransferableTextContainerI *removeAltTextElement() override;
  // The lifted box as a widget, or none.
  QWidget *lifted() const { return _box; }

private:
  QPointer<QWidget> _application;
  QPointer<QWidget> _box;
  TransferableTextContainerI *_container = nullptr;
  std::shared_ptr<int> _alive = std::make_shared<int>(0);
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
