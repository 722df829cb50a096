// SPDX-License-Identifier: GPL-3.0-or-later
// Whole windows: a FormView gives every control of any form a widget from the binder
// table, names each widget after its control for people and tools, and works as a
// window of its own; the main window is a FormView with menus.

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "controls/Buttons.h"
#include "controls/Decoration.h"
#include "controls/Form.h"
#include "controls/Frame.h"
#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/PictureBox.h"
#include "controls/TabStrip.h"
#include "controls/TextBox.h"
#include "controls/Timer.h"
#include "qt/FormView.h"
#include "qt/MainWindow.h"
#include "qt/binders/BinderTable.h"
#include "qt/binders/ControlBinder.h"
#include "tests/rig/WindowRig.h"

using namespace hc11;
using namespace hc11::qt;

namespace {

// A small board window with one control of every kind that can sit on a window.
class SampleBoard : public Form {
public:
    SampleBoard() : Form("frmSample") {
        setCaption("Sample board");
        // Left, top, width and height; the window test expects a size of 420 by 300 from this.
        setGeometry({90, 180, 420, 300});
        // The colour is held as blue, green, red from the high byte down: 0x808000 has blue 0x80,
        // green 0x80 and red 0, which the window test reads back as QColor(0, 128, 128).
        setBackColour(0x808000);
        tabs.setTabs({"One", "Two"});
        tabs.setGeometry({0, 0, 200, 120});
        keypad.setCaption("&Keypad");
        keypad.setGeometry({0, 130, 200, 100});
        // The two options sit at x = 10 and x = 70, each 55 wide, so a gap of 5 keeps them apart.
        for (int i = 0; i < choice.count(); ++i) choice[i].setGeometry({10 + 60 * i, 150, 55, 25});
        // The rule runs along y = 125, in the gap between the tabs, which end at 120, and the
        // frame, which starts at 130. The mouse test points at it there, so moving any of the
        // three can break that test.
        rule.setLine(0, 125, 200, 125);
        shape.setGeometry({210, 0, 40, 40});
        bitIn.setCaption("In");
        bitIn.setGeometry({10, 190, 60, 25});
        countLabel.setCaption("&Count");
        countLabel.setGeometry({260, 0, 60, 20});
        count.setGeometry({260, 20, 60, 24});
        items.setGeometry({260, 50, 60, 60});
        hide.setCaption("Hide");
        hide.setGeometry({260, 120, 60, 30});
        grid.setSize(4, 2, 1, 1);
        grid.setGeometry({330, 0, 80, 100});
        digit.setGeometry({330, 110, 60, 100});
        spare.setGeometry({330, 220, 20, 20});
        // The order matters. The label comes right before the text box that its access letter must
        // focus, and the tabs come before the frame, an order the stacking test expects to be
        // kept.
        for (Control* control : std::initializer_list<Control*>{&tabs, &keypad, &choice[0], &choice[1], &rule, &shape,
                                                                &bitIn, &countLabel, &count, &items, &hide, &grid,
                                                                &digit, &timer, &spare}) {
            registerControl(*control);
        }
    }

