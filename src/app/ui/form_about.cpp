/*
 * Builds the about dialog by hand. The constructor places each label, rule and the Ok button at
 * fixed pixel positions in a dialog of fixed size, styles the title and the two address labels,
 * and then FormCreate fills in all the texts and the icon. The address labels take this dialog as
 * their event filter, so a left-button release on either one reaches eventFilter, which calls the
 * matching click slot to open that address through the desktop services.
 */
#include "app/ui/form_about.h"

#include "app/artwork.h"
#include "platform/ui/centred_dialog.h"
#include "platform/web_addresses.h"
#include "platform/ui/desktop_services.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>

TFormAbout* FormAbout = nullptr;

namespace {

// The label is a child of parent, so it is deleted with the dialog; its geometry is fixed, so a
// longer text does not resize it.
QLabel* PlacedLabel(QWidget* parent, const char* name, const QRect& place)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    return label;
}

QFrame* Line(QWidget* parent, const char* name, const QRect& place)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    line->setGeometry(place);
    return line;
}

// An address shown as a link: navy, underlined, with the hand cursor. The
// click is ours (not the label's own link handling), so that it goes
// through the desktop services like every other opened address.
void MakeLinkLabel(QLabel* label, QObject* filter)
{
    // Navy is set in the WindowText role, the role a label draws its text in, on a copy of the
    // label's palette, so the other roles stay as they were.
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0, 0, 128));
    label->setPalette(palette);
    QFont font = label->font();
    font.setUnderline(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    // The filter sees the label's events before the label does; with the dialog as the filter,
    // clicks arrive in TFormAbout::eventFilter.
    label->installEventFilter(filter);
}

} // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormAbout"));
    setModal(true);
    // A fixed size, together with the fixed-size hint above, stops the user from resizing the
    // dialog, so the absolute positions below stay valid.
    setFixedSize(403, 255);
    KeepCentred(this, DialogCentre::ParentWindow);

    ImageTitle = PlacedLabel(this, "ImageTitle", {12, 12, 53, 53});
    LblTitle = PlacedLabel(this, "LblTitle", {80, 12, 310, 22});
    BevelTitle = Line(this, "BevelTitle", {80, 36, 311, 2});
    LblVersion = PlacedLabel(this, "LblVersion", {80, 44, 310, 18});
    LblWeb = PlacedLabel(this, "LblWeb", {80, 70, 78, 18});
    LblWebAddress = PlacedLabel(this, "LblWebAddress", {160, 70, 236, 18});
    LblEmail = PlacedLabel(this, "LblEmail", {80, 92, 78, 18});
    LblEmailAddress = PlacedLabel(this, "LblEmailAddress", {160, 92, 236, 18});
    LblCopyright = PlacedLabel(this, "LblCopyright", {12, 126, 379, 18});
    BevelNotice = Line(this, "BevelNotice", {12, 148, 379, 2});
    LblNotice = PlacedLabel(this, "LblNotice", {12, 156, 379, 49});
    LblNotice->setWordWrap(true);
    LblNotice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BtnOk = new QPushButton(this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setGeometry(316, 216, 75, 29);
    BtnOk->setDefault(true);
    // Ok only accepts; the dialog has no result beyond that.
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);

    QFont bold = LblTitle->font();
    bold.setBold(true);
    // The title keeps the label's own font, made bold and 1.4 times larger, e.g. 9 points becomes
    // 12.6.
    bold.setPointSizeF(bold.pointSizeF() * 1.4);
    LblTitle->setFont(bold);
    MakeLinkLabel(LblWebAddress, this);
    MakeLinkLabel(LblEmailAddress, this);

    // FormCreate runs last, once every widget it fills exists.
    FormCreate();
}

void TFormAbout::FormCreate()
{
    setWindowTitle(QStringLiteral("About Zandrel"));
    // The icon is drawn at 48 pixels and centred in its 53 pixel label.
    ImageTitle->setPixmap(QPixmap::fromImage(DrawProgramIcon(48)));
    ImageTitle->setAlignment(Qt::AlignCenter);
    LblTitle->setText(QStringLiteral("Zandrel"));
    LblVersion->setText(QStringLiteral("Version 3.2"));
    LblWeb->setText(QStringLiteral("Website:"));
    // The label text and the address a click opens come from the same constant, so the label
    // always shows what gets opened.
    LblWebAddress->setText(QString::fromLatin1(kHomePageAddress));
    LblEmail->setText(QStringLiteral("Contact Us:"));
    LblEmailAddress->setText(QString::fromLatin1(kContactAddress));
    LblCopyright->setText(QStringLiteral("Copyright \u00A9 Corvane. All rights reserved."));
    LblNotice->setText(QStringLiteral(
        "Designs the graphical navigation buttons of web pages, with roll-over images and popup menus, and "
        "exports their pictures with the HTML and JavaScript."));
    BtnOk->setText(QStringLiteral("Ok"));
}

void TFormAbout::LblWebAddressClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kHomePageAddress));
}

void TFormAbout::LblEmailAddressClick()
{
    Desktop().openInDefaultApplication(QString::fromLatin1(kContactAddress));
}

bool TFormAbout::eventFilter(QObject* watched, QEvent* event)
{
    // Only a left-button release on one of the two address labels counts as a click; every other
    // event just passes through.
    if (event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == LblWebAddress)
            LblWebAddressClick();
        else if (watched == LblEmailAddress)
            LblEmailAddressClick();
    }
    // The click is not consumed here: the base class filter's result decides whether the label
    // still receives the event.
    return QDialog::eventFilter(watched, event);
}
