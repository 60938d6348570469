/*
 * Checks the main window as WindowFixture leaves it after building and showing it: start values,
 * geometry, captions, control order, hints, fonts and the pixels of the bevels. Where a case can,
 * it reads a value from the TControl side and also from the Qt widget behind it, reached through
 * WidgetOf, so that the two cannot drift apart unnoticed. One table drives the layout cases, one
 * window per row. A case may resize or change its window without restoring it, but a tooltip
 * belongs to the whole application and has to be hidden by the case that raised it.
 */
#include "tests/gui/WindowFixture.h"

#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/TApplication.h"
#include "platform/vcl/Win1250.h"
#include "tests/support/NamedRow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolTip>

namespace {

// Tries the widget classes in turn, since Qt has no common property for a visible text.
// QAbstractButton covers push buttons and radio buttons alike. A widget of another class falls
// through to its window title, so a row that expects a caption from such a widget fails instead of
// being skipped.
QString ShownText(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget))
        return button->text();
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        return box->title();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        return edit->text();
    return widget->windowTitle();
}

// Keeps the order of the list, so comparing the names checks both which controls there are and how
// they are arranged.
std::vector<AnsiString> NamesOf(const std::vector<TControl*>& controls) {
    std::vector<AnsiString> names;
    for (const TControl* control : controls) {
        names.push_back(control->Name());
    }
    return names;
}

// The result has thirteen zeros because the code 0 is filled up to twelve digits and the check
// digit of a sum of 0 is 0 again.
TEST_F(WindowFixture, FirstDisplayShowsTheCheckCodeOfZeroWithTheFocusInTheCodeField) {
    EXPECT_EQ(Form().EditCodeX->Text(), "0000000000000");
    EXPECT_EQ(Form().EditCode->Text(), "0");
    EXPECT_EQ(Form().EditPocet->Text(), "1");
    EXPECT_EQ(FocusedControl(), Form().EditCode);
    EXPECT_EQ(static_cast<QLineEdit*>(WidgetOf(Form().EditCode))->selectedText(), "0") << "the first key replaces it";
    // The form keeps its own record of the active control beside Qt's focus widget, and both have
    // to name the code field.
    EXPECT_EQ(Form().ActiveControl(), Form().EditCode);
    EXPECT_TRUE(Form().ButtonExport->Enabled());
    EXPECT_TRUE(Form().RadioButtonEAN13->Checked());
    EXPECT_FALSE(Form().RadioButtonEAN8->Checked());
    EXPECT_FALSE(Form().RadioButtonCode39->Checked());
    EXPECT_EQ(Form().SelectedSymbology(), syEAN13);
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(WidgetOf(Form().MemoVstup))->toPlainText().isEmpty());
    EXPECT_TRUE(static_cast<QPlainTextEdit*>(WidgetOf(Form().MemoVystup))->toPlainText().isEmpty());
    EXPECT_EQ(CountValid, 1);
    EXPECT_EQ(CodeValid, 1);
    EXPECT_EQ(Application->MainForm(), &Form());
}

TEST_F(WindowFixture, TheWindowHasAFixedClientAreaCentredOnTheDesktop) {
    QWidget* window = WidgetOf(&Form());
    EXPECT_EQ(window->windowTitle(), "Kalvix");
    EXPECT_EQ(window->size(), QSize(544, 540));
    // Qt clamps a resize to the minimum and maximum size. As both are 544 by 540, the request for
    // 800 by 700 has no effect.
    window->resize(800, 700);
    EXPECT_EQ(window->size(), QSize(544, 540));
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The available geometry leaves out panels and task bars and need not start at 0,0, hence the
    // added top left corner. With 1920 by 1080 available from 0,0 the window stands at (1920 -
    // 544) / 2 = 688 and (1080 - 540) / 2 = 270.
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(window->pos(), desktop.topLeft() + QPoint((desktop.width() - 544) / 2, (desktop.height() - 540) / 2));
    EXPECT_EQ(window->palette().color(QPalette::Window), ToQColor(clBtnFace));
    EXPECT_EQ(window->font().family(), MapFontFace("MS Sans Serif"));
    // pixelSize() gives -1 for a font set in points, so this also proves that the size was set in
    // pixels and does not vary with the screen's resolution.
    EXPECT_EQ(window->font().pixelSize(), 11);
}

