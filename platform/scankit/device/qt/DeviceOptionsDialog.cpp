/*
 * Builds a form from the options that ListDeviceOptions returns and writes the edited ones back.
 * The constructor walks the list once; for each option MakeField picks a widget and adds to
 * fields_ a function that reads it as text. accept later runs these readers and sends what differs
 * to SetDeviceOption. Each entry of fields_ keeps the option as it was when the dialog was built,
 * and a change is judged against that copy.
 */
#include "DeviceOptionsDialog.h"

#include "SaneCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace scankit {
namespace {

// Scales the step by growing powers of ten until it is whole within 1e-9: 0.25 gives 2.5, then 25,
// so 2 decimals. A step such as 1/3 never gets there and stops at 6; no step gives 3.
int DecimalsFor(double step) {
  if (step <= 0) return 3;
  int decimals = 0;
  while (decimals < 6 && std::abs(step * std::pow(10, decimals) - std::round(step * std::pow(10, decimals))) > 1e-9)
    ++decimals;
  return decimals;
}

}  // namespace

DeviceOptionsDialog::DeviceOptionsDialog(const QString& title, QWidget* parent) : QDialog(parent) {
  setObjectName("DeviceOptionsDialog");
  setWindowTitle(title);
  auto* content = new QWidget;
  auto* groups = new QVBoxLayout(content);
  QFormLayout* form = nullptr;
  const SaneCatalogue& sane = InterfaceSaneCatalogue();
  std::string group = "\n";  // no group yet
  for (const DeviceOption& option : ListDeviceOptions()) {
    // Compared with the previous option only, so a group whose options are not side by side in the
    // list gets a second box.
    if (!form || option.group != group) {
      group = option.group;
      auto* box = new QGroupBox(sane.Translate(group));
      form = new QFormLayout(box);
      groups->addWidget(box);
    }
    QWidget* field = MakeField(option, sane);
    field->setObjectName(QString::fromStdString(option.name));
    field->setToolTip(sane.Translate(option.description));
    // An option that cannot be set is still shown, greyed, and accept skips it.
    field->setEnabled(option.settable);
    form->addRow(sane.Translate(option.title), field);
  }
  groups->addStretch();
  auto* scroll = new QScrollArea;
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll);
  layout->addWidget(buttons);
  // Wide enough for the longest title and value of the interface language, within the screen.
  const QMargins margins = layout->contentsMargins();
  const int wanted = content->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width() +
                     2 * scroll->frameWidth() + margins.left() + margins.right();
  const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  // On a screen 1280 wide this is 1152. The minimum of 460 below wins even over a smaller room.
  const int room = screen ? screen->availableGeometry().width() * 9 / 10 : wanted;
  resize(std::max(460, std::min(wanted, room)), 520);
}

// The order of the tests decides: a number with a list of choices becomes a combo box, not a spin
// box. The readers hold bare widget pointers, so they may run only while the dialog and its fields
// exist.
QWidget* DeviceOptionsDialog::MakeField(const DeviceOption& option, const SaneCatalogue& sane) {
  const QString value = QString::fromStdString(option.value);
  if (option.kind == DeviceOption::Kind::Bool) {
    auto* box = new QCheckBox;
    box->setChecked(value != "0");
    fields_.push_back({option, [box] { return box->isChecked() ? QString("1") : QString("0"); }});
    return box;
  }
  if (!option.choices.empty()) {
    auto* combo = new QComboBox;
    // Shown in the interface language; the device gets its own word back.
    for (const auto& choice : option.choices) combo->addItem(sane.Translate(choice), QString::fromStdString(choice));
    combo->setCurrentIndex(combo->findData(value));
    fields_.push_back({option, [combo] { return combo->currentData().toString(); }});
    return combo;
  }
  if (option.hasRange) {
    auto* spin = new QDoubleSpinBox;
    // Set before range and value, which the spin box rounds to its current decimals.
    spin->setDecimals(DecimalsFor(option.step));
    spin->setRange(option.min, option.max);
    if (option.step > 0) spin->setSingleStep(option.step);
    spin->setValue(value.toDouble());
    fields_.push_back({option, [spin] { return QString::number(spin->value(), 'g', 10); }});
    return spin;
  }
  auto* edit = new QLineEdit(value);
  if (option.kind == DeviceOption::Kind::Number) edit->setValidator(new QDoubleValidator(edit));
  fields_.push_back({option, [edit] { return edit->text(); }});
  return edit;
}

void DeviceOptionsDialog::accept() {
  for (const Field& field : fields_) {
    if (!field.option.settable) continue;
    const std::string value = field.value().toStdString();
    if (value != field.option.value) SetDeviceOption(field.option.name, value);
  }
  QDialog::accept();
}

}  // namespace scankit
