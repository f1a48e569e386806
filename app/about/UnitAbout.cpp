/*
 * Lays out the About window once and fills in its version and texts at each showing. The buttons
 * and the link open pages looked up through WebAddress. The update check downloads the feed,
 * compares it with the version read at showing, and ends in a message or the download question;
 * exceptions from it are caught in the button's handler.
 */
#include "UnitAbout.h"

#include "NewVersionPrompt.h"
#include "application/QuillowApplication.h"
#include "widgets/ThemeIcons.h"
#include "application/DesktopOpen.h"
#include "core/update/UpdateFeed.h"
#include "core/desktop/WebAddresses.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <stdexcept>
#include <utility>

namespace {

// Returns the widget it was given, in its own type, so that creating, naming and assigning fit in
// one expression.
template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

void OpenPage(WebPage page)
{
    OpenOnDesktop(QUrl(WebAddress(page)));
}

// The application's cursor shows "busy" while the object lives.
struct BusyCursor {
    // Qt keeps override cursors on a stack, so each one set here needs exactly one restore, which
    // the destructor gives even when an exception passes through.
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

Tfrm_About::Tfrm_About(QWidget* parent) : TranslatedDialog(parent)
{
    setObjectName(QStringLiteral("frm_About"));
    // CustomizeWindowHint turns off the default title bar hints, so only those listed apply.
    // Maximize is left out, which suits the fixed size below.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(452, 236);

    Image = Named(new QLabel(this), "Image");
    Image->setFixedSize(143, 128);
    Image->setPixmap(OwnIcon("quillowpro").pixmap(128, 128));
    // The label is 143 wide and the picture at most 128, so centring leaves about 7 pixels on
    // either side.
    Image->setAlignment(Qt::AlignCenter);

    lbl_Name = Named(new QLabel(QStringLiteral("Quillow Pro"), this), "lbl_Name");
    QFont nameFont(QStringLiteral("Segoe UI"), 24, QFont::Bold);
    lbl_Name->setFont(nameFont);
    lbl_Name->setStyleSheet(QStringLiteral("color: black"));

    lbl_Version = Named(new QLabel(this), "lbl_Version");
    QFont bold = lbl_Version->font();
    bold.setBold(true);
    lbl_Version->setFont(bold);

    LinkLabel1 = Named(new QLabel(this), "LinkLabel1");
    QFont linkFont(QStringLiteral("Segoe UI"));
    linkFont.setBold(true);
    LinkLabel1->setFont(linkFont);
    LinkLabel1->setTextFormat(Qt::RichText);
    // The signal carries the link's address, but the handler ignores it and opens the home page
    // from the program's own setting.
    connect(LinkLabel1, &QLabel::linkActivated, this, &Tfrm_About::LinkLabel1LinkClick);

    auto* social = new QHBoxLayout;
    SpeedButton1 = Named(new QToolButton(this), "SpeedButton1");
    SpeedButton2 = Named(new QToolButton(this), "SpeedButton2");
    SpeedButton3 = Named(new QToolButton(this), "SpeedButton3");
    SpeedButton4 = Named(new QToolButton(this), "SpeedButton4");
    // Pairs each button with its picture, so that one loop gives them all the same size and style
    // and places them in this order.
    const std::pair<QToolButton*, const char*> pictures[] = {
        {SpeedButton1, "site-facebook"}, {SpeedButton2, "site-share"},
        {SpeedButton3, "site-twitter"}, {SpeedButton4, "site-video"}};
    for (const auto& [button, picture] : pictures) {
        button->setFixedSize(26, 26);
        button->setIcon(OwnIcon(picture));
        button->setIconSize(QSize(20, 20));
        button->setAutoRaise(true);
        social->addWidget(button);
    }
    social->addStretch();
    connect(SpeedButton1, &QToolButton::clicked, this, &Tfrm_About::SpeedButton1Click);
    connect(SpeedButton2, &QToolButton::clicked, this, &Tfrm_About::SpeedButton2Click);
    connect(SpeedButton3, &QToolButton::clicked, this, &Tfrm_About::SpeedButton3Click);
    connect(SpeedButton4, &QToolButton::clicked, this, &Tfrm_About::SpeedButton4Click);

    auto* texts = new QVBoxLayout;
    texts->addWidget(lbl_Name);
    texts->addWidget(lbl_Version);
    texts->addWidget(LinkLabel1);
    texts->addStretch();
    texts->addLayout(social);
    auto* top = new QHBoxLayout;
    top->addWidget(Image);
    // The stretch of 1 gives spare width to the texts and leaves the picture at its fixed size.
    top->addLayout(texts, 1);

    Bevel = Named(new QFrame(this), "Bevel");
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFrameShadow(QFrame::Sunken);

    btn_Update = Named(new QPushButton(this), "btn_Update");
    btn_OK = Named(new QPushButton(this), "btn_OK");
    // Enter presses OK, not the update check.
    btn_OK->setDefault(true);
    connect(btn_Update, &QPushButton::clicked, this, &Tfrm_About::btn_UpdateClick);
    connect(btn_OK, &QPushButton::clicked, this, &Tfrm_About::btn_OKClick);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btn_Update);
    buttons->addStretch();
    buttons->addWidget(btn_OK);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addWidget(Bevel);
    layout->addLayout(buttons);
    // Version has not been read from the program yet; FormShow reads it and sets the texts again
    // before the window appears.
    RetranslateUi();
}

void Tfrm_About::RetranslateUi()
{
    setWindowTitle(tr("About Quillow Pro"));
    // The label joins a translated word and the version, so it must be rebuilt after a change of
    // either.
    lbl_Version->setText(tr("Version ") + VersionLabelText(Version));
    // The address is shown as it stands, untranslated.
    const QString home = WebAddress(WebPage::HomePage);
    // Both values go into one arg() call, so a percent sign in the address cannot be taken for the
    // second placeholder. The visible text is the host alone, while the link keeps the full
    // address.
    LinkLabel1->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(home.toHtmlEscaped(), QUrl(home).host().toHtmlEscaped()));
    SpeedButton1->setToolTip(QStringLiteral("Facebook"));
    SpeedButton2->setToolTip(QStringLiteral("Google+"));
    SpeedButton3->setToolTip(QStringLiteral("Twitter"));
    SpeedButton4->setToolTip(QStringLiteral("YouTube"));
    btn_Update->setText(tr("Check for updates"));
    btn_OK->setText(tr("OK"));
}