// One control's expected place. The inherited name is the component's name on the form and also
// the widget's object name. The position counts from the parent, not from the window.
struct Placement : NamedRow {
    const char* parent;
    int left, top, width, height;  // width and height -1: a label that sizes itself
    const char* caption;           // UTF-8; null when the control shows no caption
};

class WindowLayout : public WindowFixture, public testing::WithParamInterface<Placement> {};

// Finds the control by name and then compares parent, position, size, object name and caption with
// the row.
TEST_P(WindowLayout, PlacesTheControlAndShowsItsCaption) {
    const Placement& row = GetParam();
    // The cast gives null for an unknown name as well as for a component that is no control. Both
    // assertions end the case before anything is read through a null pointer.
    auto* control = dynamic_cast<TControl*>(Form().FindComponent(row.name));
    ASSERT_NE(control, nullptr);
    ASSERT_NE(control->Parent(), nullptr);
    EXPECT_EQ(control->Parent()->Name(), row.parent);
    // geometry() is relative to the parent widget. Label7 at 8,144 in the group box at 208,8
    // therefore stands at 216,152 in the window.
    const QRect geometry = WidgetOf(control)->geometry();
    EXPECT_EQ(geometry.topLeft(), QPoint(row.left, row.top));
    // The width of a label that sizes itself depends on the font's glyphs, so only an upper bound
    // is checked. right() is the last column inside the rectangle, and 321 is where the bevels of
    // the group box end, 8 + 313.
    if (row.width >= 0) {
        EXPECT_EQ(geometry.size(), QSize(row.width, row.height));
    } else {
        EXPECT_EQ(geometry.height(), 13) << "a label of the window's font is 13 pixels high";
        // The about block ends left of the group box; a group box label inside its frame.
        EXPECT_LT(geometry.right(), std::string(row.parent) == "FormBase" ? 208 : 321);
    }
    EXPECT_EQ(WidgetOf(control)->objectName(), row.name);
    // The control holds its caption as an AnsiString and the widget as Unicode, so the UTF-8 text
    // of the row is converted once for each. Accelerator marks stay in both, as in "&Konec".
    if (row.caption != nullptr) {
        EXPECT_EQ(control->Caption(), Ansi(row.caption));
        EXPECT_EQ(ShownText(WidgetOf(control)), QString::fromUtf8(row.caption));
    }
}

// The rows cover the same controls as the two name lists in the next case, so a control added to
// the window needs an entry in both places.
INSTANTIATE_TEST_SUITE_P(
    Controls, WindowLayout,
    testing::Values(Placement{"ButtonKonec", "FormBase", 460, 512, 75, 21, "&Konec"},
                    Placement{"GroupBox", "FormBase", 208, 8, 329, 497, "Číslo čárového kódu"},
                    Placement{"Label7", "GroupBox", 8, 144, -1, -1, "Počet pro export od zadaného čísla"},
                    Placement{"Bevel1", "GroupBox", 8, 192, 313, 9, nullptr},
                    Placement{"Bevel2", "GroupBox", 8, 240, 313, 9, nullptr},
                    Placement{"Label12", "GroupBox", 8, 248, -1, -1, "Vstupní seznam"},
                    Placement{"Label13", "GroupBox", 168, 248, -1, -1, "Výstupní seznam"},
                    Placement{"EditCode", "GroupBox", 8, 24, 281, 28, nullptr},
                    Placement{"UpDownCode", "GroupBox", 288, 23, 17, 30, nullptr},
                    Placement{"RadioButtonEAN13", "GroupBox", 8, 88, 65, 17, "&EAN13"},
                    Placement{"RadioButtonEAN8", "GroupBox", 8, 104, 57, 17, "E&AN8"},
                    Placement{"EditCodeX", "GroupBox", 11, 58, 294, 28, nullptr},
                    Placement{"EditPocet", "GroupBox", 8, 160, 73, 21, nullptr},
                    Placement{"ButtonExport", "GroupBox", 80, 160, 241, 21, "&Export do souboru --->"},
                    Placement{"ButtonImpExp", "GroupBox", 8, 208, 313, 21, "&Import a export seznamu souboru --->"},
                    Placement{"RadioButtonCode39", "GroupBox", 8, 120, 113, 17, "&Code39 s MOD43"},
                    Placement{"MemoVstup", "GroupBox", 8, 264, 153, 225, nullptr},
                    Placement{"MemoVystup", "GroupBox", 168, 264, 153, 225, nullptr},
                    Placement{"Image1", "FormBase", 6, 8, 33, 33, nullptr},
                    Placement{"Label10", "FormBase", 48, 10, -1, -1, "Kalvix verze 0.9.3"},
                    Placement{"Label9", "FormBase", 48, 26, -1, -1, "Výpočet kontrolního čísla EAN"},
                    Placement{"Label11", "FormBase", 48, 44, -1, -1, "© 2004–2005 Čárka software"},
                    Placement{"Label8", "FormBase", 48, 58, -1, -1, "Freeware"},
                    Placement{"Label2", "FormBase", 48, 88, -1, -1, "Čárka software s.r.o."},
                    Placement{"Label3", "FormBase", 48, 104, -1, -1, "Vzorová 123"},
                    Placement{"Label4", "FormBase", 48, 120, -1, -1, "123 45 Příkladov"},
                    Placement{"Label1", "FormBase", 48, 136, -1, -1, "tel.: +420 555 000 111"},
                    Placement{"Label5", "FormBase", 48, 152, -1, -1, "fax: +420 555 000 112"},
                    Placement{"Label6", "FormBase", 48, 168, -1, -1, "info@kalvix.example"},
                    Placement{"LabelQenz", "FormBase", 48, 184, -1, -1, "www.kalvix.example"}),
    RowName);

