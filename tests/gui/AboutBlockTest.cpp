/*
 * Drives the window's web-address label with simulated mouse events and checks the fonts, captions
 * and icon around it. LabelFixture wraps the label's handlers so that each event is logged with
 * the colour it leaves, and the mouse cases compare that log and the recorded runs of xdg-open
 * with what they expect. The font tests compare stored values with the widget's. The icon tests
 * follow the same picture from the icon file through the form resource to the pixels drawn in the
 * window.
 */
#include "platform/rtl/WinExec.h"
#include "platform/rtl/WindowsConstants.h"
#include "platform/vcl/DfmParser.h"
#include "platform/vcl/FormResource.h"
#include "platform/vcl/Win1250.h"
#include "tests/gui/WindowFixture.h"
#include "tests/support/MessageBoxCatcher.h"
#include "tests/support/NamedRow.h"
#include "tests/support/RecordingProgram.h"
#include "tests/support/TemporaryDirectory.h"
#include "ui/WebAddress.h"

#include <QApplication>
#include <QFile>

#include <algorithm>
#include <cstdlib>

namespace {

// A run as RecordingProgram reports it, with the argument in brackets like the "[end-of-case]"
// marker further down.
constexpr char WebAddressRun[] = "[http://www.kalvix.example]";

// The window with the web-address label's three events recorded on their way to the handlers,
// each with the label's font colour after its handler ran.
class LabelFixture : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        TLabel* label = Form().LabelQenz;
        // Copies of the form's own handlers, taken before the properties are overwritten. The
        // wrappers hold them by value because these locals end with SetUp.
        const TMouseEvent down = label->OnMouseDown;
        const TMouseEvent up = label->OnMouseUp;
        const TNotifyEvent click = label->OnClick;
        ASSERT_TRUE(down && up && click);
        label->OnMouseDown = [=, this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
            // The form's handler runs first, so Record sees the colour it has left behind.
            down(sender, button, shift, x, y);
            Record("down");
        };
        label->OnClick = [=, this](TObject* sender) {
            click(sender);
            Record("click");
        };
        label->OnMouseUp = [=, this](TObject* sender, TMouseButton button, TShiftState shift, int x, int y) {
            up(sender, button, shift, x, y);
            Record("up");
        };
    }

    void Record(const char* event) {
        const TColor colour = Form().LabelQenz->Font().Color;
        events.push_back(std::string(event) + (colour == clYellow ? ":yellow" : colour == clBlue ? ":blue" : ":other"));
    }

    QPoint OnLabel() { return InWindow(Form().LabelQenz, QPoint(5, 6)); }
    QPoint OffLabel() { return InWindow(Form().LabelQenz, QPoint(5, 40)); }

    // The runs of the opener once everything started so far has run: a last run of our own marks
    // the end.
    std::vector<std::string> RunsOfTheOpener(const RecordingProgram& opener) {
        // WinExec returns a value above 31 on success. Waiting for this marker lets a case that
        // expects no run finish as soon as the marker shows up, instead of after a fixed delay.
        EXPECT_GT(WinExec("xdg-open end-of-case", SW_SHOW), 31u);
        // After ten seconds the loop gives up and returns what was recorded, leaving the verdict
        // to the caller's comparison.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        std::vector<std::string> runs = opener.Calls();
        while (std::find(runs.begin(), runs.end(), "[end-of-case]") == runs.end() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            runs = opener.Calls();
        }
        runs.erase(std::remove(runs.begin(), runs.end(), "[end-of-case]"), runs.end());
        return runs;
    }

    bool LabelShows(QRgb colour) {
        const QImage image = WidgetOf(Form().LabelQenz)->grab().toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // The mask drops alpha. One exact match is enough, since smoothed glyph edges mix
                // the text colour with the background.
                if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) {
                    return true;
                }
            }
        }
        return false;
    }

    std::vector<std::string> events;
};

// Declared ahead because MouseCase names this class in its function pointer, while the class needs
// MouseCase as its parameter type.
class WebAddressLabel;

struct MouseCase : NamedRow {
    void (*act)(WebAddressLabel&);
    std::vector<std::string> events;
    int opened;
};

