// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt platform's pure helpers, its boxes (built and driven without a modal loop), the
// printing layout, the timers and the random source.

#include <QInputDialog>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

#include <time.h>

#include <chrono>
#include <memory>
#include <vector>

#include "controls/Timer.h"
#include "qt/QtPlatform.h"
#include "run/CountdownTimer.h"
#include "qt/Text.h"

using namespace hc11;
using namespace hc11::qt;

// Tests the desktop platform layer through QtTest. Text conversions, box shapes and event
// intervals run as tables: a slot ending in _data fills rows, and the slot of the same name runs
// once per row. Boxes are opened without a modal loop, so the test itself can send clicks and keys
// on the same thread. Printing is drawn into a device that records text instead of showing it. The
// timer and wait tests let Qt's event loop run until counters move or a deadline passes, so they
// need an attached Timer and a living application object.
Q_DECLARE_METATYPE(hc11::MsgButtons)
Q_DECLARE_METATYPE(hc11::MsgIcon)
Q_DECLARE_METATYPE(hc11::MsgAnswer)

namespace {

// Keeps the characters of a literal as raw bytes, up to the terminating zero. A QString made from
// the same literal would be decoded as UTF-8, which would spoil Latin-1 input such as "\xe9".
QByteArray bytes(const char* text) { return QByteArray(text); }

// A paint device that remembers what was drawn on it, page by page.
struct DrawnText {
    // The engine's page count at the moment of drawing, starting at 0.
    int page;
    QPointF at;
    QString text;
    QFont font;
};

class RecordingEngine : public QPaintEngine {
public:
    // Claims every feature so that QPainter does not step in to emulate a missing one.
    RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    // Must return true, or the painter does not become active and nothing is recorded.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // State changes are not stored here; drawTextItem asks the painter for its font when the text
    // arrives.
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Each piece of text becomes one record, in drawing order, which lets a test index the records
    // by printed line.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        drawn.push_back({page, at, item.text(), painter()->font()});
    }
    Type type() const override { return QPaintEngine::User; }

    // Moved on by the test's new-page callback, not by the engine itself.
    int page = 0;
    std::vector<DrawnText> drawn;
};

class RecordingDevice : public QPaintDevice {
public:
    // The base class makes this method const but wants a pointer to a changeable engine, hence the
    // mutable member.
    QPaintEngine* paintEngine() const override { return &engine; }
    mutable RecordingEngine engine;

protected:
    // Describes a page of 800 by 1100 pixels at 96 dots per inch. Font metrics taken against this
    // device follow that resolution: 10 points are 10 * 96 / 72, about 13.3 pixels.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
            case PdmWidth: return 800;
            case PdmHeight: return 1100;
            case PdmWidthMM: return 210;
            case PdmHeightMM: return 297;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDepth: return 32;
            case PdmNumColors: return 1 << 24;
            case PdmDevicePixelRatio: return 1;
            // This metric is a fixed-point number, so a ratio of 1 is given as the scale factor
            // itself. A plain 1 would be read as a tiny fraction.
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        }
        return 0;
    }
};

}  // namespace

// The desktop platform, counting how often a wait asks it to let events run.
class CountingPlatform : public QtPlatform {
public:
    // Counts first, then does the real work, so the wait under test behaves as it does on the
    // plain platform.
    void yield() override {
        ++calls;
        QtPlatform::yield();
    }
    void waitForEvents(std::chrono::milliseconds timeout) override {
        ++calls;
        QtPlatform::waitForEvents(timeout);
    }
    // Both kinds of call add to this one total, so a wait that spins shows up whichever of them it
    // uses.
    long long calls = 0;
};