// The stored order and the tab order are independent: EditCodeX is tenth among the group box's
// controls but has tab order 2.
TEST_F(WindowFixture, ControlsStandInTheirStoredOrderWithTheirTabOrder) {
    EXPECT_EQ(NamesOf(Form().Controls()),
              (std::vector<AnsiString>{"Label2", "Label3", "Label4", "Label1", "Label5", "Label6", "LabelQenz",
                                       "Image1", "Label8", "Label9", "Label10", "Label11", "ButtonKonec", "GroupBox"}));
    EXPECT_EQ(NamesOf(Form().GroupBox->Controls()),
              (std::vector<AnsiString>{"Label7", "Bevel1", "Bevel2", "Label12", "Label13", "EditCode", "UpDownCode",
                                       "RadioButtonEAN13", "RadioButtonEAN8", "EditCodeX", "EditPocet", "ButtonExport",
                                       "ButtonImpExp", "RadioButtonCode39", "MemoVstup", "MemoVystup"}));
    // Tab orders count from 0 within each parent, which is why GroupBox and EditCode both have 0.
    // The arrow keys follow these numbers too, so changing one also changes the cases on arrow
    // keys in the symbology tests.
    const std::pair<TWinControl*, int> orders[] = {
        {Form().GroupBox, 0},     {Form().ButtonKonec, 1},      {Form().EditCode, 0},          {Form().UpDownCode, 1},
        {Form().EditCodeX, 2},    {Form().RadioButtonEAN13, 3}, {Form().RadioButtonEAN8, 4},   {Form().EditPocet, 5},
        {Form().ButtonExport, 6}, {Form().ButtonImpExp, 7},     {Form().RadioButtonCode39, 8}, {Form().MemoVstup, 9},
        {Form().MemoVystup, 10},
    };
    for (const auto& [control, order] : orders) {
        EXPECT_EQ(control->TabOrder(), order) << control->Name();
    }
}

TEST_F(WindowFixture, OnlyTheTwoFileButtonsShowAHint) {
    const AnsiString exportHint = Ansi("Exportuje seznam čísel (Kalvixout.txt) od zadaného čísla v zadaném počtu");
    const AnsiString convertHint =
        Ansi("Importuje seznam čísel (Kalvixin.txt), vypočíta a exportuje seznam čísel (Kalvixout.txt)");
    for (TComponent* component : Form().Components()) {
        auto* control = dynamic_cast<TControl*>(component);
        const QString tip = WidgetOf(control)->toolTip();
        if (control == Form().ButtonExport) {
            EXPECT_EQ(tip, ToUnicode(exportHint));
        } else if (control == Form().ButtonImpExp) {
            EXPECT_EQ(tip, ToUnicode(convertHint));
        } else {
            EXPECT_TRUE(tip.isEmpty()) << control->Name();
        }
    }
    QWidget* button = WidgetOf(Form().ButtonExport);
    // A help event sent straight to the widget stands for the mouse resting on it, so the case
    // need not wait for Qt's tooltip delay.
    QHelpEvent rest(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &rest);
    // QToolTip::text() is empty unless a tip is visible, so this proves that the hint appears and
    // not only that it is stored.
    EXPECT_EQ(QToolTip::text(), ToUnicode(exportHint));
    QToolTip::hideText();
}