    TabStrip tabs{"Tabbed1"};
    Frame keypad{"keypad1"};
    OptionGroup choice{"Option1", {"On", "Off"}};
    Decoration rule{"Line1", DecorationKind::Line};
    Decoration shape{"Shape1", DecorationKind::Shape};
    CheckBox bitIn{"BitIn(0)"};
    CaptionedControl countLabel{"Label2"};
    TextBox count{"TxtInput(0)"};
    ListBox items{"List1"};
    CommandButton hide{"Command1"};
    Grid grid{"Grid1"};
    PictureBox digit{"Picture2(0)"};
    Timer timer{"Timer1"};
    // A bare Control with no caption, there to show what name a control gets when nothing more is
    // known about it.
    Control spare{"Spare"};
};

// The forms the checks run over: the sample board and the loaded main window model.
struct FormUnderTest {
    // makeForm() fills exactly one of these two pointers. The models live on the heap, so their
    // addresses stay the same when this struct is moved.
    std::unique_ptr<SampleBoard> board;
    std::unique_ptr<hc11::test::WindowRig> rig;
    // Without a board the rig is taken to be there, so an object with neither pointer set must not
    // be asked for its form.
    Form& form() { return board ? static_cast<Form&>(*board) : rig->form; }
};

FormUnderTest makeForm(const QString& which) {
    FormUnderTest made;
    // Any other text gives the sample board, so a new row needs its own branch here or it would
    // quietly test the board again.
    if (which == QLatin1String("main window")) {
        made.rig = std::make_unique<hc11::test::WindowRig>();
    } else {
        made.board = std::make_unique<SampleBoard>();
    }
    return made;
}

// A form of the ones above, with its view made.
struct ViewedForm {
    explicit ViewedForm(const QString& which) : made(makeForm(which)), view(made.form()) { view.createWidgets(); }
    Form& form() { return made.form(); }
    // Must stay ahead of `view`: members are initialised in the order of declaration, and the view
    // is built from the form held here. In the same way the view goes first on destruction, while
    // its form still exists.
    FormUnderTest made;
    FormView view;
};

// Accessible name by accessible description, over the whole tree below `root`.
void collectAccessible(QAccessibleInterface* node, QHash<QString, QString>& namesByDescription) {
    // A child may have no accessible interface, in which case the walk of that branch ends here.
    if (node == nullptr) return;
    const QString description = node->text(QAccessible::Description);
    // Nodes without a description are left out, but their children are still visited. If two nodes
    // share a description, the one visited later replaces the earlier.
    if (!description.isEmpty()) namesByDescription.insert(description, node->text(QAccessible::Name));
    for (int i = 0; i < node->childCount(); ++i) collectAccessible(node->child(i), namesByDescription);
}

// Qt keeps sibling widgets in stacking order, the topmost last, so a higher index is drawn above a
// lower one. Children that are not widgets are counted too, so compare these numbers only with
// each other.
int stackIndex(const QWidget& widget) { return widget.parentWidget()->children().indexOf(&widget); }

}  // namespace

class FormTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test does not run slots ending in _data as tests. This one is shared: the data slots of
    // the tests that go over both forms call it.
    void forms_data() {
        QTest::addColumn<QString>("which");
        QTest::newRow("sample board") << QStringLiteral("sample board");
        QTest::newRow("main window") << QStringLiteral("main window");
    }

    void everyControlWithAViewHasItsWidget_data() { forms_data(); }
    void everyControlWithAViewHasItsWidget() {
        QFETCH(QString, which);
        ViewedForm viewed(which);
        Form& form = viewed.form();
        FormView& view = viewed.view;
        // ViewedForm has already made the widgets once; the count at the end of this test would
        // show any duplicates.
        view.createWidgets();  // a second call makes nothing twice

        QVERIFY(!form.controls().empty());
        for (Control* control : form.controls()) {
            const QByteArray where = QByteArray::fromStdString(control->name());
            QWidget* widget = view.widgetFor(*control);
            // A control that has no view must not have been given a widget, and the other checks
            // do not apply to it.
            if (!hasView(*control)) {
                QVERIFY2(widget == nullptr, where.constData());
                continue;
            }
            QVERIFY2(widget != nullptr, where.constData());
            // The widgets are flat: each is a direct child of the view, even one that appears to
            // sit inside a frame.
            QVERIFY2(widget->parentWidget() == &view, where.constData());
            QCOMPARE(widget->objectName(), QString::fromStdString(control->name()));
            QCOMPARE(widget->accessibleDescription(), QString::fromStdString(control->name()));
            QVERIFY2(!widget->accessibleName().isEmpty(), where.constData());
        }
        // Only direct children are counted, since a widget may have inner widgets of its own. The
        // total must equal the number of controls with a view, so a stray or doubled widget fails
        // here even though every control was found above.
        QCOMPARE(view.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size(),
                 static_cast<qsizetype>(std::count_if(form.controls().begin(), form.controls().end(),
                                                      [](Control* c) { return hasView(*c); })));
    }

    void sampleBoardHoldsEveryKindAWindowCanHold() {
        // So the checks above reach every binder of the table.
        SampleBoard board;
        std::set<ControlKind> kinds;
        for (Control* control : board.controls()) kinds.insert(control->kind());
        for (const BinderRow& row : binderTable()) {
            // A form is the window itself and menu items belong to the menu bar, so neither can be
            // registered on the board. A new kind in the table fails this test until the board
            // holds one.
            if (row.kind == ControlKind::Form || row.kind == ControlKind::MenuItem) continue;
            QVERIFY2(kinds.count(row.kind) == 1, row.binder);
        }
    }

    void accessibleTreeNamesEveryControl_data() { forms_data(); }
    void accessibleTreeNamesEveryControl() {
        QFETCH(QString, which);
        ViewedForm viewed(which);
        Form& form = viewed.form();
        FormView& view = viewed.view;
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        QHash<QString, QString> namesByDescription;
        // Reads the names through the accessibility interface, the way assistive tools do, rather
        // than from the widgets' properties. The control's name, held as the description, is the
        // key.
        collectAccessible(QAccessible::queryAccessibleInterface(&view), namesByDescription);
        for (Control* control : form.controls()) {
            if (!hasView(*control)) continue;
            const QString name = QString::fromStdString(control->name());
            // Checked first because value() gives an empty string for a missing key, which would
            // hide which control was lost.
            QVERIFY2(namesByDescription.contains(name), qPrintable(name));
            QCOMPARE(namesByDescription.value(name), accessibleNameOf(*control));
        }
    }

    void accessibleNames_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("expected");
        QTest::newRow("caption without its access mark") << "keypad1" << "Keypad";
        QTest::newRow("label") << "Label2" << "Count";
        // The label is set in the test body, not in SampleBoard, so this row depends on that call.
        QTest::newRow("explicit label") << "TxtInput(0)" << "Latch input";
        // With neither caption nor label, the name is made of a word for the kind and the
        // control's own name.
        QTest::newRow("no caption") << "Grid1" << "grid Grid1";
        QTest::newRow("plain control") << "Spare" << "control Spare";
    }
    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, expected);
        SampleBoard board;
        // Set before the view exists, so this checks what is read when the widgets are made; the
        // next test covers later changes.
        board.count.setAccessibleLabel("Latch input");
        FormView view(board);
        view.createWidgets();
        QWidget* widget = view.findChild<QWidget*>(control);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->accessibleName(), expected);
    }

    void accessibleNameFollowsTheCaption() {
        SampleBoard board;
        FormView view(board);
        view.createWidgets();
        // The widgets already exist, so the new caption has to travel from the model to the view.
        board.hide.setCaption("&Show");
        QCOMPARE(view.widgetFor(board.hide)->accessibleName(), QStringLiteral("Show"));
        board.hide.setCaption("Load && &Go&");  // a doubled mark is one "&"; a last one is no letter
        // Traced: "&&" becomes "&", "&G" becomes "G" and the last "&" is dropped, which leaves
        // "Load & Go".
        QCOMPARE(view.widgetFor(board.hide)->accessibleName(), QStringLiteral("Load & Go"));
        // An explicit label takes precedence over the caption, which is still set.
        board.hide.setAccessibleLabel("Show the board");
        QCOMPARE(view.widgetFor(board.hide)->accessibleName(), QStringLiteral("Show the board"));
    }

    void backdropsStackUnderRulesUnderControls() {
        SampleBoard board;
        FormView view(board);
        view.createWidgets();
        const int tabs = stackIndex(*view.widgetFor(board.tabs));
        const int frame = stackIndex(*view.widgetFor(board.keypad));
        const int rule = stackIndex(*view.widgetFor(board.rule));
        const int shape = stackIndex(*view.widgetFor(board.shape));
        const int option = stackIndex(*view.widgetFor(board.choice[0]));
        const int button = stackIndex(*view.widgetFor(board.hide));
        QVERIFY(tabs < frame);  // backdrops keep the form's order
        QVERIFY(frame < rule);
        QVERIFY(rule < shape);
        // The options were registered before the rule and the shape yet must lie above both, so
        // the stacking can't simply follow the order of registration.
        QVERIFY(shape < option);
        QVERIFY(option < button);
    }

    void formViewIsAWindowOfItsOwn() {
        SampleBoard board;
        FormView view(board);
        view.createWidgets();
        QVERIFY(view.isWindow());
        QCOMPARE(view.windowTitle(), QStringLiteral("Sample board"));
        QCOMPARE(view.size(), QSize(420, 300));
        // The test never calls show(): the view takes its visibility from the form.
        QVERIFY(view.isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QCOMPARE(view.palette().color(QPalette::Window), QColor(0, 128, 128));

        board.setCaption("Keyboard and 7 Seg Leds");
        // Caption and visibility changes on the model must reach a window that is already open.
        QCOMPARE(view.windowTitle(), QStringLiteral("Keyboard and 7 Seg Leds"));
        board.setVisible(false);
        QVERIFY(!view.isVisible());
        board.setVisible(true);
        QVERIFY(view.isVisible());

        // Closed by its close box: hidden, and the model knows, so it can show it again.
        QVERIFY(view.close());
        QVERIFY(!view.isVisible());
        QVERIFY(!board.visible());
        board.setVisible(true);
        QVERIFY(view.isVisible());
        // The controls stayed as they were.
        QVERIFY(view.widgetFor(board.count)->isVisible());
    }

    void mouseMovesGoToWhatIsUnderTheMouse() {
        SampleBoard board;
        int formMoves = 0;
        int buttonMoves = 0;
        board.onMouseMove = [&] { ++formMoves; };
        board.hide.onMouseMove = [&] { ++buttonMoves; };
        FormView view(board);
        view.createWidgets();
        QVERIFY(QTest::qWaitForWindowExposed(&view));

        // The button's hint must not be wiped by the form's at the same move.
        QWidget* button = view.widgetFor(board.hide);
        QTest::mouseMove(button, QPoint(10, 10));
        // The second point differs from the first, so the mouse really moves even if it was
        // already at the first.
        QTest::mouseMove(button, QPoint(12, 11));
        QTRY_VERIFY(buttonMoves >= 1);
        // Read only after the button has had its move, since before that a zero would prove
        // nothing.
        QCOMPARE(formMoves, 0);

        // Bare background, and a rule, which lets the mouse through.
        QTest::mouseMove(&view, QPoint(300, 280));
        QTest::mouseMove(&view, QPoint(302, 281));
        QTRY_VERIFY(formMoves >= 1);
        // The form's count is already above zero, so the moves over the rule must raise it
        // further.
        const int before = formMoves;
        // This point lies on the rule, which spans x = 0 to 200 at y = 125.
        QTest::mouseMove(&view, QPoint(100, 125));
        QTest::mouseMove(&view, QPoint(101, 125));
        QTRY_VERIFY(formMoves > before);
    }

    void labelAccessLetterFocusesTheNextControl() {
        SampleBoard board;
        FormView view(board);
        view.createWidgets();
        // The access letter works as a shortcut, which needs the window to be active.
        view.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&view));
        auto* label = qobject_cast<QLabel*>(view.widgetFor(board.countLabel));
        QVERIFY(label != nullptr);
        // The text box is the control registered right after the label; making it the label's
        // buddy is what lets Alt+C, from "&Count", move the focus there.
        QCOMPARE(label->buddy(), view.widgetFor(board.count));
        QTest::keyClick(&view, Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(view.widgetFor(board.count)->hasFocus());
    }

    // --- the main window -------------------------------------------------------------

    void mainWindowBindsTheControlsAndMenus() {
        hc11::test::WindowRig rig;
        MainWindow window(rig.form);
        window.bindControls(rig.parts.menus.bar);
        for (const char* name : {"InstructionList", "Labels(0)", "Labels(1)", "Command2(17)", "Text1(3)", "Text2(7)",
                                 "Option2(4)", "Grid1", "Text5", "Frame1", "Tabbed1", "Label1(3)"}) {
            // Searches all levels by object name and gives null if there is no such widget.
            QWidget* widget = window.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(widget != nullptr, name);
            QCOMPARE(widget->accessibleDescription(), QString::fromLatin1(name));
        }
        // Every menu item's action carries its name.
        std::function<void(const MenuItem&)> check = [&](const MenuItem& item) {
            // A failed check returns only from this call of the lambda, so the children of that
            // item are then skipped.
            auto* action = window.findChild<QAction*>(QString::fromStdString(item.name()));
            QVERIFY2(action != nullptr, item.name().c_str());
            // The lambda calls itself through the std::function it captures by reference, and so
            // reaches submenus of any depth.
            for (const MenuItem* child : item.children()) check(*child);
        };
        for (const MenuItem* item : rig.parts.menus.bar) check(*item);

        // The "&" stays in the action's text, where Qt uses it to mark the access letter.
        QCOMPARE(window.findChild<QAction*>(QStringLiteral("mnuFileNew"))->text(), QStringLiteral("&New"));
        // The RAM grid shows what the loaded model holds.
        auto* grid = window.findChild<QAbstractItemView*>(QStringLiteral("Grid1"));
        QVERIFY(grid != nullptr);
        QCOMPARE(grid->model()->rowCount(), 512);
        // The row number is the address: 0x10 is row 16.
        QCOMPARE(grid->model()->index(0x10, 0).data().toString(), QStringLiteral("$00"));
        // 0x1ff is 511, the last of the 512 rows; the header shows it as four hex digits.
        QCOMPARE(grid->model()->headerData(0x1ff, Qt::Vertical).toString(), QStringLiteral("01ff"));
    }
};

QTEST_MAIN(FormTests)
#include "forms_tests.moc"
