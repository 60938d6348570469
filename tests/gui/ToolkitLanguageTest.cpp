/*
 * Checks that the texts Qt itself supplies appear in the user's language, taking the context menus
 * of the edit fields as the sample. The environment is set up before main(), so the first case
 * sees what a start in Czech gives. The other cases load a language through Application and build
 * a new menu after it, and the fixture puts the system's language back when a case ends.
 */
#include "platform/vcl/TApplication.h"
#include "tests/gui/WindowFixture.h"
#include "tests/support/NamedRow.h"

#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>

#include <cstdlib>
#include <memory>

namespace {

// The program starts as a Czech user starts it: the language from LANG alone. This runs before main(),
// so before the application object reads the system's locale.
const bool CzechUser = [] {
    // These three take precedence over LANG, so a value inherited from the shell would hide the
    // Czech setting.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
        unsetenv(name);
    }
    // The 1 overwrites an existing LANG. The flag records success and is asserted in the first
    // case, as nothing can be reported this early.
    return setenv("LANG", "cs_CZ.UTF-8", 1) == 0;
}();

// The texts of a context menu's actions, without their accelerator marks and shortcuts.
QStringList ActionTexts(QMenu* menu) {
    QStringList texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) {
            // Qt writes the shortcut behind a tab, so "&Undo\tCtrl+Z" becomes "Undo".
            texts << action->text().section(u'\t', 0, 0).remove(u'&');
        }
    }
    return texts;
}

class ToolkitLanguage : public WindowFixture {
protected:
    void TearDown() override {
        // The loaded texts belong to the application and not to the window, so a new window would
        // not bring the old language back.
        Application->LoadToolkitTexts(QLocale::system());
        WindowFixture::TearDown();
    }

    QStringList CodeFieldMenu() {
        // The caller owns the menu. It takes its texts when it is created, so it has to be built
        // after the language is loaded.
        const std::unique_ptr<QMenu> menu(
            static_cast<QLineEdit*>(WidgetOf(Form().EditCode))->createStandardContextMenu());
        return ActionTexts(menu.get());
    }
};

// In the order of Qt's menu, since the lists are compared entry by entry.
const QStringList Czech = {"Zpět", "Znovu", "Vyjmout", "Kopírovat", "Vložit", "Smazat", "Vybrat vše"};

TEST_F(ToolkitLanguage, TheEditBoxesMenusAreInTheUsersLanguageFromTheStart) {
    ASSERT_TRUE(CzechUser);
    ASSERT_EQ(QLocale::system().language(), QLocale::Czech);
    EXPECT_EQ(CodeFieldMenu(), Czech);
    const std::unique_ptr<QMenu> memoMenu(
        static_cast<QPlainTextEdit*>(WidgetOf(Form().MemoVstup))->createStandardContextMenu());
    EXPECT_EQ(ActionTexts(memoMenu.get()), Czech);
}

struct Language : NamedRow {
    const char* locale;
    QStringList texts;
};

class ToolkitLanguages : public ToolkitLanguage, public testing::WithParamInterface<Language> {};

TEST_P(ToolkitLanguages, EachLanguageGetsItsOwnTextsAndEnglishIsTheFallback) {
    Application->LoadToolkitTexts(QLocale(GetParam().locale));
    EXPECT_EQ(CodeFieldMenu(), GetParam().texts);
}

const QStringList English = {"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};

// The last row names a locale that Qt has no translation for and expects the English texts.
INSTANTIATE_TEST_SUITE_P(Locales, ToolkitLanguages,
                         testing::Values(Language{"Czech", "cs_CZ", Czech},
                                         Language{"German",
                                                  "de_DE",
                                                  {"Rückgängig", "Wiederherstellen", "Ausschneiden", "Kopieren",
                                                   "Einfügen", "Löschen", "Alles auswählen"}},
                                         Language{"English", "en_GB", English},
                                         Language{"NoQtTranslation", "sw_KE", English}),
                         RowName);

}  // namespace