// The two code fields have a font of their own, 16 pixels and bold, while the label and the button
// keep the 11 pixels of the window.
TEST_F(WindowFixture, ResultFieldsUseTheLargerBoldFontAndLabelsTheWindowFont) {
    for (TControl* edit : {static_cast<TControl*>(Form().EditCode), static_cast<TControl*>(Form().EditCodeX)}) {
        EXPECT_EQ(WidgetOf(edit)->font().pixelSize(), 16) << edit->Name();
        EXPECT_TRUE(WidgetOf(edit)->font().bold()) << edit->Name();
    }
    EXPECT_EQ(WidgetOf(Form().Label7)->font().pixelSize(), 11);
    EXPECT_FALSE(WidgetOf(Form().Label7)->font().bold());
    EXPECT_EQ(WidgetOf(Form().ButtonExport)->font().pixelSize(), 11);
}

TEST_F(WindowFixture, HintsAndMessageBoxesAreWrittenInTheFontOfTheWindowsTexts) {
    // QFontInfo tells which font is really drawn after matching, where QFont only repeats what was
    // asked for.
    const QFontInfo window(WidgetOf(Form().Label7)->font());
    QWidget* button = WidgetOf(Form().ButtonExport);
    QHelpEvent rest(QEvent::ToolTip, button->rect().center(), button->mapToGlobal(button->rect().center()));
    QApplication::sendEvent(button, &rest);
    const QWidget* tip = nullptr;
    for (const QWidget* widget : QApplication::topLevelWidgets()) {
        // The tip's class is private to Qt, so it can only be recognised by its class name. The
        // visibility test passes over a tip that is already hidden but not yet deleted.
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            tip = widget;
        }
    }
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(QFontInfo(tip->font()).family().toStdString(), window.family().toStdString());
    EXPECT_EQ(QFontInfo(tip->font()).pixelSize(), window.pixelSize());
    QToolTip::hideText();

    // These start values match no real font, so the comparisons at the end fail if the timer never
    // got to read a box.
    QString family;
    int pixelSize = 0;
    QTimer reader;
    // MessageBox returns only after the box is closed, so the font has to be read from inside its
    // event loop. The timer repeats because a tick may come before the box is the active modal
    // widget; such a tick does nothing. Accepting the box lets the call below return.
    QObject::connect(&reader, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            const QFontInfo text(box->findChild<QLabel*>("qt_msgbox_label")->font());
            family = text.family();
            pixelSize = text.pixelSize();
            box->accept();
        }
    });
    reader.start(10);
    // The escapes are Windows-1250 bytes: \x9A is š and \xE1 is á.
    Application->MessageBox("Zkou\x9A"
                            "ka",
                            "Zpr\xE1va - Kalvix", MB_OK);
    EXPECT_EQ(family.toStdString(), window.family().toStdString());
    EXPECT_EQ(pixelSize, window.pixelSize());
}

TEST_F(WindowFixture, BevelsDrawASunkenLineAtTheirTopEdge) {
    // The picture shows the whole window, so each bevel's corner is first mapped into window
    // coordinates. Its pixels are device pixels, so the offsets fit at a device pixel ratio of 1.
    const QImage window = WidgetOf(&Form())->grab().toImage();
    const QPalette palette = WidgetOf(Form().Bevel1)->palette();
    for (TControl* bevel : {static_cast<TControl*>(Form().Bevel1), static_cast<TControl*>(Form().Bevel2)}) {
        const QPoint topLeft = InWindow(bevel, QPoint(0, 0));
        // The first column, one near the middle and the last of the bevel's 313. Row 0 is dark and
        // row 1 light, which makes the line look sunken; row 4 must already show the plain
        // background.
        for (int x : {0, 150, 312}) {
            EXPECT_EQ(window.pixel(topLeft + QPoint(x, 0)), palette.color(QPalette::Dark).rgb()) << bevel->Name();
            EXPECT_EQ(window.pixel(topLeft + QPoint(x, 1)), palette.color(QPalette::Light).rgb()) << bevel->Name();
            EXPECT_EQ(window.pixel(topLeft + QPoint(x, 4)), ToQColor(clBtnFace).rgb()) << bevel->Name();
        }
    }
}

}  // namespace