// Processor time this thread has used, in milliseconds.
double threadCpuMs() {
    // The clock belongs to the calling thread: time spent asleep and the work of other threads do
    // not count.
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds and nanoseconds are joined into milliseconds: 1 s and 500000000 ns give 1500.
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

class PlatformTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The input alternates descriptions and patterns, split by "|"; Qt wants entries split by ";;"
    // with the patterns in parentheses, separated by spaces.
    void filterConversion_data() {
        QTest::addColumn<QByteArray>("filter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two entries") << bytes("Description (*.a11)|*.a11|Other (*.asm)|*.asm")
                                     << "Description (*.a11);;Other (*.asm)";
        QTest::newRow("several patterns") << bytes("Source (*.a11;*.asm)|*.a11;*.asm") << "Source (*.a11 *.asm)";
        QTest::newRow("description without patterns") << bytes("All files|*.*") << "All files (*.*)";
        // The patterns decide, not the description: "(*.lst)" gives way to "(*.s19)", since that
        // is what the filter really selects.
        QTest::newRow("patterns differ from description") << bytes("Listing (*.lst)|*.s19") << "Listing (*.s19)";
        // "(S19)" is part of the name, so it stays and the patterns are added in parentheses of
        // their own.
        QTest::newRow("parentheses that are no patterns") << bytes("Motorola (S19)|*.s19")
                                                          << "Motorola (S19) (*.s19)";
        QTest::newRow("no description") << bytes("|*.a11") << "*.a11";
        // "Orphan" has no pattern after it and is dropped, while the complete pair before it
        // survives.
        QTest::newRow("dangling description") << bytes("Source (*.a11)|*.a11|Orphan") << "Source (*.a11)";
        QTest::newRow("empty") << bytes("") << "";
        QTest::newRow("latin-1") << bytes("Fichiers \xe9tendus (*.a11)|*.a11")
                                 << QString::fromUtf8("Fichiers \xc3\xa9tendus (*.a11)");
    }
    void filterConversion() {
        QFETCH(QByteArray, filter);
        QFETCH(QString, expected);
        QCOMPARE(toQtFilter(filter.toStdString()), expected);
    }

    // CR LF and LF CR each count as one break, and so does either character alone. Two equal
    // characters are two breaks, because only unlike neighbours form a pair.
    void lineBreaks_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("CR LF") << bytes("one\r\ntwo") << "one\ntwo";
        QTest::newRow("LF CR") << bytes("one\n\rtwo") << "one\ntwo";
        QTest::newRow("lone CR") << bytes("one\rtwo") << "one\ntwo";
        QTest::newRow("lone LF") << bytes("one\ntwo") << "one\ntwo";
        QTest::newRow("two CR LF") << bytes("one\r\n\r\ntwo") << "one\n\ntwo";
        QTest::newRow("two CR") << bytes("one\r\rtwo") << "one\n\ntwo";
        QTest::newRow("two LF") << bytes("one\n\ntwo") << "one\n\ntwo";
        // Read from the left: LF CR is one break and the LF left over is a second, so an empty
        // line remains.
        QTest::newRow("LF CR LF") << bytes("one\n\r\ntwo") << "one\n\ntwo";
        QTest::newRow("trailing") << bytes("one\r\n") << "one\n";
        QTest::newRow("latin-1 kept") << bytes("caf\xe9\r\n") << QString::fromUtf8("caf\xc3\xa9\n");
    }
    void lineBreaks() {
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        QCOMPARE(normaliseLineBreaks(text.toStdString()), expected);
    }

    void messageBoxShape_data() {
        // A column of this enum, and QFETCH of it, need the metatype declarations at the top of
        // the file.
        QTest::addColumn<MsgButtons>("set");
        QTest::addColumn<MsgIcon>("icon");
        QTest::addColumn<QByteArray>("title");
        QTest::addColumn<int>("defaultIndex");
        // Qt's icon and button values are kept as plain ints, so they need no metatype
        // declarations of their own.
        QTest::addColumn<int>("expectedIcon");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addColumn<QList<int>>("expectedButtons");
        QTest::addColumn<int>("expectedDefault");
        using B = QMessageBox;
        QTest::newRow("ok, stop") << MsgButtons::OK << MsgIcon::Stop << bytes("Error") << 0 << int(B::Critical)
                                  << "Error" << QList<int>{B::Ok} << int(B::Ok);
        // The default index counts from 0 within the set, so 1 means No here. The empty title is
        // replaced by the application's.
        QTest::newRow("yes no, question, second default")
            << MsgButtons::YesNo << MsgIcon::Question << bytes("") << 1 << int(B::Question) << kApplicationTitle
            << QList<int>{B::Yes, B::No} << int(B::No);
        QTest::newRow("yes no cancel, exclamation, third default")
            << MsgButtons::YesNoCancel << MsgIcon::Exclamation << bytes("Save") << 2 << int(B::Warning) << "Save"
            << QList<int>{B::Yes, B::No, B::Cancel} << int(B::Cancel);
        QTest::newRow("abort retry ignore, information")
            << MsgButtons::AbortRetryIgnore << MsgIcon::Information << bytes("") << 1 << int(B::Information)
            << kApplicationTitle << QList<int>{B::Abort, B::Retry, B::Ignore} << int(B::Retry);
        QTest::newRow("retry cancel, no icon") << MsgButtons::RetryCancel << MsgIcon::None << bytes("") << 0
                                               << int(B::NoIcon) << kApplicationTitle
                                               << QList<int>{B::Retry, B::Cancel} << int(B::Retry);
        // Index 5 lies outside a set of two buttons, so OK, the first, becomes the default.
        QTest::newRow("ok cancel, default out of range falls back to the first")
            << MsgButtons::OKCancel << MsgIcon::None << bytes("") << 5 << int(B::NoIcon) << kApplicationTitle
            << QList<int>{B::Ok, B::Cancel} << int(B::Ok);
    }
    void messageBoxShape() {
        QFETCH(MsgButtons, set);
        QFETCH(MsgIcon, icon);
        QFETCH(QByteArray, title);
        QFETCH(int, defaultIndex);
        QFETCH(int, expectedIcon);
        QFETCH(QString, expectedTitle);
        QFETCH(QList<int>, expectedButtons);
        QFETCH(int, expectedDefault);

        // The text holds both a CR LF to be normalised and something that looks like markup. As
        // plain text, "<two>" must stay visible instead of being taken for a tag.
        MessageBoxRequest request{"Line one\r\nLine <two>", set, icon, title.toStdString(), defaultIndex};
        auto box = buildMessageBox(request);
        QCOMPARE(int(box->icon()), expectedIcon);
        QCOMPARE(box->windowTitle(), expectedTitle);
        QCOMPARE(box->text(), QStringLiteral("Line one\nLine <two>"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        QList<int> buttons;
        // Walks the set in messageButtons' order, because the box may arrange its own buttons
        // differently from one desktop style to another.
        for (const auto& [button, answer] : messageButtons(set)) {
            // button() returns null for a standard button the box does not hold.
            QVERIFY(box->button(button) != nullptr);
            buttons << int(button);
        }
        QCOMPARE(buttons, expectedButtons);
        // The loop only looks up buttons it expects; comparing the counts also catches an extra
        // one.
        QCOMPARE(box->buttons().size(), expectedButtons.size());
        QCOMPARE(int(box->standardButton(box->defaultButton())), expectedDefault);
    }

    // Every button of every set gives its own answer when the user presses it.
    void messageBoxAnswers() {
        // The answers stand in the same order as messageButtons gives the buttons, since the two
        // lists are compared index by index.
        const std::pair<MsgButtons, std::vector<MsgAnswer>> sets[] = {
            {MsgButtons::OK, {MsgAnswer::OK}},
            {MsgButtons::OKCancel, {MsgAnswer::OK, MsgAnswer::Cancel}},
            {MsgButtons::AbortRetryIgnore, {MsgAnswer::Abort, MsgAnswer::Retry, MsgAnswer::Ignore}},
            {MsgButtons::YesNoCancel, {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel}},
            {MsgButtons::YesNo, {MsgAnswer::Yes, MsgAnswer::No}},
            {MsgButtons::RetryCancel, {MsgAnswer::Retry, MsgAnswer::Cancel}},
        };
        for (const auto& [set, answers] : sets) {
            const auto buttons = messageButtons(set);
            QCOMPARE(buttons.size(), answers.size());
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                // A click closes the box, so every button gets a fresh one.
                auto box = buildMessageBox(MessageBoxRequest{"?", set, MsgIcon::None, "", 0});
                // open() returns at once, unlike exec(), which would block here before the click
                // could be sent.
                box->open();
                QAbstractButton* pressed = box->button(buttons[i].first);
                QTest::mouseClick(pressed, Qt::LeftButton);
                QVERIFY(!box->isVisible());
                QCOMPARE(box->clickedButton(), pressed);
                QCOMPARE(answerFor(*box, box->clickedButton()), answers[i]);
            }
        }
    }

    // Escape means Cancel where the set has it, and OK where that is the only button. YesNo and
    // AbortRetryIgnore have no Cancel and no row here.
    void messageBoxEscape_data() {
        QTest::addColumn<MsgButtons>("set");
        QTest::addColumn<MsgAnswer>("expected");
        QTest::newRow("ok only") << MsgButtons::OK << MsgAnswer::OK;
        QTest::newRow("ok cancel") << MsgButtons::OKCancel << MsgAnswer::Cancel;
        QTest::newRow("yes no cancel") << MsgButtons::YesNoCancel << MsgAnswer::Cancel;
        QTest::newRow("retry cancel") << MsgButtons::RetryCancel << MsgAnswer::Cancel;
    }
    void messageBoxEscape() {
        QFETCH(MsgButtons, set);
        QFETCH(MsgAnswer, expected);
        auto box = buildMessageBox(MessageBoxRequest{"?", set, MsgIcon::None, "", 0});
        box->open();
        // The key is sent only once the window is really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QTest::keyClick(box.get(), Qt::Key_Escape);
        QVERIFY(!box->isVisible());
        QCOMPARE(answerFor(*box, box->clickedButton()), expected);
    }

    void inputDialog() {
        // The three fields are the prompt, the title and the text offered at first. An empty title
        // falls back to the application's, and the prompt's CR LF becomes a single line feed.
        auto dialog = buildInputDialog(InputBoxRequest{"Address:\r\n(hex)", "", "E000"});
        QCOMPARE(dialog->windowTitle(), QString::fromLatin1(kApplicationTitle));
        QCOMPARE(dialog->labelText(), QStringLiteral("Address:\n(hex)"));
        QCOMPARE(dialog->textValue(), QStringLiteral("E000"));
        QCOMPARE(dialog->inputMode(), QInputDialog::TextInput);

        auto titled = buildInputDialog(InputBoxRequest{"Name", "Symbol", ""});
        QCOMPARE(titled->windowTitle(), QStringLiteral("Symbol"));
        QVERIFY(titled->textValue().isEmpty());
    }

    // A name must reach the core as typed or be refused there: what Latin-1 lacks is marked
    // for it, while other answers keep the "?" they always had.
    void inputAnswerText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("marks");
        QTest::addColumn<QByteArray>("expected");
        QTest::newRow("ascii") << QStringLiteral("LOOP") << true << bytes("LOOP");
        QTest::newRow("last latin-1 character") << QString::fromUtf8("\xc3\xbf") << true << bytes("\xff");
        // U+0100 is one past the last Latin-1 character, U+00FF, which the row before still passes
        // through unchanged. With marking on it becomes the byte 0x1A.
        QTest::newRow("first beyond latin-1") << QString(QChar(0x100)) << true << bytes("\x1a");
        QTest::newRow("umlauts and euro") << QString::fromUtf8("\xc3\x84\xc3\x96\xc3\x9c\xe2\x82\xac") << true
                                          << bytes("\xc4\xd6\xdc\x1a");
        // A question mark the user typed stays as it is, so it cannot be confused with a marked
        // character.
        QTest::newRow("typed question mark") << QStringLiteral("A?") << true << bytes("A?");
        QTest::newRow("euro unmarked") << QString::fromUtf8("5\xe2\x82\xac") << false << bytes("5?");
        QTest::newRow("umlaut unmarked") << QString::fromUtf8("\xc3\x84") << false << bytes("\xc4");
    }
    void inputAnswerText() {
        QFETCH(QString, typed);
        QFETCH(bool, marks);
        QFETCH(QByteArray, expected);
        InputBoxRequest request{"Name", "", ""};
        // Only this flag decides between 0x1A and "?" for a character that Latin-1 lacks;
        // characters it has come out the same either way.
        request.marksMissingCharacters = marks;
        QCOMPARE(QByteArray::fromStdString(InputAnswerText(typed, request)), expected);
    }

    void printingLayout() {
        PrintJob job;
        job.fontName = "Courier New";
        job.fontSize = 10;
        // Two pages with four lines in all, one of them empty.
        job.pages = {{"ORG $E000", "", "LDAA #1"}, {"END"}};

        RecordingDevice device;
        QPainter painter(&device);
        int newPages = 0;
        // renderJob calls back when it needs another page. Moving the engine's page on in the
        // callback stamps all later text with the new number.
        renderJob(painter, job, [&] {
            ++newPages;
            ++device.engine.page;
        });
        // Painting is finished before the records are read, and while the device still exists.
        painter.end();

        // The callback runs between pages, not before the first: two pages make one call.
        QCOMPARE(newPages, 1);
        const auto& drawn = device.engine.drawn;
        // Four lines leave three records, because the empty line draws nothing.
        QCOMPARE(drawn.size(), std::size_t(3));
        QCOMPARE(drawn[0].text, QStringLiteral("ORG $E000"));
        QCOMPARE(drawn[1].text, QStringLiteral("LDAA #1"));
        QCOMPARE(drawn[2].text, QStringLiteral("END"));
        QCOMPARE(drawn[0].page, 0);
        QCOMPARE(drawn[1].page, 0);
        QCOMPARE(drawn[2].page, 1);
        // The empty line still takes its place: the third line sits two lines below the first.
        QFont font(QStringLiteral("Courier New"));
        font.setPointSize(10);
        // Measured against the recording device, not the screen, so that the spacing follows the
        // same 96 dots per inch as the drawing.
        const int lineSpacing = QFontMetrics(font, &device).lineSpacing();
        QVERIFY(lineSpacing > 0);
        QCOMPARE(drawn[1].at.y() - drawn[0].at.y(), qreal(2 * lineSpacing));
        // A new page starts at the top again.
        QCOMPARE(drawn[2].at.y(), drawn[0].at.y());
        for (const DrawnText& text : drawn) {
            QCOMPARE(text.font.family(), QStringLiteral("Courier New"));
            QCOMPARE(text.font.pointSize(), 10);
        }
    }

    void timerTicksWhileTicking() {
        QtPlatform platform;
        Timer timer;
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        timer.setInterval(5);
        // Attached while not yet ticking, so the platform has to notice the later
        // setTicking(true).
        platform.attachTimer(timer);
        timer.setTicking(true);
        // Runs the event loop while it checks, which is what lets the timer tick, and gives up
        // after half a second.
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 500);
        // The Timer is declared after the platform and so is destroyed first; detaching here ends
        // the connection while both still exist.
        platform.detachTimer(timer);
    }

    // A timer that turns itself off, or whose interval drops to 0, stops while a second
    // timer keeps ticking as the clock.
    void timerStopsWhenTheModelSaysSo_data() {
        QTest::addColumn<bool>("byInterval");
        QTest::newRow("ticking off") << false;
        QTest::newRow("interval 0") << true;
    }
    void timerStopsWhenTheModelSaysSo() {
        QFETCH(bool, byInterval);
        QtPlatform platform;
        Timer stopping;
        Timer clock;
        int stoppingTicks = 0;
        int clockTicks = 0;
        stopping.onTimer = [&] {
            // The third tick stops the timer from inside its own callback, the moment when a
            // platform could most easily let one more tick through.
            if (++stoppingTicks == 3) {
                if (byInterval) {
                    stopping.setInterval(0);
                } else {
                    stopping.setTicking(false);
                }
            }
        };
        clock.onTimer = [&] { ++clockTicks; };
        stopping.setInterval(2);
        clock.setInterval(2);
        stopping.setTicking(true);
        clock.setTicking(true);
        platform.attachTimer(stopping);
        platform.attachTimer(clock);
        // Both timers have the same 2 ms interval, so by the clock's twelfth tick a timer that had
        // not stopped would be well past three.
        QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 12, 800);
        QCOMPARE(stoppingTicks, 3);

        // Back on: it ticks again.
        if (byInterval) {
            // Only the interval is put back. The test never turned ticking off in this case, so a
            // usable interval alone must restart the timer.
            stopping.setInterval(2);
        } else {
            stopping.setTicking(true);
        }
        QTRY_VERIFY_WITH_TIMEOUT(stoppingTicks > 3, 500);
        platform.detachTimer(stopping);
        platform.detachTimer(clock);
    }

    void timerFollowsANewInterval() {
        QtPlatform platform;
        Timer timer;
        int ticks = 0;
        timer.onTimer = [&] { ++ticks; };
        // At one minute per tick, two ticks within half a second can only come from the new
        // interval, which is set after attaching.
        timer.setInterval(60000);
        timer.setTicking(true);
        platform.attachTimer(timer);
        timer.setInterval(2);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 500);
        platform.detachTimer(timer);
    }

    void timerAttachedBeforeTicking() {
        QtPlatform platform;
        Timer idle;
        Timer clock;
        int idleTicks = 0;
        int clockTicks = 0;
        idle.onTimer = [&] { ++idleTicks; };
        clock.onTimer = [&] { ++clockTicks; };
        idle.setInterval(2);
        clock.setInterval(2);
        clock.setTicking(true);
        // Attached with a valid interval but not ticking: it must stay silent while the clock
        // shows that time passes.
        platform.attachTimer(idle);
        platform.attachTimer(clock);
        QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 5, 500);
        QCOMPARE(idleTicks, 0);
        idle.setTicking(true);
        QTRY_VERIFY_WITH_TIMEOUT(idleTicks >= 2, 500);
        platform.detachTimer(idle);
        platform.detachTimer(clock);
    }

    void detachedTimerIsLetGo() {
        QtPlatform platform;
        Timer detached;
        Timer clock;
        int detachedTicks = 0;
        int clockTicks = 0;
        // Detaching from inside its own tick is what a "run once" timer does.
        detached.onTimer = [&] {
            ++detachedTicks;
            // The timer goes away in the middle of its own tick, so the platform must not rely on
            // still holding it when the callback returns.
            platform.detachTimer(detached);
        };
        clock.onTimer = [&] { ++clockTicks; };
        detached.setInterval(2);
        clock.setInterval(2);
        detached.setTicking(true);
        clock.setTicking(true);
        platform.attachTimer(detached);
        platform.attachTimer(clock);
        QTRY_VERIFY_WITH_TIMEOUT(clockTicks >= 10, 800);
        QCOMPARE(detachedTicks, 1);
        // With no listener left on the model, a later change to the timer cannot reach the
        // platform.
        QVERIFY(detached.changed.empty());
        platform.detachTimer(clock);
        QVERIFY(clock.changed.empty());
    }

    void platformLetsGoOfItsTimers() {
        Timer timer;
        timer.setInterval(2);
        timer.setTicking(true);
        {
            QtPlatform platform;
            platform.attachTimer(timer);
            QVERIFY(!timer.changed.empty());
        }
        QVERIFY(timer.changed.empty());
        timer.setTicking(false);  // nothing left listening
    }

    // Half a second's wait sleeps between Timer1's ticks: a handful of calls into the event
    // loop and little processor time, where spinning makes millions of calls.
    void timedWaitSleeps() {
        CountingPlatform platform;
        Timer timer1;
        const bool closing = false;
        // The countdown starts and stops timer1 itself; the test only attaches it, so that the
        // platform delivers its ticks.
        CountdownTimer countdown(timer1, platform, closing);
        platform.attachTimer(timer1);
        QElapsedTimer took;
        took.start();
        const double cpuBefore = threadCpuMs();
        // WaitTicks returns only when the wait is over, and timer1's ticks must be delivered by
        // the platform in the meantime.
        countdown.WaitTicks(kAnimationSlot, 5);
        const double cpuMs = threadCpuMs() - cpuBefore;
        // Five ticks were asked for; the lower limit allows the wait to come out up to one tick
        // short.
        QVERIFY2(took.elapsed() >= 4 * kTickMs, qPrintable(QString::number(took.elapsed())));
        QVERIFY2(platform.calls <= 50, qPrintable(QString::number(platform.calls)));
        QVERIFY2(cpuMs < 100, qPrintable(QString::number(cpuMs)));
        QVERIFY(!timer1.ticking());
        platform.detachTimer(timer1);
    }

    // A five-second wait ends at once when the application closes or the waiter's flag (an
    // Abort) is raised by an event while it sleeps.
    void timedWaitEndsAtOnceWhenInterrupted_data() {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("abort") << false;
        QTest::newRow("closing") << true;
    }
    void timedWaitEndsAtOnceWhenInterrupted() {
        QFETCH(bool, byClosing);
        QtPlatform platform;
        Timer timer1;
        bool closing = false;
        bool aborted = false;
        CountdownTimer countdown(timer1, platform, closing);
        platform.attachTimer(timer1);
        QElapsedTimer took;
        // Fires from the event loop inside the wait, so the flag changes while WaitTicks is still
        // running. The conditional picks the variable itself, not a copy of its value.
        QTimer::singleShot(150, [&] { (byClosing ? closing : aborted) = true; });
        took.start();
        countdown.WaitTicks(kAnimationSlot, 50, &aborted);
        QVERIFY2(took.elapsed() < 1000, qPrintable(QString::number(took.elapsed())));
        // An interrupted wait must leave no ticks behind in its slot, and timer1 must be stopped
        // as after a full wait.
        QCOMPARE(countdown.slot(kAnimationSlot), 0);
        QVERIFY(!timer1.ticking());
        platform.detachTimer(timer1);
    }

    // With nothing arriving, waits for events sleep to their timeout: a fifth of a second
    // of 50 ms waits takes a few of them, not a spin.
    // Events that took long wait longer for their next run, so they cost a run about a
    // twentieth of its time; a click still arrives within kLongestEventInterval.
    void eventIntervalFollowsWhatTheEventsCost_data() {
        // The interval is twenty times what the events took, held between 4000 and 40000
        // microseconds. 201 gives 4020, 150 would give 3000 and is raised to 4000, and 30000 would
        // give 600000 and is cut to 40000.
        QTest::addColumn<int>("tookMicroseconds");
        QTest::addColumn<int>("intervalMicroseconds");
        QTest::newRow("nothing to do") << 0 << 4000;
        QTest::newRow("quick") << 150 << 4000;
        QTest::newRow("the last at the least interval") << 200 << 4000;
        QTest::newRow("the first past it") << 201 << 4020;
        QTest::newRow("a repaint of many views") << 1700 << 34000;
        QTest::newRow("the last under the longest") << 1999 << 39980;
        QTest::newRow("at the longest") << 2000 << 40000;
        QTest::newRow("slower still") << 30000 << 40000;
    }

    void eventIntervalFollowsWhatTheEventsCost() {
        QFETCH(int, tookMicroseconds);
        QFETCH(int, intervalMicroseconds);
        const auto interval = QtPlatform::eventIntervalAfter(std::chrono::microseconds(tookMicroseconds));
        // Converted to microseconds first, so the comparison does not depend on the unit the
        // function returns.
        QCOMPARE(std::chrono::duration_cast<std::chrono::microseconds>(interval).count(), intervalMicroseconds);
    }

    void slowEventsComeLessOftenAndQuickOnesAtTheirPace() {
        QtPlatform platform;
        QObject receiver;
        int ran = 0;
        // Queues an event that runs only when the platform lets events run, and that keeps the
        // thread busy for the given time.
        const auto post = [&](std::chrono::milliseconds busy) {
            QMetaObject::invokeMethod(
                &receiver,
                [&ran, busy] {
                    const auto until = std::chrono::steady_clock::now() + busy;
                    while (std::chrono::steady_clock::now() < until) {
                    }
                    ++ran;
                },
                Qt::QueuedConnection);
        };
        // Yields until the clock has moved `time` on, as a run's lines would.
        const auto yieldFor = [&](std::chrono::milliseconds time) {
            const auto until = std::chrono::steady_clock::now() + time;
            while (std::chrono::steady_clock::now() < until) platform.yield();
        };
        // Lets the platform settle first, so that the next events fall due after the least
        // interval.
        yieldFor(2 * QtPlatform::kEventInterval);
        post(std::chrono::milliseconds(5));  // 5 ms of events: the next wait the longest
        yieldFor(2 * QtPlatform::kEventInterval);
        QCOMPARE(ran, 1);
        // Read once the slow event has run, so the time measured from here is a little shorter
        // than the time since that event.
        const auto slowRanBy = std::chrono::steady_clock::now();
        // Posted during the long interval, so it must still be waiting after twice the least
        // interval.
        post(std::chrono::milliseconds(0));
        yieldFor(2 * QtPlatform::kEventInterval);
        if (std::chrono::steady_clock::now() - slowRanBy < QtPlatform::kLongestEventInterval - QtPlatform::kEventInterval) {
            QCOMPARE(ran, 1);  // unless the machine held this thread that long
        }
        // Yields for longer than the longest interval, after which the waiting event must have
        // run.
        yieldFor(QtPlatform::kLongestEventInterval + QtPlatform::kEventInterval);
        QCOMPARE(ran, 2);
        // Quick events keep the least interval.
        post(std::chrono::milliseconds(0));
        // The event before this one was quick, so the interval has dropped back and twice the
        // least interval is enough again.
        yieldFor(2 * QtPlatform::kEventInterval);
        QCOMPARE(ran, 3);
    }

    void waitsForEventsSleepToTheirTimeout() {
        QtPlatform platform;
        QElapsedTimer took;
        took.start();
        int waits = 0;
        while (took.elapsed() < 200) {
            // Waits that sleep their full 50 ms need about four rounds to fill 200 ms. The limit
            // of 20 leaves room for some that wake early.
            platform.waitForEvents(std::chrono::milliseconds(50));
            ++waits;
        }
        QVERIFY2(waits <= 20, qPrintable(QString::number(waits)));
    }

    void randomNumbers() {
        QtPlatform platform;
        platform.seedRandomFromClock();
        // Starting at the opposite ends makes the first value replace both.
        double smallest = 1;
        double largest = 0;
        for (int i = 0; i < 10000; ++i) {
            const double value = platform.nextRandom();
            QVERIFY(value >= 0.0);
            QVERIFY(value < 1.0);
            smallest = std::min(smallest, value);
            largest = std::max(largest, value);
        }
        // Spread over the whole range, not stuck in a corner of it.
        QVERIFY(smallest < 0.01);
        QVERIFY(largest > 0.99);
    }

    void unseededSequenceRepeatsAndSeedingChangesIt() {
        QtPlatform first;
        QtPlatform second;
        QtPlatform seeded;
        seeded.seedRandomFromClock();
        bool differs = false;
        for (int i = 0; i < 8; ++i) {
            const double value = first.nextRandom();
            // Two platforms that were never seeded must give the same values step by step, each
            // keeping its own place in the sequence.
            QCOMPARE(second.nextRandom(), value);
            // One differing value among the eight is enough, since a single match between
            // different sequences would prove nothing.
            if (seeded.nextRandom() != value) differs = true;
        }
        QVERIFY(differs);
    }
};

// Supplies main(), which creates the application object and runs the slots. The .moc include after
// it is needed because a class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(PlatformTests)
#include "platform_tests.moc"
