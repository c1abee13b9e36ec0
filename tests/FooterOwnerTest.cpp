/*
 * Clicks the footer and checks the one request that reaches the desktop's opener. The opener is
 * defined here and only records its arguments, so no browser starts and the test can read the
 * owner window, the address and the show command afterwards.
 */
#include "WindowTestSupport.h"

#include <optional>
#include <string>

namespace {

struct ShellRequest {
    HWND owner;
    std::string file;
    bool parameters;
    bool directory;
    int show;
};

// Filled by OpenDocument and read by the test. Nothing empties it, so the count of one holds only
// while no earlier click has been recorded.
std::vector<ShellRequest> Requests;

} // namespace

// Stands in for the desktop's opener, beneath the library's ShellExecuteA, so that the test
// sees exactly what reaches the desktop.
bool vcl::widgetset::OpenDocument(HWND Owner, const char* File, const char* Parameters,
                                  const char* Directory, int ShowCommand) {
    // A null file becomes an empty string, because std::string cannot be built from null. For the
    // parameters and directory only their presence is kept.
    Requests.push_back(
        {Owner, File ? File : "", Parameters != nullptr, Directory != nullptr, ShowCommand});
    return true;
}

namespace {

using Footer = MainWindowFixture;

TEST_F(Footer, AsksTheDesktopToOpenThePageForTheMainWindow) {
    QTest::mouseClick(WidgetOf(Form1->StaticText1), Qt::LeftButton);
    // Has to stop the test on failure, as front() on an empty vector is undefined.
    ASSERT_EQ(Requests.size(), 1u);
    const ShellRequest& request = Requests.front();
    EXPECT_EQ(request.owner, Form1->Handle) << "the window's, not the footer's";
    EXPECT_NE(request.owner, Form1->StaticText1->Handle);
    EXPECT_EQ(request.file, "https://quorvane.example.org/");
    EXPECT_FALSE(request.parameters);
    EXPECT_FALSE(request.directory);
    EXPECT_EQ(request.show, 1) << "shown normally";
}

} // namespace
