// SANE's texts in the interface language from gettext catalogues: the
// system's own, and hand-made files that are damaged in the ways a reader
// must survive.
#include "qt/SaneCatalogue.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace scankit {
namespace {

// A .mo file of the given entries, little- or big-endian.
QByteArray MoFile(const std::vector<std::pair<QByteArray, QByteArray>>& entries, bool bigEndian) {
  QByteArray data;
  auto word = [&](quint32 value) {
    char bytes[4];
    bigEndian ? qToBigEndian(value, bytes) : qToLittleEndian(value, bytes);
    data.append(bytes, 4);
  };
  const quint32 count = quint32(entries.size());
  const quint32 originals = 28, translations = originals + 8 * count;
  quint32 strings = translations + 8 * count;
  word(0x950412de);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);
  word(0);
  QByteArray pool;
  for (int side = 0; side < 2; ++side)
    for (const auto& [original, translation] : entries) {
      const QByteArray& text = side == 0 ? original : translation;
      word(quint32(text.size()));
      word(strings + quint32(pool.size()));
      pool += text + '\0';
    }
  return data + pool;
}

// A crafted .mo file whose translations all point at one long string, so
// that each entry would copy the whole string again.
QByteArray SharedTranslationMoFile(int count, int stringBytes) {
  std::vector<std::pair<QByteArray, QByteArray>> entries{{"Gray", "x"}};
  for (int i = 1; i < count; ++i) entries.push_back({"Text " + QByteArray::number(i), "x"});
  QByteArray data = MoFile(entries, false);
  const quint32 shared = quint32(data.size()), translations = 28 + 8 * quint32(count);
  data += QByteArray(stringBytes, 'x') + '\0';
  for (int i = 0; i < count; ++i) {
    qToLittleEndian<quint32>(quint32(stringBytes), data.data() + translations + 8 * i);
    qToLittleEndian<quint32>(shared, data.data() + translations + 8 * i + 4);
  }
  return data;
}

// Many small entries, each one sound.
QByteArray ManyEntriesMoFile(int count) {
  std::vector<std::pair<QByteArray, QByteArray>> entries{{"Gray", "Graustufen"}};
  for (int i = 1; i < count; ++i) entries.push_back({QByteArray::number(i), "x"});
  return MoFile(entries, false);
}

QString Write(const QTemporaryDir& dir, const QByteArray& bytes) {
  static int files = 0;
  const QString path = dir.filePath(QString("catalogue%1.mo").arg(++files));
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
  return path;
}

TEST(SaneCatalogue, TheSystemsGermanCatalogueTranslatesOptionTitles) {
  const SaneCatalogue german("/usr/share/locale/de/LC_MESSAGES/sane-backends.mo");
  ASSERT_FALSE(german.IsEmpty());
  EXPECT_EQ(german.Translate("Scan mode"), QString("Scanmodus"));
  EXPECT_EQ(german.Translate("Scan resolution"), QString::fromUtf8("Scanauflösung"));
  EXPECT_EQ(german.Translate("No such option"), QString("No such option"));
}

TEST(SaneCatalogue, EitherByteOrderIsReadAndDamagedFilesGiveNoTranslations) {
  QTemporaryDir dir;
  const std::vector<std::pair<QByteArray, QByteArray>> entries{
      {"", "Content-Type: text/plain; charset=UTF-8\n"}, {"Gray", "Graustufen"}, {"Color", "Farbe"}};
  const QByteArray good = MoFile(entries, false);
  QByteArray pastTheEnd = good;
  qToLittleEndian<quint32>(quint32(good.size()), pastTheEnd.data() + 28 + 8 * 3 + 8 + 4);  // "Gray"'s translation
  QByteArray wrongMagic = good;
  wrongMagic[0] = 'x';
  struct Case {
    const char* name;
    QByteArray bytes;
    const char* gray;
  } cases[] = {
      {"little-endian", good, "Graustufen"},
      {"big-endian", MoFile(entries, true), "Graustufen"},
      {"offset past the end", pastTheEnd, "Gray"},
      {"wrong magic", wrongMagic, "Gray"},
      {"cut in the header", good.left(14), "Gray"},
      {"cut in the strings", good.left(good.size() - 8), "Gray"},
      {"too large", good + QByteArray(9 * 1024 * 1024, '\0'), "Gray"},
  };
  for (const Case& c : cases) {
    const SaneCatalogue catalogue(Write(dir, c.bytes));
    EXPECT_EQ(catalogue.Translate("Gray"), QString::fromUtf8(c.gray)) << c.name;
  }
  EXPECT_TRUE(SaneCatalogue(dir.filePath("missing.mo")).IsEmpty());
}

// Entries may overlap, so a small file can ask for gigabytes of copies; such
// a file, and one with more entries than any catalogue has, gives no
// translations at all.
TEST(SaneCatalogue, CraftedCataloguesBeyondTheBudgetGiveNoTranslations) {
  QTemporaryDir dir;
  struct Case {
    const char* name;
    QByteArray bytes;
    bool empty;
  } cases[] = {
      {"two entries on one short string, together within the file", SharedTranslationMoFile(2, 10), false},
      {"a thousand entries on one 64 KiB string", SharedTranslationMoFile(1000, 64 * 1024), true},
      {"65,536 entries", ManyEntriesMoFile(1 << 16), false},
      {"65,537 entries", ManyEntriesMoFile((1 << 16) + 1), true},
  };
  for (const Case& c : cases) {
    const SaneCatalogue catalogue(Write(dir, c.bytes));
    EXPECT_EQ(catalogue.IsEmpty(), c.empty) << c.name;
    EXPECT_EQ(catalogue.Translate("Gray") == "Gray", c.empty) << c.name;
  }
}

}  // namespace
}  // namespace scankit
