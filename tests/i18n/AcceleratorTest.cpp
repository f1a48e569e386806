// No two entries of one menu, tool bar or window (Qt's print dialog too)
// share an accelerator letter in any language, so Alt and a letter reach the
// one entry the user means.
#include "AppTestSupport.h"
#include "application/Forms.h"
#include "LanguageWindows.h"
#include "preview/UnitPreview.h"
#include "recognition/window/UnitRecognize.h"
#include "core/settings/Languages.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>
#include <QToolBar>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// GoogleTest finds this overload by argument-dependent lookup, so it has to stand in the global
// namespace beside QStringList, not in the unnamed one below. A failed comparison then prints one
// entry to a line.
inline void PrintTo(const QStringList& list, std::ostream* out)
{
    *out << list.join(QLatin1Char('\n')).toStdString();
}

namespace {

// Entries the user picks among with one keyboard: a menu, a tool bar, or the
// controls of one window.
struct Group {
    QString name;
    QStringList texts;
};

QStringList ActionTexts(const QWidget* holder)
{
    QStringList texts;
    for (const QAction* action : holder->actions())
        texts << action->text();
    return texts;
}

// A control's own text where it can carry an accelerator.
QString ControlText(const QWidget* widget)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    // A tab bar carries one accelerator per tab, so each title goes on its own line and Groups
    // splits them apart again.
    if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        QStringList texts;
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
        return texts.join(QLatin1Char('\n'));
    }
    return {};
}

// Sorts a window's texts into the sets that compete for a letter: the menu bar, each menu, each
// visible tool bar, and the remaining visible controls together. Menus come from their actions, so
// the widget loop passes over them.
QList<Group> Groups(QWidget* window)
{
    QList<Group> groups;
    for (const QMenuBar* bar : window->findChildren<QMenuBar*>())
        groups.append({bar->objectName(), ActionTexts(bar)});
    for (const QMenu* menu : window->findChildren<QMenu*>())
        groups.append({menu->objectName() + QLatin1Char(' ') + menu->title(), ActionTexts(menu)});
    Group controls{window->objectName(), {}};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so a window not on screen still gives its
        // controls, while those on a tab page not in front are left out.
        if (!widget->isVisibleTo(window) || qobject_cast<QMenu*>(widget))
            continue;
        if (auto* bar = qobject_cast<QToolBar*>(widget)) {
            Group tools{bar->objectName(), ActionTexts(bar)};
            for (const QLabel* label : bar->findChildren<QLabel*>())
                tools.texts << label->text();
            // A tool bar's direct children are kept out of the window's controls, as its actions
            // and labels already form this group.
            groups.append(tools);
        } else if (!qobject_cast<QToolBar*>(widget->parentWidget())) {
            controls.texts << ControlText(widget).split(QLatin1Char('\n'));
        }
    }
    groups.append(controls);
    return groups;
}

// Qt's own edit menu of text fields, as the program's fields show it.
QList<Group> TextFieldMenus()
{
    QLineEdit line;
    QTextEdit rich;
    QPlainTextEdit plain;
    QList<Group> groups;
    // The caller owns a standard context menu, hence the unique_ptr. The menus are made anew on
    // each call and so read in the language of that moment.
    for (const auto& [name, menu] : {std::pair{"line edit menu", std::unique_ptr<QMenu>(line.createStandardContextMenu())},
                                     std::pair{"text edit menu", std::unique_ptr<QMenu>(rich.createStandardContextMenu())},
                                     std::pair{"plain text menu", std::unique_ptr<QMenu>(plain.createStandardContextMenu())}})
        groups.append({QString::fromLatin1(name), ActionTexts(menu.get())});
    return groups;
}

// "group: first / second" for each two texts of a group with one accelerator.
QStringList Clashes(const QList<Group>& groups)
{
    QStringList clashes;
    for (const Group& group : groups) {
        // Fresh for each group: the same letter in two different menus is no clash.
        QHash<QString, QString> seen;
        for (const QString& text : group.texts) {
            // "&Cut" gives "alt+c"; a text without a mnemonic, or with only a doubled "&&", gives
            // an empty key and is skipped.
            const QString key = QKeySequence::mnemonic(text).toString(QKeySequence::PortableText).toLower();
            if (key.isEmpty())
                continue;
            if (seen.contains(key))
                clashes << QStringLiteral("%1: %2 / %3").arg(group.name, seen.value(key), text);
            // The later text replaces the earlier one, so three texts on one letter are reported
            // as first / second and second / third.
            seen.insert(key, text);
        }
    }
    return clashes;
}

TEST(AcceleratorChecks, SharedLettersAreFoundAndLiteralAmpersandsAreNone)
{
    const QList<Group> groups{{"menu", {"&Cut", "&Copy", "Select &All", "&All pages", "Black && White", "Save &&As"}},
                              {"other", {"&Cut"}}};
    EXPECT_EQ(Clashes(groups), (QStringList{"menu: &Cut / &Copy", "menu: Select &All / &All pages"}));
}

class AcceleratorTest : public ::testing::Test {
protected:
    OpenWindows windows;
};

TEST_F(AcceleratorTest, NoMenuToolBarOrWindowSharesAnAcceleratorInAnyLanguage)
{
    QList<QWidget*> all = windows.All();
    // All() does not return these two windows, so they are added here.
    all << frm_Recognize << frm_Preview;
    for (const QString& language : LanguageNames()) {
        SCOPED_TRACE(language.toStdString());
        SwitchLanguage(language);
        QList<Group> groups = TextFieldMenus();
        for (QWidget* window : all)
            groups << Groups(window);
        // The callback runs once for each tab, so every tab is checked as a group of its own
        // together with the controls around it.
        LookAtPrintDialog([&](QWidget* window) { groups << Groups(window); });
        EXPECT_EQ(Clashes(groups), QStringList());
    }
}

}  // namespace