class WebAddressLabel : public LabelFixture, public testing::WithParamInterface<MouseCase> {
public:
    // These are public because the rows' lambdas call them from outside the class; OnLabel and
    // OffLabel are protected.
    void Press(Qt::MouseButton button) { QTest::mousePress(Window(), button, {}, OnLabel()); }
    void Release(Qt::MouseButton button, bool onLabel = true) {
        QTest::mouseRelease(Window(), button, {}, onLabel ? OnLabel() : OffLabel());
    }
    void MoveOff() { QTest::mouseMove(Window(), OffLabel()); }
    // The expected log has two down-up pairs but a click in the first one alone, hence a single
    // opening.
    void DoubleClick() { QTest::mouseDClick(Window(), Qt::LeftButton, {}, OnLabel()); }
};

TEST_P(WebAddressLabel, RaisesTheClassLibrarysEventsAndOpensTheAddressOnALeftClick) {
    RecordingProgram opener("xdg-open");
    GetParam().act(*this);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(Form().LabelQenz->Font().Color, clBlue);
    // The list holds the same run as often as the row expects it; with 0 it is empty, so an
    // unwanted opening fails too.
    EXPECT_EQ(RunsOfTheOpener(opener), std::vector<std::string>(static_cast<size_t>(GetParam().opened), WebAddressRun));
}

// The click comes before the mouse-up, as in the VCL, so it still sees yellow; blue returns with
// the release. Left, right and middle button all recolour the label, but just the left one clicks.
INSTANTIATE_TEST_SUITE_P(Rows, WebAddressLabel,
                         testing::Values(MouseCase{"LeftClick",
                                                   [](WebAddressLabel& t) {
                                                       t.Press(Qt::LeftButton);
                                                       t.Release(Qt::LeftButton);
                                                   },
                                                   {"down:yellow", "click:yellow", "up:blue"},
                                                   1},
                                         MouseCase{"LeftPressReleasedOffTheLabel",
                                                   [](WebAddressLabel& t) {
                                                       t.Press(Qt::LeftButton);
                                                       t.MoveOff();
                                                       // The pressed label still receives the release
                                                       // outside its bounds and turns blue, but no click
                                                       // follows.
                                                       t.Release(Qt::LeftButton, false);
                                                   },
                                                   {"down:yellow", "up:blue"},
                                                   0},
                                         MouseCase{"RightButton",
                                                   [](WebAddressLabel& t) {
                                                       t.Press(Qt::RightButton);
                                                       t.Release(Qt::RightButton);
                                                   },
                                                   {"down:yellow", "up:blue"},
                                                   0},
                                         MouseCase{"MiddleButton",
                                                   [](WebAddressLabel& t) {
                                                       t.Press(Qt::MiddleButton);
                                                       t.Release(Qt::MiddleButton);
                                                   },
                                                   {"down:yellow", "up:blue"},
                                                   0},
                                         MouseCase{"DoubleClickOpensOnce",
                                                   [](WebAddressLabel& t) { t.DoubleClick(); },
                                                   {"down:yellow", "click:yellow", "up:blue", "down:yellow", "up:blue"},
                                                   1}),
                         RowName);

TEST_F(LabelFixture, ThePressedLabelIsRepaintedYellowAndBlueAgainOnTheRelease) {
    RecordingProgram opener("xdg-open");
    EXPECT_TRUE(LabelShows(qRgb(0, 0, 255)));
    // The right button changes the colour without a click, so no address is opened while the
    // painting is checked.
    QTest::mousePress(Window(), Qt::RightButton, {}, OnLabel());
    EXPECT_TRUE(LabelShows(qRgb(255, 255, 0)));
    EXPECT_FALSE(LabelShows(qRgb(0, 0, 255)));
    QTest::mouseRelease(Window(), Qt::RightButton, {}, OnLabel());
    EXPECT_TRUE(LabelShows(qRgb(0, 0, 255)));
    EXPECT_FALSE(LabelShows(qRgb(255, 255, 0)));
}

TEST_F(LabelFixture, HoveringChangesOnlyTheCursor) {
    QTest::mouseMove(Window(), OnLabel());
    EXPECT_EQ(WidgetOf(Form().LabelQenz)->cursor().shape(), Qt::PointingHandCursor);
    // Label6 shows an address as well but keeps the arrow: the hand marks the label that can be
    // clicked.
    EXPECT_EQ(WidgetOf(Form().Label6)->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Form().LabelQenz->Font().Color, clBlue);
}

