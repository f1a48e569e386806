#pragma once
// SANE's own texts (option titles, descriptions, choices, status messages) in
// the interface language, from the sane-backends gettext catalogue that the
// system ships for it.
#include <QByteArray>
#include <QHash>
#include <QString>

#include <string>

namespace scankit {

class SaneCatalogue {
 public:
  SaneCatalogue() = default;
  // Reads a gettext .mo file; a missing, oversized or malformed file gives
  // an empty catalogue, and so does one with more entries, or strings that
  // together hold more bytes, than a catalogue has.
  explicit SaneCatalogue(const QString& moFile);

  // The translation, or the text itself where the catalogue has none.
  QString Translate(const std::string& text) const;
  bool IsEmpty() const { return texts_.isEmpty(); }

 private:
  QHash<QByteArray, QString> texts_;
};

// The catalogue of the interface language; empty for English and for
// languages the system has no catalogue of.
const SaneCatalogue& InterfaceSaneCatalogue();

}  // namespace scankit