void Tfrm_About::showEvent(QShowEvent* event)
{
    // Runs before the base class handles the event, so the version is in place when the window is
    // shown.
    FormShow();
    TranslatedDialog::showEvent(event);
}

void Tfrm_About::FormShow()
{
    Version = ReadProgramVersion();
    RetranslateUi();
}

void Tfrm_About::btn_OKClick()
{
    close();
}

void Tfrm_About::btn_UpdateClick()
{
    // Qt does not support exceptions thrown out of a slot into its event loop, so a failed check
    // has to be caught here.
    try {
        CheckForUpdates();
    } catch (const std::exception& error) {
        QuillowApplication::ShowException(QString::fromUtf8(error.what()));
    }
}

// Expects Version to be filled, which FormShow does at each showing.
void Tfrm_About::CheckForUpdates()
{
    const UpdateFeedSource source = StoredUpdateFeedSource();
    QByteArray feed;
    {
        // The inner block ends the busy cursor before a message box opens; feed is declared
        // outside it to outlive the block.
        BusyCursor busy;
        feed = DownloadFeed(source);
    }
    // Unless the feed names a newer version, the user is told that this one is the newest and the
    // check ends.
    if (!FeedNamesNewerVersion(feed, Version)) {
        QMessageBox box(QMessageBox::Information, tr("Checking Quillow Pro updates"),
                        tr("You are using the newest version of Quillow Pro"), QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("NewestVersionBox"));
        box.exec();
        return;
    }
    PromptNewVersionDownload(this);
}

void Tfrm_About::SpeedButton1Click() { OpenPage(WebPage::Facebook); }
void Tfrm_About::SpeedButton2Click() { OpenPage(WebPage::ShareLink); }
void Tfrm_About::SpeedButton3Click() { OpenPage(WebPage::Twitter); }
void Tfrm_About::SpeedButton4Click() { OpenPage(WebPage::Video); }
void Tfrm_About::LinkLabel1LinkClick() { OpenPage(WebPage::HomePage); }
