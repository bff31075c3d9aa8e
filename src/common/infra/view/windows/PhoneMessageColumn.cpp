#include "common/infra/view/windows/PhoneMessageColumn.h"

#include "common/infra/view/windows/WindowsStyle.h"
#include "platform/ui/Layout.h"

#include <QWidget>

namespace vx::infra {

using platform::ui::Stack;

PhoneMessageColumn layOutPhoneMessage(QWidget* window, QWidget* picture, QWidget* text, const PhoneMessageStyle& st,
                                      bool phone)
{
    PhoneMessageColumn column;
    column.phoneUI = new QWidget(window);
    column.phoneUI->setObjectName(QStringLiteral("phoneUI"));
    column.contentGroup = new QWidget(column.phoneUI);
    column.contentGroup->setObjectName(QStringLiteral("contentGroup"));
    Stack::column(column.phoneUI).add(column.contentGroup);
    if (phone) {
        window->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        Stack::row(window).add(column.phoneUI);
        Stack::column(column.contentGroup, {.align = Qt::AlignHCenter | Qt::AlignTop})
            .gap(st.top)
            .centred(picture)
            .centred(text)
            .gap(st.bottom);
        text->setAttribute(Qt::WA_TransparentForMouseEvents); // not selectable
    }
    return column;
}

int phoneMessageWidth(const PhoneMessageStyle& st, int windowWidth)
{
    return qMax(1, qMin(st.maxWidth, int(windowWidth * st.widthShare)));
}

} // namespace vx::infra
