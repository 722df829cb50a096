// SPDX-License-Identifier: GPL-3.0-or-later
// The binders, both ways across the seam: model changes reach the widgets, and the user's
// keys and clicks on the widgets reach the models.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/Buttons.h"
#include "controls/Form.h"
#include "controls/ListBox.h"
#include "controls/MenuItem.h"
#include "controls/TextBox.h"
#include "qt/MainWindow.h"
#include "qt/RefreshTick.h"
#include "qt/binders/CommandButtonBinder.h"
#include "qt/binders/ControlBinder.h"
#include "qt/binders/ListBoxBinder.h"
#include "qt/binders/MenuItemBinder.h"
#include "qt/binders/TextBoxBinder.h"
#include "tests/qt/QtTestSupport.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::Host;

namespace {

// How a key hook treats the characters it is offered.
enum class Hook { PassAll, SwallowDigits, LowerCaseA, HashIsBackspace, UpperCase };

// The hook keeps a reference to the caller's vector, so that vector must live as long as keys can
// reach the box. The key is recorded before the switch changes it, so the list holds what was
// offered and not what came of it. A key set to 0 is swallowed.
void installHook(TextBox& box, Hook hook, std::vector<int>& offered) {
    box.onKeyPress = [hook, &offered](int& key) {
        offered.push_back(key);
        switch (hook) {
            case Hook::PassAll: break;
            case Hook::SwallowDigits:
                if (key >= '0' && key <= '9') key = 0;
                break;
            case Hook::LowerCaseA:
                if (key == 'A') key = 'a';
                break;
            case Hook::HashIsBackspace:
                if (key == '#') key = kKeyBackspace;
                break;
            case Hook::UpperCase:
                // Upper and lower case letters lie 32 apart in ASCII: 'a' is 97 and becomes 65,
                // 'A'. The range check keeps digits and spaces as they are.
                if (key >= 'a' && key <= 'z') key -= 32;
                break;
        }
    };
}

// Collects the item texts from top to bottom, so that one comparison with itemsOf() catches a
// wrong text, a wrong order and a wrong count alike.
QStringList rowsOf(const QListWidget& list) {
    QStringList rows;
    for (int i = 0; i < list.count(); ++i) rows << list.item(i)->text();
    return rows;
}

// Model strings hold one Latin-1 byte per character, so they are widened as such before they are
// compared with the widget's text.
QStringList itemsOf(const ListBox& model) {
    QStringList items;
    for (const std::string& item : model.items()) items << QString::fromLatin1(item.c_str());
    return items;
}

// The rectangle is in the viewport's coordinates, so clicks at this point must be sent to
// list.viewport() and not to the list. The row must exist, since item() returns null for any
// other.
QPoint centreOfRow(const QListWidget& list, int row) { return list.visualItemRect(list.item(row)).center(); }

}  // namespace

// Lets a Hook be a column of a test's data table. The macro specialises a Qt template and so has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Hook)

class BinderTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // --- every control -------------------------------------------------------------

    void commonPropertiesFollowTheModel() {
        // The model is declared before the host, here and in the tests below, so it is destroyed
        // after it: the widgets go while their model still exists.
        Control model("lblStatus");
        Host host;
        QVERIFY(host.ready());
        auto* label = new QLabel(&host);
        // Taken before the binder touches the label, because these are the values the defaults
        // must bring back further down.
        const QColor systemText = label->palette().color(QPalette::WindowText);
        const QFont systemFont = label->font();
        new ControlBinder(model, *label);

        model.setGeometry({10, 20, 120, 30});
        QCOMPARE(label->geometry(), QRect(10, 20, 120, 30));
        // Changing one edge moves the label and leaves its top and size alone.
        model.setLeft(15);
        QCOMPARE(label->geometry(), QRect(15, 20, 120, 30));

        // isVisible() is true only while the parents are shown too, so this check also relies on
        // the host being on screen.
        QVERIFY(label->isVisible());
        model.setVisible(false);
        QVERIFY(!label->isVisible());
        model.setVisible(true);
        QVERIFY(label->isVisible());

        model.setEnabled(false);
        QVERIFY(!label->isEnabled());
        model.setEnabled(true);
        QVERIFY(label->isEnabled());

        model.setFontName("Courier New");
        model.setFontSize(13.5);
        model.setFontBold(true);
        QCOMPARE(label->font().family(), QStringLiteral("Courier New"));
        QCOMPARE(label->font().pointSizeF(), 13.5);
        QVERIFY(label->font().bold());
        // An empty name and a size of 0 mean no choice of font, so the label must return to the
        // font it had before binding.
        model.setFontName("");
        model.setFontSize(0);
        model.setFontBold(false);
        QCOMPARE(label->font().family(), systemFont.family());
        QCOMPARE(label->font().pointSizeF(), systemFont.pointSizeF());
        QVERIFY(!label->font().bold());

        model.setForeColour(0x0000FF);  // red, as 0x00BBGGRR
        model.setBackColour(0xFF8000);  // a blue with some green
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), QColor(255, 0, 0));
        // The lowest byte is red: 0xFF8000 has blue 0xFF, green 0x80 and red 0, which makes
        // QColor(0, 128, 255).
        QCOMPARE(label->palette().color(QPalette::Window), QColor(0, 128, 255));
        QVERIFY(label->autoFillBackground());
        // The default colour is a marker and not a colour to paint. The text takes the system's
        // colour again and the label stops filling its own background.
        model.setForeColour(kDefaultColour);
        model.setBackColour(kDefaultColour);
        QCOMPARE(label->palette().color(QPalette::Active, QPalette::WindowText), systemText);
        QVERIFY(!label->autoFillBackground());
    }

    void propertiesSetBeforeBindingAreApplied() {
        // Nothing changes on the model after the binder is made, so the values checked below can
        // only come from the binder reading the model as it starts.
        Control model("picBoard");
        model.setGeometry({5, 6, 70, 80});
        model.setVisible(false);
        model.setEnabled(false);
        Host host;
        QVERIFY(host.ready());
        auto* widget = new QWidget(&host);
        // Shown first, so that the hidden state checked below must be the binder's doing and not
        // just that of a widget never shown.
        widget->show();
        new ControlBinder(model, *widget);
        QCOMPARE(widget->geometry(), QRect(5, 6, 70, 80));
        QVERIFY(!widget->isVisible());
        QVERIFY(!widget->isEnabled());
    }

    void colours_data() {
        // The column is 64 bits wide because system colours such as 0x80000005 have the top bit of
        // 32 set and would turn negative in a 32-bit int.
        QTest::addColumn<qint64>("colour");
        QTest::addColumn<QColor>("expected");
        const QPalette system = QApplication::palette();
        QTest::newRow("red") << qint64(0x0000FF) << QColor(255, 0, 0);
        QTest::newRow("green") << qint64(0x00FF00) << QColor(0, 255, 0);
        QTest::newRow("blue") << qint64(0xFF0000) << QColor(0, 0, 255);
        // Bytes from low to high are red, green and blue: 0x56, 0x34 and 0x12.
        QTest::newRow("mixed") << qint64(0x123456) << QColor(0x56, 0x34, 0x12);
        // A default-constructed QColor is invalid, which here means that the model names no colour
        // and the widget should keep its own.
        QTest::newRow("default") << qint64(kDefaultColour) << QColor();
        // With the top bit set, the low part is an index into the system's colours: 5 gives the
        // palette's Base and 0x0F its Button. An index with no counterpart gives an invalid
        // colour, like the default.
        QTest::newRow("system window background") << qint64(0x80000005) << system.color(QPalette::Base);
        QTest::newRow("system button face") << qint64(0x8000000F) << system.color(QPalette::Button);
        QTest::newRow("unknown system colour") << qint64(0x80000063) << QColor();
    }
    void colours() {
        QFETCH(qint64, colour);
        QFETCH(QColor, expected);
        // The expected system colours were read from this same application palette, so the test
        // holds under any desktop theme.
        QCOMPARE(toQColor(colour, QApplication::palette()), expected);
    }

    // --- text boxes ----------------------------------------------------------------

    void textBoxShowsModelText() {
        TextBox model("txtAddress");
        model.setText("E000");
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        new TextBoxBinder(model, *edit);
        QCOMPARE(edit->text(), QStringLiteral("E000"));
        // In the model é is the single byte 0xE9. The expected side spells the same letter as its
        // two UTF-8 bytes, so a binder that took model text for UTF-8 would fail here.
        model.setText("caf\xe9");
        QCOMPARE(edit->text(), QString::fromUtf8("caf\xc3\xa9"));
        model.setText("");
        QVERIFY(edit->text().isEmpty());
    }

    void typingReachesTheModelOnce() {
        TextBox model("txtAddress");
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        new TextBoxBinder(model, *edit);
        int changes = 0;
        // Connected after the binder, so the count covers only the changes the typing makes.
        model.textChanged.connect([&] { ++changes; });

        QTest::keyClicks(edit, "F800");
        QCOMPARE(model.text(), std::string("F800"));
        QCOMPARE(changes, 4);  // one per key: no echo back from the widget
        QCOMPARE(model.caret(), std::size_t(4));

        // The model's caret follows the widget's cursor, so typing in the middle works.
        QTest::keyClick(edit, Qt::Key_Home);
        // Home changes no text, so the caret has to reach the model by cursor movement alone.
        QCOMPARE(model.caret(), std::size_t(0));
        QTest::keyClick(edit, Qt::Key_Right);
        QTest::keyClicks(edit, "x");
        // The caret stood at 1, after the F, so the x goes in there and the caret moves on to 2. A
        // model that inserted at its own old caret would give "F800x".
        QCOMPARE(model.text(), std::string("Fx800"));
        QCOMPARE(model.caret(), std::size_t(2));
        QCOMPARE(edit->cursorPosition(), 2);
    }

    // A row gives the hook, the keys typed, the text that must remain and the codes the hook must
    // have been offered, in order. The codes are those from before the hook's change.
    void keyHook_data() {
        QTest::addColumn<Hook>("hook");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<QList<int>>("expectedOffered");
        // Backspace is offered like a character, as code 8, and since the hook lets it pass it
        // then removes the b.
        QTest::newRow("passes everything") << Hook::PassAll << "ab\b" << "a" << QList<int>{'a', 'b', 8};
        QTest::newRow("swallows digits") << Hook::SwallowDigits << "a1b2" << "ab" << QList<int>{'a', '1', 'b', '2'};
        QTest::newRow("replaces A with a") << Hook::LowerCaseA << "AbA" << "aba" << QList<int>{'A', 'b', 'A'};
        // The hook is offered '#', not 8, but the 8 it puts in its place is carried out: "ab"
        // loses its b and the c follows, giving "ac".
        QTest::newRow("replacement is a backspace") << Hook::HashIsBackspace << "ab#c" << "ac"
                                                    << QList<int>{'a', 'b', '#', 'c'};
        // Enter reaches the hook as 13 but adds nothing to a single-line text.
        QTest::newRow("enter is offered as 13") << Hook::PassAll << "a\r" << "a" << QList<int>{'a', 13};
        QTest::newRow("upper case") << Hook::UpperCase << "ld a" << "LD A" << QList<int>{'l', 'd', ' ', 'a'};
    }
    void keyHook() {
        QFETCH(Hook, hook);
        QFETCH(QString, typed);
        QFETCH(QString, expectedText);
        QFETCH(QList<int>, expectedOffered);

        TextBox model("txtEntry");
        std::vector<int> offered;
        installHook(model, hook, offered);
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        new TextBoxBinder(model, *edit);

        // Sends the characters as separate key presses, so the hook gets to decide about one
        // before the next arrives.
        QTest::keyClicks(edit, typed);
        // Widget and model are both checked, since a swallowed or replaced key could be right on
        // one side and wrong on the other.
        QCOMPARE(edit->text(), expectedText);
        QCOMPARE(QString::fromLatin1(model.text().c_str()), expectedText);
        QCOMPARE(QList<int>(offered.begin(), offered.end()), expectedOffered);
    }

    void keysWithoutTextPassTheHook() {
        TextBox model("txtEntry");
        std::vector<int> offered;
        // The digit-swallowing hook makes a wrong route visible: a key or pasted text that went
        // through it would lose its digits.
        installHook(model, Hook::SwallowDigits, offered);
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        new TextBoxBinder(model, *edit);
        model.setText("12");
        // Clears the record so that the check at the end speaks only of the keys pressed below.
        offered.clear();

        QTest::keyClick(edit, Qt::Key_Left);
        // The cursor stood at 2, after "12", and Left takes it to 1. Delete then removes the 2 and
        // leaves "1".
        QCOMPARE(edit->cursorPosition(), 1);
        QTest::keyClick(edit, Qt::Key_Delete);
        QCOMPARE(model.text(), std::string("1"));

        // Ctrl chords are shortcuts: paste works although the hook swallows digits.
        QGuiApplication::clipboard()->setText(QStringLiteral("99"));
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        // The cursor is still at 1, after the remaining "1", so the pasted "99" gives "199".
        QCOMPARE(model.text(), std::string("199"));
        // Left, Delete and Ctrl+V all went past the hook.
        QVERIFY(offered.empty());
    }

    void hookMayRewriteTheText() {
        // A hook that takes Enter as "submit": it reads the text, clears it and swallows the key.
        TextBox model("txtCommand");
        std::string submitted;
        // The hook changes the text of the very box whose key press is being handled, so the
        // binder must carry on from the model as the hook leaves it and not from a text it read
        // earlier.
        model.onKeyPress = [&](int& key) {
            if (key != kKeyEnter) return;
            // The text must be copied before setText() clears it.
            submitted = model.text();
            model.setText("");
            // Swallows the Enter, so that nothing more is done with it once the text is gone.
            key = 0;
        };
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        new TextBoxBinder(model, *edit);
        QTest::keyClicks(edit, "RUN\r");
        QCOMPARE(submitted, std::string("RUN"));
        QVERIFY(edit->text().isEmpty());
        // Typing again shows that widget and model are still in step after the clearing: the S
        // stands alone, with nothing of "RUN" left.
        QTest::keyClicks(edit, "S");
        QCOMPARE(model.text(), std::string("S"));
    }

    void textBoxHooksForMouseAndFocus() {
        TextBox model("txtEntry");
        int moves = 0;
        int gotFocus = 0;
        int lostFocus = 0;
        model.onMouseMove = [&] { ++moves; };
        model.onGotFocus = [&] { ++gotFocus; };
        model.onLostFocus = [&] { ++lostFocus; };
        // Keeps the bound box within the top 24 pixels, clear of the second edit placed at 100.
        model.setGeometry({0, 0, 120, 24});
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        auto* other = host.place(new QLineEdit(&host));
        other->setGeometry(0, 100, 120, 24);
        new TextBoxBinder(model, *edit);

        QTest::mouseMove(edit, QPoint(5, 5));
        QTest::mouseMove(edit, QPoint(8, 6));
        // The number of move events that arrive is not fixed, so one is enough.
        QTRY_VERIFY(moves >= 1);

        // Focus changes may need the event loop to run, hence the checks that retry. The second
        // edit has no binder, so it only serves to take the focus away.
        edit->setFocus();
        QTRY_COMPARE(gotFocus, 1);
        other->setFocus();
        QTRY_COMPARE(lostFocus, 1);
    }

    void multiLineText() {
        TextBox model("txtListing");
        // Has to come before create(), which chooses the widget's class by this flag.
        model.setMultiLine(true);
        model.setText("ORG $E000\r\nLDAA #1");
        Host host;
        QVERIFY(host.ready());
        QWidget* widget = TextBoxBinder::create(model, &host);
        auto* edit = qobject_cast<QPlainTextEdit*>(widget);
        QVERIFY(edit != nullptr);
        edit->show();
        // The model's "\r\n" shows as a single break in the widget.
        QCOMPARE(edit->toPlainText(), QStringLiteral("ORG $E000\nLDAA #1"));

        // Growing by appending, and replacing outright.
        model.setText(model.text() + "\r\nSTAA $1000");
        QCOMPARE(edit->toPlainText(), QStringLiteral("ORG $E000\nLDAA #1\nSTAA $1000"));
        model.setText("END");
        QCOMPARE(edit->toPlainText(), QStringLiteral("END"));

        // Showing a text is no edit: the model keeps its own line breaks.
        int changes = 0;
        model.textChanged.connect([&] { ++changes; });
        model.setText("one\rtwo\n\rthree");
        // A lone "\r" is one break, and "\n\r" is also one and not two, so three lines show with
        // no empty one between them.
        QCOMPARE(edit->toPlainText(), QStringLiteral("one\ntwo\nthree"));
        QCOMPARE(model.text(), std::string("one\rtwo\n\rthree"));
        // The one change is the setText() above. A second would mean that the widget had written
        // its normalised text back.
        QCOMPARE(changes, 1);

        // The user's line breaks reach the model as "\r\n", and the caret counts them so.
        model.setText("A\r\nB");
        edit->moveCursor(QTextCursor::End);
        QTest::keyClicks(edit, "\rC");
        QCOMPARE(model.text(), std::string("A\r\nB\r\nC"));
        // The widget counts 5 characters in "A\nB\nC" and the model 7 in "A\r\nB\r\nC". A cursor
        // position passed on as it is would leave the model's caret two short.
        QCOMPARE(model.caret(), model.text().size());
    }

    void multiLineKeyHook() {
        TextBox model("txtListing");
        model.setMultiLine(true);
        std::vector<int> offered;
        installHook(model, Hook::LowerCaseA, offered);
        Host host;
        QVERIFY(host.ready());
        auto* edit = qobject_cast<QPlainTextEdit*>(TextBoxBinder::create(model, &host));
        QVERIFY(edit != nullptr);
        edit->show();
        QTest::keyClicks(edit, "AB\rA");
        // Enter is offered once, as 13, yet is stored as the two characters "\r\n". The hook's
        // replacement works on the second line as on the first.
        QCOMPARE(model.text(), std::string("aB\r\na"));
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(QList<int>(offered.begin(), offered.end()), (QList<int>{'A', 'B', 13, 'A'}));
    }

    // The flag on the model alone decides the class, and the casts return null if the wrong one
    // was made.
    void createPicksTheWidget() {
        TextBox single("txtOne");
        TextBox multi("txtMany");
        multi.setMultiLine(true);
        Host host;
        QVERIFY(host.ready());
        QVERIFY(qobject_cast<QLineEdit*>(TextBoxBinder::create(single, &host)) != nullptr);
        QVERIFY(qobject_cast<QPlainTextEdit*>(TextBoxBinder::create(multi, &host)) != nullptr);
    }

    void deletedWidgetLetsGoOfTheModel() {
        TextBox text("txtEntry");
        ListBox list("lstItems");
        Host host;
        QVERIFY(host.ready());
        // Deletes the widget while its model lives on, the reverse of the order in the other
        // tests.
        delete TextBoxBinder::create(text, &host);
        delete ListBoxBinder::create(list, &host);
        // An empty signal has no listeners left. One that remained would be called for a widget
        // that no longer exists.
        QVERIFY(text.changed.empty());
        QVERIFY(text.textChanged.empty());
        QVERIFY(list.changed.empty());
        QVERIFY(list.itemsChanged.empty());
        QVERIFY(list.selectionChanged.empty());
        QVERIFY(list.selectionRevision.changed.empty());
        // Changes both models once more, which would run a forgotten listener that the checks
        // above do not cover.
        text.setText("still fine");
        list.addItem("still fine");
    }

    // --- list boxes ----------------------------------------------------------------

    void listFollowsTheModel() {
        ListBox model("lstMemory");
        // The item and its selection exist before the binder does, so the first step, which does
        // nothing, checks what the list shows at the start.
        model.addItem("seed");
        model.setListIndex(0);
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));

        // The steps build on one another, so their order matters. The items run: seed; seed, one,
        // two; first, seed, one, two; the same with ONE for one; seed, ONE, two after row 0 goes;
        // seed, two after row 1 goes; two; then x is added and all are cleared; at last a, b.
        const std::pair<const char*, std::function<void()>> steps[] = {
            {"initial", [] {}},
            {"add at end", [&] { model.addItem("one"); model.addItem("two"); }},
            {"insert before the selection", [&] { model.addItem("first", 0); }},
            {"select", [&] { model.setListIndex(2); }},
            {"replace", [&] { model.setList(2, "ONE"); }},
            {"remove before the selection", [&] { model.removeItem(0); }},
            {"remove the selection", [&] { model.removeItem(1); }},
            {"select the last", [&] { model.setListIndex(model.listCount() - 1); }},
            {"remove after nothing selected", [&] { model.setListIndex(-1); model.removeItem(0); }},
            {"clear with a selection", [&] { model.addItem("x"); model.setListIndex(0); model.clear(); }},
            {"refill", [&] { model.addItem("a"); model.addItem("b"); model.setListIndex(1); }},
        };
        for (const auto& [name, step] : steps) {
            step();
            // Many moves in a row show at the next refresh tick.
            QTest::qWait(2 * RefreshTick::kIntervalMs);
            // The step's name goes into the failure message, as the checks are the same for all
            // steps and would not tell them apart.
            const QByteArray where = QByteArray("after: ") + name;
            QVERIFY2(rowsOf(*list) == itemsOf(model), where.constData());
            QVERIFY2(list->currentRow() == model.listIndex(), where.constData());
            // Qt keeps the current row and the selected items separately, so a right current row
            // does not prove a right highlight. Both are checked.
            const auto selected = list->selectedItems();
            if (model.listIndex() < 0) {
                QVERIFY2(selected.isEmpty(), where.constData());
            } else {
                QVERIFY2(selected.size() == 1 && selected.front() == list->item(model.listIndex()), where.constData());
            }
        }
    }

    void clickOnAnItem() {
        ListBox model("lstItems");
        for (const char* item : {"alpha", "beta", "gamma"}) model.addItem(item);
        int mouseDowns = 0;
        int clicks = 0;
        // Neither a row nor the -1 of no selection, so if the hook never runs the comparison below
        // fails.
        int indexAtMouseDown = -2;
        model.onMouseDown = [&] {
            ++mouseDowns;
            // Notes the selection as the hook sees it: the clicked row must already be in the
            // model when onMouseDown runs.
            indexAtMouseDown = model.listIndex();
        };
        model.onClick = [&] { ++clicks; };
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));
        // Tall enough for the three items with empty space below them, which the second click
        // needs.
        model.setGeometry({0, 0, 150, 200});

        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(*list, 1));
        QCOMPARE(model.listIndex(), 1);
        QCOMPARE(indexAtMouseDown, 1);
        QCOMPARE(mouseDowns, 1);
        QCOMPARE(clicks, 1);
        QCOMPARE(list->currentRow(), 1);
        QVERIFY(list->hasFocus());

        // Below the last item: nothing is pressed.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(10, list->viewport()->height() - 3));
        QCOMPARE(model.listIndex(), 1);
        QCOMPARE(mouseDowns, 1);
    }

    void modelOverridesTheClickedRow() {
        // The model may move the selection elsewhere while handling the press; the widget
        // must end up where the model says, not where the mouse was.
        ListBox model("lstItems");
        for (const char* item : {"alpha", "beta", "gamma"}) model.addItem(item);
        // The hook runs during the press on row 2 and moves the selection to row 0. Neither the
        // rest of the press nor the release may take it back to row 2.
        model.onMouseDown = [&] { model.setListIndex(0); };
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));
        model.setGeometry({0, 0, 150, 200});
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, centreOfRow(*list, 2));
        QCOMPARE(model.listIndex(), 0);
        // Checked besides the model because the widget's own press handling would leave it on row
        // 2.
        QCOMPARE(list->currentRow(), 0);
    }

    void keysInTheList() {
        ListBox model("lstItems");
        for (const char* item : {"apple", "banana", "cherry"}) model.addItem(item);
        model.setListIndex(0);
        std::vector<int> offered;
        // The hook leaves the keys unchanged, so it is not the hook that stops "c" from moving the
        // selection: the binder must keep characters from the widget even when they are not
        // swallowed.
        model.onKeyPress = [&](int& key) { offered.push_back(key); };
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));
        list->setFocus();

        // Characters go to the model only; the widget's own type-ahead would jump to "cherry".
        QTest::keyClicks(list, "c\r");
        QCOMPARE(QList<int>(offered.begin(), offered.end()), (QList<int>{'c', 13}));
        QCOMPARE(model.listIndex(), 0);
        QCOMPARE(list->currentRow(), 0);

        // Arrows are no characters: the widget moves and the model follows.
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(model.listIndex(), 1);
        // Still the two from before: the Down key was not offered to the hook.
        QCOMPARE(offered.size(), std::size_t(2));
    }

    void focusAloneSelectsNothing() {
        // Tabbing into a list puts the widget's focus mark on the first row; the model's
        // selection stays where it was.
        ListBox model("lstItems");
        for (const char* item : {"alpha", "beta"}) model.addItem(item);
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(model.listIndex(), -1);
        // Looks at the selected items and not at currentRow(), because the focus mark may make a
        // row current without selecting it.
        QVERIFY(list->selectedItems().isEmpty());
    }

    void mouseMoveOverTheList() {
        ListBox model("lstItems");
        model.addItem("alpha");
        int moves = 0;
        model.onMouseMove = [&] { ++moves; };
        model.setGeometry({0, 0, 150, 100});
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));
        // Without mouse tracking Qt reports moves only while a button is held down. It is the
        // viewport that receives them, so tracking must be on there.
        QVERIFY(list->viewport()->hasMouseTracking());
        QTest::mouseMove(list->viewport(), QPoint(5, 5));
        QTest::mouseMove(list->viewport(), QPoint(9, 7));
        QTRY_VERIFY(moves >= 1);
    }

    // --- command buttons -------------------------------------------------------------

    void commandButton() {
        CommandButton model("cmdRun");
        model.setCaption("&Run");
        model.setGeometry({10, 10, 80, 25});
        int clicks = 0;
        model.onClick = [&] { ++clicks; };
        Host host;
        QVERIFY(host.ready());
        auto* button = host.place(CommandButtonBinder::create(model, &host));
        // The ampersand stays in the text, as Qt marks the access letter in the same way.
        QCOMPARE(button->text(), QStringLiteral("&Run"));

        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(clicks, 1);
        // The access letter works as in the caption (Qt animates that click briefly).
        QTest::keyClick(&host, Qt::Key_R, Qt::AltModifier);
        QTRY_COMPARE_WITH_TIMEOUT(clicks, 2, 800);

        model.setCaption("&Stop");
        QCOMPARE(button->text(), QStringLiteral("&Stop"));
        model.setEnabled(false);
        QTest::mouseClick(button, Qt::LeftButton);
        // The click on the disabled button adds nothing to the two before it.
        QCOMPARE(clicks, 2);
    }

    // --- menus -----------------------------------------------------------------------

    void menuItems() {
        MenuItem file("mnuFile", "&File");
        MenuItem open("mnuOpen", "&Open...", "Ctrl+O");
        // A caption of "-" makes a separator. It still takes a place among the menu's actions, so
        // Trace is at index 2.
        MenuItem separator("mnuSep", "-");
        MenuItem trace("mnuTrace", "&Trace", "Shift+Ctrl+F8");
        file.addChild(open);
        file.addChild(separator);
        file.addChild(trace);
        int opened = 0;
        int fileClicks = 0;
        open.onClick = [&] { ++opened; };
        // The window updates its menu when it is about to open.
        file.onClick = [&] {
            ++fileClicks;
            trace.setEnabled(false);
        };

        QMenuBar bar;
        // The children were added before this call, and the menu built here lists them in the
        // order of the addChild() calls.
        QAction* fileAction = MenuItemBinder::addTo(bar, file);
        QMenu* menu = fileAction->menu();
        QVERIFY(menu != nullptr);
        QCOMPARE(fileAction->text(), QStringLiteral("&File"));
        const QList<QAction*> actions = menu->actions();
        QCOMPARE(actions.size(), 3);
        QCOMPARE(actions[0]->text(), QStringLiteral("&Open..."));
        QCOMPARE(actions[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QVERIFY(actions[1]->isSeparator());
        // The order of the modifiers in the model's text does not matter: "Shift+Ctrl+F8" is the
        // same key sequence.
        QCOMPARE(actions[2]->shortcut(), QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F8));

        actions[0]->trigger();
        QCOMPARE(opened, 1);

        // Still enabled, which shows that building the menu and triggering Open did not run the
        // File hook.
        QVERIFY(actions[2]->isEnabled());
        // popup() returns without waiting for a choice, and the menu announces that it is about to
        // show before it appears. The hook's change to Trace can therefore be checked at once.
        menu->popup(QPoint(0, 0));
        QCOMPARE(fileClicks, 1);
        QVERIFY(!actions[2]->isEnabled());
        menu->hide();

        open.setCaption("&Open file...");
        // The actions fetched earlier are checked again, so a changed caption must update the same
        // action and not replace it.
        QCOMPARE(actions[0]->text(), QStringLiteral("&Open file..."));
        open.setVisible(false);
        QVERIFY(!actions[0]->isVisible());
    }

    void menuSettingShowsTheModelsCheckMark() {
        MenuItem options("mnuOptions", "&Options");
        MenuItem setting("mnuSetting", "&Setting");
        MenuItem plain("mnuPlain", "&Plain");
        options.addChild(setting);
        options.addChild(plain);
        // Setting the mark, even to false, is what makes the item checkable. The plain item never
        // has it set, and its action must offer no mark.
        setting.setChecked(false);
        // A click the model refuses leaves the mark as the model has it.
        bool refuse = false;
        setting.onClick = [&] {
            if (!refuse) setting.setChecked(!setting.checked());
        };

        QMenuBar bar;
        QMenu* menu = MenuItemBinder::addTo(bar, options)->menu();
        QVERIFY(menu != nullptr);
        const QList<QAction*> actions = menu->actions();
        QVERIFY(actions[0]->isCheckable());
        QVERIFY(!actions[0]->isChecked());
        QVERIFY(!actions[1]->isCheckable());

        actions[0]->trigger();
        QVERIFY(setting.checked());
        QVERIFY(actions[0]->isChecked());
        refuse = true;
        // Qt flips a checkable action's mark by itself when it is triggered. As the model stays
        // checked here and reports no change, the binder has to put the mark back.
        actions[0]->trigger();
        QVERIFY(setting.checked());
        QVERIFY(actions[0]->isChecked());
        // A change made in the model without a click must reach the mark as well.
        setting.setChecked(false);
        QVERIFY(!actions[0]->isChecked());
    }

    // --- the main window -------------------------------------------------------------

    void mainWindowFollowsItsForm() {
        // Declared before the window, so the form outlives the window that follows it.
        Form form("frmMain");
        form.setCaption("68HC11 CPU");
        int moves = 0;
        form.onMouseMove = [&] { ++moves; };
        MainWindow window(form);
        QCOMPARE(window.windowTitle(), QStringLiteral("68HC11 CPU"));
        form.setCaption("68HC11 CPU - test.a11");
        QCOMPARE(window.windowTitle(), QStringLiteral("68HC11 CPU - test.a11"));
        // A setting's note follows the caption in the title bar.
        form.setCaptionNote("  [note]");
        // The note is added as it stands, with its own leading spaces, and clearing it brings back
        // the bare caption.
        QCOMPARE(window.windowTitle(), QStringLiteral("68HC11 CPU - test.a11  [note]"));
        form.setCaptionNote("");
        QCOMPARE(window.windowTitle(), QStringLiteral("68HC11 CPU - test.a11"));
        QCOMPARE(window.centralWidget(), &window.surface());

        form.setMousePointer(MousePointer::SizeNS);
        QCOMPARE(window.surface().cursor().shape(), Qt::SizeVerCursor);
        form.setMousePointer(MousePointer::SizeWE);
        QCOMPARE(window.surface().cursor().shape(), Qt::SizeHorCursor);
        form.setMousePointer(MousePointer::Default);
        // Default removes the cursor from the surface instead of setting an arrow, so the surface
        // takes its parent's again.
        QVERIFY(!window.surface().testAttribute(Qt::WA_SetCursor));

        window.resize(300, 200);
        window.show();
        // Mouse events are sent only once the window is on screen. The points used lie well inside
        // the 300 by 200 window.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::mouseMove(&window.surface(), QPoint(20, 20));
        QTest::mouseMove(&window.surface(), QPoint(25, 22));
        QTRY_VERIFY(moves >= 1);
    }
};

// Creates the application object that widgets need and runs the private slots in turn. A slot
// whose name ends in _data is no test itself but fills the table for the test of the same name.
QTEST_MAIN(BinderTests)
#include "binders_tests.moc"
