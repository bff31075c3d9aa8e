#pragma once

#include "common/infra/view/popup/BaseMediator.h"
#include "common/infra/view/popup/CommonInfraMediatorNames.h"
#include "common/infra/view/style/AttendeePalette.h"
#include "common/whiteBoard/model/DrawEvent.h"

#include <map>
#include <memory>

namespace vx::platform::mvc {
template <typename Owner>
class NotificationTable;
}

namespace vx::common::whiteBoard {

class BaseDrawStrategy;
class BoardPointerEvent;
class WhiteBoardView;

// Drives the board: the tool in use with its colour and size, the white
// screen, undo and clear, for the user's own actions and for the actions the
// webcast delivers. A received drawing is drawn with its own tool, which is
// then put back. One tool per drawing type, made on first use.
class WhiteBoardViewMediator : public infra::BaseMediator {
    VX_QUALIFIED_CLASS(vx::infra::CommonInfraMediatorNames::Qualified::WHITE_BOARD_MEDIATOR)
public:
    static inline const QString NAME = QString::fromLatin1(QUALIFIED_NAME);

    WhiteBoardViewMediator(infra::EntityPK pk, QWidget* view, QWidget* container = nullptr, bool isPopup = false);
    ~WhiteBoardViewMediator() override;

    static std::shared_ptr<WhiteBoardViewMediator> create(const infra::EntityPK& pk, QWidget* container = nullptr,
                                                          bool isPopup = false, const std::any& data = {});
    static std::shared_ptr<WhiteBoardViewMediator> createUsingComponent(const infra::EntityPK& pk, QWidget* view,
                                                                        QWidget* container = nullptr,
                                                                        bool isPopup = false,
                                                                        const std::any& data = {});

    WhiteBoardView* whiteBoardView() const;

    QStringList listNotificationInterests() const override;
    void execute(const platform::mvc::Notification& notification) override;

    // For a look from outside: the tool in use and the settings tools get.
    const QString& drawType() const { return _drawType; }
    BaseDrawStrategy* drawStrategy() const { return _drawStrategy; }
    double currentColor() const { return _currentColor; }
    double currentSize() const { return _currentSize; }
    // The tool of a type with a tool (made on first use); none for any other.
    BaseDrawStrategy* getStrategy(const QString& type);

protected:
    void init(platform::ui::Event* event = nullptr) override;
    void setupPrivileged() override;
    void setupUnprivileged() override;

    void handleWhiteBoardControlClicked(const QString& type, const WhiteBoardAction& action = {});
    void changeDrawType(const QString& type, bool publish = false);
    void setSlideMeasurements(double width, double height);
    // A white-screen change made by the user; nothing to do here.
    virtual void sendWhiteBoardAction(const QString& type);
    // The action of a CUE_POINT, with the reason it cannot be carried out.
    void handleCuePoint(const WhiteBoardAction& action);

    QString _drawType;
    BaseDrawStrategy* _drawStrategy = nullptr;
    QString _lastDrawType;
    double _currentColor = infra::attendeePalette().whiteBoardPen.rgb() & RGB_MASK;
    double _currentSize = 2;
    bool _isWhiteBoardEnabled = false;
    bool _isMouseDownInside = false;
    bool _isGotOut = false;

private:
    static const platform::mvc::NotificationTable<WhiteBoardViewMediator>& notifications();
    void drawReceived(const QString& type, const WhiteBoardFDTO& action);
    void setWhiteScreen(bool on, bool local);
    void attachPointerHandlers();
    void pointer(const BoardPointerEvent& event);

    std::map<QString, std::unique_ptr<BaseDrawStrategy>> _strategies;
};

} // namespace vx::common::whiteBoard