TEST_F(LabelFixture, AnOpenerThatCannotStartReportsNothing) {
    const TemporaryDirectory empty;
    // Copied into a string because setenv can invalidate the pointer from getenv. PATH has to be
    // set, as a string can't be built from null.
    const std::string path = std::getenv("PATH");
    // With an empty directory as the whole PATH there is no xdg-open to be found.
    setenv("PATH", empty.Path().c_str(), 1);
    const auto seen = RunClosingMessageBoxes([this] { QTest::mouseClick(Window(), Qt::LeftButton, {}, OnLabel()); });
    // Restored before the checks, since later tests in the same process need the real PATH.
    setenv("PATH", path.c_str(), 1);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(events, (std::vector<std::string>{"down:yellow", "click:yellow", "up:blue"}));
}

TEST_F(WindowFixture, TheWebAddressCommandOpensTheAddressThatTheLabelShows) {
    EXPECT_EQ(AnsiString(WebAddressCommand), "explorer http://" + Form().LabelQenz->Caption());
    for (TLabel* label : {Form().Label6, Form().LabelQenz}) {
        const AnsiString& address = label->Caption();
        EXPECT_EQ(address.substr(address.size() - 8), ".example") << "the maker is fictional";
    }
    EXPECT_EQ(Form().Label1->Caption().rfind("tel.: ", 0), 0u);
    EXPECT_EQ(Form().Label5->Caption().rfind("fax: ", 0), 0u);
}

struct FontCase : NamedRow {
    unsigned style;
    int charset;
    TColor colour;
};

class AboutBlockFont : public WindowFixture, public testing::WithParamInterface<FontCase> {};

TEST_P(AboutBlockFont, KeepsTheWindowsFaceAndHeight) {
    // The cast gives null both for an unknown name and for a component that is no label; the
    // assertion then ends the row.
    auto* label = dynamic_cast<TLabel*>(Form().FindComponent(GetParam().name));
    ASSERT_NE(label, nullptr);
    const TFont& font = label->Font();
    EXPECT_EQ(font.Name, "MS Sans Serif");
    // A negative height is the character height without internal leading, as in the Windows
    // LOGFONT.
    EXPECT_EQ(font.Height, -11);
    EXPECT_EQ(font.Style, GetParam().style);
    EXPECT_EQ(font.Charset, GetParam().charset);
    EXPECT_EQ(font.Color, GetParam().colour);
    // The checks above read the stored TFont; these ask the widget, so a font that is kept but not
    // applied is caught.
    const QFont shown = WidgetOf(label)->font();
    EXPECT_EQ(shown.bold(), (GetParam().style & fsBold) != 0);
    EXPECT_EQ(shown.underline(), (GetParam().style & fsUnderline) != 0);
    EXPECT_EQ(WidgetOf(label)->palette().color(QPalette::WindowText), ToQColor(GetParam().colour));
}

INSTANTIATE_TEST_SUITE_P(Labels, AboutBlockFont,
                         testing::Values(FontCase{"Label10", fsBold, EASTEUROPE_CHARSET, clWindowText},
                                         FontCase{"Label9", 0, EASTEUROPE_CHARSET, clWindowText},
                                         FontCase{"Label11", 0, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"Label8", 0, EASTEUROPE_CHARSET, clWindowText},
                                         FontCase{"Label2", fsBold, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"Label3", 0, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"Label4", 0, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"Label1", 0, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"Label5", 0, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"Label6", 0, DEFAULT_CHARSET, clWindowText},
                                         FontCase{"LabelQenz", fsUnderline, DEFAULT_CHARSET, clBlue}),
                         RowName);

