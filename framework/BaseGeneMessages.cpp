// The window's messages: the catalogue, the message log and the message dialog.

#include "framework/BaseGene.h"

#include "framework/CodedText.h"
#include "framework/LeavingThroughCancel.h"
#include "framework/MessageKind.h"
#include "framework/MessageTemplate.h"
#include "support/Edition.h"
#include "support/MsgButtonCaption.h"

#include <QCoreApplication>
#include <QMouseEvent>

namespace ravlinc {

namespace {

// The interface code page for which the dialog keeps its default button captions; ShowMessageText
// compares it with GetUICodePage().
const QString kInterfaceWithoutCaptions = QStringLiteral("437");

// What the window shows when it has no catalogue to ask.
QString missingCatalogueText(const QString &type, const QString &number)
{
    // GetMessageText returns this when the host has no answer, and it then goes through the
    // converter like a catalogue template; "\r" breaks it into two lines.
    return QStringLiteral("Can not Get Message\rType= %1, ID= %2 ").arg(type, number);
}

// The slots a coded message fills: its arguments, the missing ones empty.
QStringList argumentSlots(const QStringList &arguments)
{
    // Arguments past CodedText::MaxArguments are dropped, and empty strings pad the rest, so the
    // list always has exactly MaxArguments entries: one argument "A" gives "A" followed by empty
    // slots.
    QStringList slotTexts = arguments.mid(0, CodedText::MaxArguments);
    while (slotTexts.size() < CodedText::MaxArguments)
        slotTexts << QString();
    return slotTexts;
}

// A left-button release posted to the control so that it keeps no mouse capture the dialog
// interrupted.
void postButtonRelease(TControl *control)
{
    QWidget *widget = control ? control->widget() : nullptr;
    if (!widget)
        return;
    // The release is placed at the widget's centre, given in both local and global coordinates;
    // postEvent takes ownership of the event and delivers it from the event loop, after the dialog
    // has closed.
    const QPointF centre = QRectF(widget->rect()).center();
    QCoreApplication::postEvent(widget, new QMouseEvent(QEvent::MouseButtonRelease, centre, widget->mapToGlobal(centre),
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

} // namespace

QString TfrmBaseGene::GetMessageText(const QString &type, const QString &number)
{
    // The pair is logged before the host is asked, so the last request is on record even when the
    // service gives no answer.
    Log.RecentCalls.message = LastCalls::pair(type, number);
    const HostServicesAnswer<QString> answer = Host.Services.message(type, number);
    const QString messageTemplate = answer ? answer.value() : missingCatalogueText(type, number);
    TCodeConverter *converter = XqConverter();
    // Without a converter the template is returned unchanged.
    return converter ? converter->ConvertUIValue(messageTemplate).toString() : messageTemplate;
}

void TfrmBaseGene::ShowCodedText(const QString &reference)
{
    // While the window is leaving through cancel, nothing is logged or shown.
    if (leavingThroughCancel(*this))
        return;
    // An empty reference clears the message log instead of adding to it.
    if (reference.isEmpty()) {
        Log.Messages.clear();
        return;
    }
    // The raw reference is logged before parsing, so the log holds both the coded form and the
    // text made from it.
    Log.Messages.addReference(reference);
    const CodedText coded = CodedText::parse(reference);
    const QString messageTemplate = GetMessageText(coded.type, coded.number);
    // When formatTemplate gives no value, unformattedMessage builds the text from the template and
    // the raw arguments instead.
    const QString text = formatTemplate(messageTemplate, argumentSlots(coded.arguments))
                             .value_or(unformattedMessage(messageTemplate, coded.arguments));
    Log.Messages.addText(text);
    // Only references marked to show open a dialog; the others are only logged. The dialog type
    // comes from the message type.
    if (coded.show)
        ShowMessageText(text, MessageKind::of(coded.type).dialogType, {mbOK});
}

void TfrmBaseGene::RecordError(const QString &text)
{
    if (leavingThroughCancel(*this))
        return;
    // Text that is only whitespace clears the log, as an empty reference does in ShowCodedText.
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        Log.Messages.clear();
    else
        Log.Messages.addError(trimmed);
}

int TfrmBaseGene::ShowMessageText(const QString &text, TMsgDlgType type, const TMsgDlgButtons &buttons)
{
    // Quiet mode suppresses every dialog except errors and returns 0 without showing anything.
    if (Log.QuietMessages && type != mtError)
        return 0;
    TCodeConverter *converter = XqConverter();
    int result = mrNone;
    {
        TMessageDialog dialog(text, type, buttons, this);
        dialog.setCaption(Caption());
        // Captions are replaced only when the edition asks for them and the interface is not
        // kInterfaceWithoutCaptions; each caption is looked up by button name and converted like
        // message texts.
        if (edition().msgButtonCaptions && GetUICodePage() != kInterfaceWithoutCaptions) {
            for (TMsgDlgBtn button : buttons) {
                const QString caption = MsgButtonCaption(TMessageDialog::buttonName(button));
                dialog.setButtonCaption(button, converter ? converter->ConvertUIValue(caption).toString() : caption);
            }
        }
        if (converter) {
            TFont font;
            converter->ApplyFontPolicy(font);
            dialog.setFont(font.font());
        }
        result = dialog.exec();
    }
    postButtonRelease(ActiveControl());
    // After an error dialog, focus goes back to the last focused control if that control can still
    // take it.
    if (type == mtError && Log.LastFocused && Log.LastFocused->CanFocus())
        Log.LastFocused->SetFocus();
    return result;
}

int TfrmBaseGene::ShowMessageCode(const QString &type, const QString &number, const TMsgDlgButtons &buttons,
                                  int lastArgument, const QStringList &arguments)
{
    // lastArgument is the index of the last argument used: 1 passes the first two, and -1 or lower
    // passes none.
    const QString text = formatMessage(GetMessageText(type, number), arguments.mid(0, qMax(0, lastArgument + 1)));
    const MessageKind kind = MessageKind::of(type);
    // An empty button set takes the default buttons of the message kind.
    return ShowMessageText(text, kind.dialogType, buttons.isEmpty() ? kind.buttons : buttons);
}

} // namespace ravlinc
