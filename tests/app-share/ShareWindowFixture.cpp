/*
 * Runs each test against a real main window whose sharing settings point at a loopback port, a
 * test certificate authority and a fake Dropbox. The settings and the replacement URL opener are
 * in place before the pages are added. A repeating timer answers message boxes and files their
 * texts in lists, while the opener records each address. The waiting helpers run the event loop
 * until those lists, or the browser's visits, show what a test needs, and teardown then checks the
 * lists that must stay empty.
 */
#include "ShareWindowFixture.h"

#include <optional>

#include "AppTestSupport.h"
#include "application/Forms.h"
#include "main/ImageItem.h"
#include "core/settings/SettingsKey.h"
#include "cloud/share/ShareSettings.h"
#include "core/pages/Thumbnail.h"

#include "LoopbackPort.h"

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>
#include <iterator>

// The initialisers of browser_ and dropbox_ dereference this pointer, so it must be set before a
// fixture object is constructed; SetUpTestSuite runs early enough, SetUp would not.
cloudtest::TestCertificateAuthority* ShareWindowFixture::ca_ = nullptr;

void ShareWindowFixture::SetUpTestSuite() { ca_ = new cloudtest::TestCertificateAuthority; }

void ShareWindowFixture::TearDownTestSuite()
{
    delete ca_;
    ca_ = nullptr;
}

void ShareWindowFixture::SetUp()
{
    CreateWindowsUnshown();
    window = frm_Main;
    QFile::remove(SharingIniPath());
    port_ = cloudtest::FreeLoopbackPort();
    SettingsKey key;
    key.SetInt(QStringLiteral("SharingPort"), port_);
    key.SetString(QStringLiteral("CABundle"), QString::fromStdString(ca_->CaFile()));
    for (const char* name : {"DropboxApiURL", "DropboxContentURL", "DropboxWebURL"})
        key.SetString(QString::fromLatin1(name), QString::fromStdString(dropbox_.BaseUrl()));
    key.SetString(QStringLiteral("DropboxAppKey"), QString::fromLatin1(kDropboxKey));
    key.SetString(QStringLiteral("DropboxAppSecret"), QString::fromLatin1(kDropboxSecret));
    // The address is noted even when it is not followed, and true tells the program that opening
    // worked. The lambda captures this fixture, so TearDown has to put the previous opener back.
    previousOpener_ = SetUrlOpener([this](const QUrl& url) {
        opened_.push_back(url.toEncoded().toStdString());
        if (followInBrowser_)
            browser_.Open(opened_.back());
        return true;
    });
    // A message box runs its own event loop, in which this timer answers it.
    boxAnswerer_ = std::make_unique<QTimer>();
    QObject::connect(boxAnswerer_.get(), &QTimer::timeout, [this] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            // The box that waits for a Dropbox authorisation is answered only when a test says how.
            if (box->objectName() == QStringLiteral("DropboxAuthorizeBox")) {
                // The timer ticks again while the box stays open, so without this check one box
                // would be listed many times.
                if (!authorizeBoxes_.contains(box))
                    authorizeBoxes_.push_back(box);
                // NoButton leaves the box open; a test can set the answer later and the next tick
                // clicks it.
                if (authorizeAnswer_ != QMessageBox::NoButton)
                    box->button(authorizeAnswer_)->click();
                return;
            }
            messages_.push_back(box->text());
            if (ShowsGreenMarkup(*box))
                markupShown_.push_back(box->text());
            // Cancel may stay beside a box only for a sign-in still awaited in the browser.
            if (window && !window->btn_ShareCancel->isHidden() &&
                !window->lb_ShareState->text().startsWith(QStringLiteral("Waiting for the sign-in")))
                cancelWithBox_.push_back(box->text());
            // button() returns null for a button the box lacks, so a box that gets here needs an
            // Ok button.
            box->button(QMessageBox::Ok)->click();
        }
    });
    boxAnswerer_->start(10);
    // PageNames is virtual, and calling it from SetUp rather than a constructor lets a derived
    // fixture's names take effect.
    const QStringList names = PageNames();
    for (int page = 1; page <= names.size(); ++page)
        AddPage(names[page - 1], page);
}

bool ShowsGreenMarkup(const QMessageBox& box)
{
    for (QLabel* label : box.findChildren<QLabel*>()) {
        const QImage shown = label->grab().toImage();
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor pixel = shown.pixelColor(x, y);
                // CSS green is (0, 128, 0) and passes; black text fails on green and a white
                // background fails on red. One matching pixel is enough.
                if (pixel.green() > 100 && pixel.red() < 60 && pixel.blue() < 60)
                    return true;
            }
    }
    return false;
}

