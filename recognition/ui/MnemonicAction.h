#pragma once
// A tool-bar command whose button shows its caption with the accelerator
// letter underlined, as a dialog's buttons do. The key stays the action's
// own shortcut, so that it runs the command at once.
#include <QWidgetAction>

namespace recognition {

class MnemonicAction : public QWidgetAction {
    Q_OBJECT
public:
    using QWidgetAction::QWidgetAction;

protected:
    QWidget* createWidget(QWidget* parent) override;
};

}  // namespace recognition