QByteArray IconFileBytes() {
    QFile file(":/icons/MAINICON.ico");
    // EXPECT is used because ASSERT needs a void function. After a failed open the result is
    // empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The logo as the form resource stores it: "TIcon" as a short string, then the icon's bytes.
QByteArray LogoPictureData() {
    // The search covers the form's direct children, not controls nested deeper.
    const DfmObject form = ParseDfm(LoadFormResource("Base"));
    for (const DfmObject& child : form.children) {
        if (child.name != "Image1") {
            continue;
        }
        for (const DfmProperty& property : child.properties) {
            if (property.name == "Picture.Data") {
                const auto& bytes = std::get<DfmBinary>(property.value).bytes;
                // This constructor copies the bytes, which is needed because the parsed form ends
                // with the function.
                return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
            }
        }
    }
    // Empty when Image1 or its picture is missing, so the comparison with the icon's bytes fails.
    return {};
}

TEST(MainIcon, IsOne32By32ImageOf16ColoursWithAMaskAndTheLogoIsTheSameBytes) {
    const QByteArray icon = IconFileBytes();
    // A 6-byte header and a 16-byte entry make 22; then come the 40-byte bitmap header, 16 colours
    // of 4 bytes, 32 * 32 pixels of 4 bits = 512 bytes and a mask of 32 * 32 bits = 128 bytes.
    ASSERT_GE(icon.size(), 22 + 40 + 64 + 512 + 128);
    const auto byte = [&icon](int at) { return static_cast<unsigned char>(icon[at]); };
    EXPECT_EQ(byte(4), 1) << "one image";
    EXPECT_EQ(byte(6), 32) << "width";
    EXPECT_EQ(byte(7), 32) << "height";
    EXPECT_EQ(byte(8), 16) << "colours";
    EXPECT_EQ(byte(22 + 14), 4) << "bits per pixel";
    EXPECT_EQ(byte(22 + 8), 64) << "the colour bits and the mask, each 32 rows";
    const QRgb standard[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                               0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    for (int i = 0; i < 16; ++i) {
        const int at = 22 + 40 + 4 * i;
        // Palette entries are stored as blue, green, red and an unused byte: entry 1, dark red,
        // starts at 66 and has its 0x80 at 68.
        EXPECT_EQ(qRgb(byte(at + 2), byte(at + 1), byte(at)) & 0xFFFFFF, standard[i]) << "palette entry " << i;
    }
    // \x05 is the length of "TIcon"; the escape ends before the T, which is no hex digit.
    EXPECT_EQ(LogoPictureData(), QByteArray("\x05TIcon") + icon);
}

TEST_F(WindowFixture, TheLogoIsDrawnAtItsOwnSizeTopLeftOverTheWindowsFace) {
    const QImage icon = QImage::fromData(IconFileBytes(), "ICO").convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // Both sides get the same format first, since images of different formats compare unequal.
    EXPECT_EQ(Form().Image1->Picture().convertToFormat(QImage::Format_ARGB32), icon);
    int transparent = 0, black = 0, white = 0, red = 0;
    const QImage window = WidgetOf(&Form())->grab().toImage();
    const QRgb face = ToQColor(clBtnFace).rgb();
    // One row and column more than the icon has, to catch a stretched drawing. They add 33 * 33 -
    // 32 * 32 = 65 pixels to transparent, so a count above 65 shows that the icon itself has
    // see-through pixels.
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 33; ++x) {
            const QRgb shown = window.pixel(6 + x, 8 + y);
            const QRgb drawn = x < 32 && y < 32 ? icon.pixel(x, y) : 0;
            if (qAlpha(drawn) == 0) {
                ++transparent;
                EXPECT_EQ(shown, face) << x << "," << y;
                continue;
            }
            EXPECT_EQ(shown, drawn | 0xFF000000u) << x << "," << y;
            // The counts make sure these colours really occurred; a black pixel counted here is
            // opaque, not part of the see-through area.
            black += drawn == qRgb(0, 0, 0);
            white += drawn == qRgb(255, 255, 255);
            red += drawn == qRgb(255, 0, 0);
        }
    }
    EXPECT_GT(transparent, 65) << "more than the 33rd row and column";
    EXPECT_GT(black, 0);
    EXPECT_GT(white, 0);
    EXPECT_GT(red, 0);
}

TEST_F(WindowFixture, TheApplicationAndItsWindowShowTheIcon) {
    const QImage icon = QImage::fromData(IconFileBytes(), "ICO").convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), icon);
    // Equal cache keys mean that both share one icon, not two that merely look alike.
    EXPECT_EQ(WidgetOf(&Form())->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

}  // namespace
