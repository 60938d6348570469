#include "tests/gui/WindowFixture.h"

TEST_F(WindowFixture, FirstDisplayShowsTheCheckCodeOfZeroAndAnEnabledExportButton) {
    EXPECT_EQ(Form().EditCodeX->Text(), "0000000000000");
    EXPECT_EQ(Form().EditCode->Text(), "0");
    EXPECT_TRUE(Form().ButtonExport->Enabled());
    EXPECT_TRUE(Form().RadioButtonEAN13->Checked());
    EXPECT_EQ(Form().SelectedSymbology(), syEAN13);
}