void ShareWindowFixture::TearDown()
{
    EXPECT_TRUE(markupShown_.isEmpty()) << markupShown_.join(u'|').toStdString();
    // A result box never sits beside a Cancel that has nothing left to cancel.
    EXPECT_TRUE(cancelWithBox_.isEmpty()) << cancelWithBox_.join(u'|').toStdString();
    browser_.Wait();
    // The timer goes before the forms, because its handler reads the window's widgets.
    boxAnswerer_.reset();
    SetUrlOpener(previousOpener_);
    DestroyForms();
    SettingsKey().SetInt(QStringLiteral("SharingPort"), 0);
}

QStringList ShareWindowFixture::PageNames() const
{
    return {QStringLiteral("page-1.jpg"), QStringLiteral("page-2.jpg"), QStringLiteral("page-3.jpg")};
}

// A small working picture, and a final file of bytes that text handling would
// change (NUL, 0xFF, CR LF), a different length for each page.
void ShareWindowFixture::AddPage(const QString& name, int page)
{
    const QString working = dir_.filePath(QStringLiteral("working-%1.bmp").arg(page));
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(QColor(20 * page, 40, 60));
    image.save(working);
    // The explicit length 4 keeps the bytes from the NUL onwards, where a plain C string would
    // end.
    std::string bytes = "page " + std::to_string(page) + std::string("\0\xFF\r\n", 4);
    for (int i = 0; i < 20000 * page; ++i)
        bytes.push_back(char((i * page) & 0xFF));
    const QString final = dir_.filePath(name);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // window receives its path.
    std::ofstream(final.toStdString(), std::ios::binary) << bytes;
    window->NewImageItem(working, name, final, 1.0, quillow::MakeThumbnail(working));
}

void ShareWindowFixture::Select(std::initializer_list<int> rows)
{
    window->lv_Images->clearSelection();
    for (int row : rows)
        window->lv_Images->item(row)->setSelected(true);
}

std::string ShareWindowFixture::PageBytes(int row) const
{
    std::ifstream in(window->lv_Images->item(row)->data(kSubItemRole + 3).toString().toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::string ShareWindowFixture::PageFileName(int row) const
{
    return QFileInfo(window->lv_Images->item(row)->data(kSubItemRole + 3).toString()).fileName().toStdString();
}

void ShareWindowFixture::PumpUntil(const std::function<bool()>& done)
{
    // Running out of time is not reported here, so callers must check the result themselves.
    const QDeadlineTimer deadline(std::chrono::minutes(2));
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

QString ShareWindowFixture::NextMessage()
{
    // A message already queued is returned at once, oldest first; an empty string can mean that
    // the wait ran out.
    PumpUntil([this] { return !messages_.empty(); });
    return messages_.isEmpty() ? QString() : messages_.takeFirst();
}

QString ShareWindowFixture::MessageAfter(QAction* command)
{
    command->trigger();
    return NextMessage();
}

void ShareWindowFixture::TriggerUntilBrowserOpens(QAction* command)
{
    // Counted before the trigger, since the opener may already run inside it.
    const std::size_t before = opened_.size();
    command->trigger();
    // A message also ends the wait, so a refused command fails quickly with its text. One left
    // over from earlier would end it too.
    PumpUntil([&] { return opened_.size() > before || !messages_.empty(); });
    ASSERT_EQ(opened_.size(), before + 1) << messages_.join(u'|').toStdString();
}

cloudtest::BrowserStandIn::Visit ShareWindowFixture::EndpointAnswer(std::size_t before)
{
    // Visits are indexed from zero, so with before = 2 the search starts at the third. The prefix
    // test skips https addresses, and a timeout yields a default Visit.
    const auto fromEndpoint = [this, before]() -> std::optional<cloudtest::BrowserStandIn::Visit> {
        const auto visits = browser_.Visits();
        for (std::size_t i = before; i < visits.size(); ++i)
            if (visits[i].url.rfind("http://", 0) == 0)
                return visits[i];
        return std::nullopt;
    };
    PumpUntil([&] { return fromEndpoint().has_value(); });
    return fromEndpoint().value_or(cloudtest::BrowserStandIn::Visit{});
}

std::string ShareWindowFixture::Endpoint(const char* host, const std::string& pathAndQuery) const
{
    return std::string("http://") + host + ":" + std::to_string(port_) + pathAndQuery;
}
