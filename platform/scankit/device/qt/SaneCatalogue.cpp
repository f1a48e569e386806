#include "SaneCatalogue.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <map>

namespace scankit {
namespace {

constexpr qint64 kMaxCatalogueBytes = 8 * 1024 * 1024;
// sane-backends has about 1,200 texts.
constexpr qint64 kMaxEntries = 1 << 16;
constexpr quint32 kMagic = 0x950412de;

// Reads the 32-bit words of a .mo file in the byte order its magic shows.
class MoReader {
 public:
  explicit MoReader(const QByteArray& data) : data_(data) {
    swapped_ = data.size() >= 4 && Raw(0) != kMagic && qbswap(Raw(0)) == kMagic;
  }
  bool Valid() const { return data_.size() >= 20 && Word(0) == kMagic; }
  quint32 Word(qint64 at) const { return swapped_ ? qbswap(Raw(at)) : Raw(at); }
  // The bytes of the string the table entry at `at` points to, not copied;
  // null when it leaves the file.
  QByteArrayView String(qint64 at) const {
    if (at < 0 || at + 8 > data_.size()) return {};
    const qint64 length = Word(at), offset = Word(at + 4);
    if (offset + length >= data_.size()) return {};
    return QByteArrayView(data_.constData() + offset, length);
  }

 private:
  quint32 Raw(qint64 at) const { return qFromLittleEndian<quint32>(data_.constData() + at); }
  const QByteArray& data_;
  bool swapped_ = false;
};

}  // namespace

SaneCatalogue::SaneCatalogue(const QString& moFile) {
  QFile file(moFile);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxCatalogueBytes) return;
  const QByteArray data = file.read(kMaxCatalogueBytes);
  const MoReader mo(data);
  if (!mo.Valid()) return;
  const qint64 count = mo.Word(8), originals = mo.Word(12), translations = mo.Word(16);
  if (count > kMaxEntries) return;
  // The strings of a sound catalogue lie side by side, so together they never
  // hold more bytes than the file; entries of a crafted one may all point at
  // one long string and would copy it again for each.
  qint64 bytesLeft = data.size();
  for (qint64 i = 0; i < count; ++i) {
    const QByteArrayView original = mo.String(originals + 8 * i);
    const QByteArrayView translation = mo.String(translations + 8 * i);
    bytesLeft -= original.size() + translation.size();
    if (original.isNull() || translation.isNull() || bytesLeft < 0) {  // nothing of a broken table is trusted
      texts_.clear();
      return;
    }
    // Plural and context entries hold NULs or EOT; SANE's dialog texts are plain.
    if (!original.isEmpty() && !original.contains('\0') && !original.contains('\x04'))
      texts_.insert(original.toByteArray(), QString::fromUtf8(translation));
  }
}

QString SaneCatalogue::Translate(const std::string& text) const {
  const QString translated = texts_.value(QByteArray::fromStdString(text));
  return translated.isEmpty() ? QString::fromStdString(text) : translated;
}

const SaneCatalogue& InterfaceSaneCatalogue() {
  static std::map<QString, SaneCatalogue> loaded;
  // Only the catalogue of the interface's own language and variant: another
  // variant's fills its gaps from a third language, so SANE's English is better.
  //: The folder of this language and variant among the system's gettext catalogues, such as "de" or "pt_BR"; none of another variant.
  const QString code = QCoreApplication::translate("ScanKit", "en", "gettext language code");
  auto found = loaded.find(code);
  if (found == loaded.end())
    found = loaded.emplace(code, SaneCatalogue(QStringLiteral("/usr/share/locale/%1/LC_MESSAGES/sane-backends.mo")
                                                   .arg(code))).first;
  return found->second;
}

}  // namespace scankit
