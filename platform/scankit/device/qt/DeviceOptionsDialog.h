#pragma once
#include "scankit/DeviceOptions.h"

#include <QDialog>

#include <functional>
#include <vector>

namespace scankit {

class SaneCatalogue;

// The device's own settings: one field per option of the open scanner, in
// the device's groups. OK sets every option the user changed.
class DeviceOptionsDialog final : public QDialog {
 public:
  DeviceOptionsDialog(const QString& title, QWidget* parent = nullptr);
  void accept() override;

 private:
  struct Field {
    DeviceOption option;
    std::function<QString()> value;
  };
  QWidget* MakeField(const DeviceOption& option, const SaneCatalogue& sane);

  std::vector<Field> fields_;
};

}  // namespace scankit
