#pragma once
// The real main window on the offscreen platform with three pages, its
// endpoint on a free loopback port trusting the test CA, the fake Dropbox as
// its Dropbox, a browser stand-in in place of the user's browser, and every
// message box answered and noted.
#include "main/UnitMain.h"
#include "cloud/ui/ShareCommands.h"
#include "core/desktop/ShellOpen.h"

#include "BrowserStandIn.h"
#include "FakeDropbox.h"
#include "TestCertificateAuthority.h"

#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;

// Whether the box shows its text as markup would render: the green of
// "<h1 style='color:green'>" anywhere on its labels.
bool ShowsGreenMarkup(const QMessageBox& box);

class ShareWindowFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // The three pages' final file names, in list order.
    virtual QStringList PageNames() const;

    void Select(std::initializer_list<int> rows);
    std::string PageBytes(int row) const;
    std::string PageFileName(int row) const;

    // Runs the event loop until `done` (or two minutes have passed).
    void PumpUntil(const std::function<bool()>& done);
    // The text of the next message box.
    QString NextMessage();
    // Triggers the command and returns the text of the next message box.
    QString MessageAfter(QAction* command);
    // Triggers the command and runs the event loop until the program has opened
    // the browser once more; fails when a message came instead.
    void TriggerUntilBrowserOpens(QAction* command);

    // Runs the event loop until the browser, after its first `before` visits,
    // was answered by the program's endpoint; that answer.
    cloudtest::BrowserStandIn::Visit EndpointAnswer(std::size_t before);

    // The program's endpoint as another page or program on this computer reaches it.
    std::string Endpoint(const char* host, const std::string& pathAndQuery) const;

    static constexpr const char* kDropboxKey = "k3yk3yk3yk3yk3y";
    static constexpr const char* kDropboxSecret = "s3cs3cs3cs3cs3c";

    static cloudtest::TestCertificateAuthority* ca_;
    cloudtest::BrowserStandIn browser_{ca_->CaFile()};
    cloudtest::FakeDropbox dropbox_{*ca_, kDropboxKey, kDropboxSecret};
    bool followInBrowser_ = true;     // false: addresses are only noted
    std::vector<std::string> opened_;  // every address the program opened in the browser
    QStringList messages_;             // message boxes not yet taken by NextMessage
    QStringList markupShown_;          // boxes whose text rendered as markup (none may)
    QStringList cancelWithBox_;        // boxes shown while Cancel was still offered (none may)
    QList<QPointer<QMessageBox>> authorizeBoxes_;  // Dropbox authorisation boxes shown
    QMessageBox::StandardButton authorizeAnswer_ = QMessageBox::NoButton;  // how to answer them
    QTemporaryDir dir_;
    int port_ = 0;
    Tfrm_Main* window = nullptr;

private:
    std::unique_ptr<QTimer> boxAnswerer_;
    UrlOpener previousOpener_;

    void AddPage(const QString& name, int page);
};
