#include "MnemonicAction.h"

#include <QStyleOptionToolButton>
#include <QToolBar>
#include <QToolButton>

namespace recognition {
namespace {

// A tool button draws its action's caption without the accelerator; this one
// draws it with. Its own text stays without, so it claims no key of its own.
class MnemonicToolButton : public QToolButton {
public:
    using QToolButton::QToolButton;

protected:
    void initStyleOption(QStyleOptionToolButton* option) const override
    {
        QToolButton::initStyleOption(option);
        if (const QAction* action = defaultAction())
            option->text = action->text();
    }
};

}  // namespace

// Made like the tool bar's own buttons; elsewhere the action shows as usual.
QWidget* MnemonicAction::createWidget(QWidget* parent)
{
    auto* bar = qobject_cast<QToolBar*>(parent);
    if (!bar)
        return nullptr;
    auto* button = new MnemonicToolButton(bar);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolButtonStyle(bar->toolButtonStyle());
    button->setIconSize(bar->iconSize());
    connect(bar, &QToolBar::toolButtonStyleChanged, button, &QToolButton::setToolButtonStyle);
    connect(bar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
    button->setDefaultAction(this);
    return button;
}

}  // namespace recognition
