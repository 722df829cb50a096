// SPDX-License-Identifier: GPL-3.0-or-later
// Views repaint at the display's pace: a burst of model changes costs a few widget updates
// per refresh tick, changes a model only counts in its revision show at the next tick,
// and the user's edits never start from a text the model no longer holds.

#include <QLineEdit>
#include <QListWidget>
#include <QtTest>

#include <functional>
#include <string>

#include "controls/Grid.h"
#include "controls/ListBox.h"
#include "controls/PictureBox.h"
#include "controls/TextBox.h"
#include "qt/RefreshTick.h"
#include "qt/binders/GridBinder.h"
#include "qt/binders/ListBoxBinder.h"
#include "qt/binders/PictureBoxBinder.h"
#include "qt/binders/TextBoxBinder.h"
#include "qt/binders/ViewRefresh.h"
#include "tests/qt/QtTestSupport.h"

using namespace hc11;
using namespace hc11::qt;
using hc11::qt::test::buildRamGrid;
using hc11::qt::test::Host;
using hc11::qt::test::waitForRefreshTick;

namespace {

constexpr int kBurst = 100000;

// Few widget updates for a whole burst: the immediate budget and the ticks that passed.
bool fewShows(long long shows) { return shows <= ViewRefresh::kImmediateShowsPerTick + 3 && shows < kBurst / 1000; }

// Counts the paint events a widget gets.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Counts the events of one type a widget gets.
class EventCounter : public QObject {
public:
    EventCounter(QWidget& widget, QEvent::Type type, int& count) : type_(type), count_(count) {
        widget.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == type_) ++count_;
        return false;
    }

private:
    QEvent::Type type_;
    int& count_;
};

}  // namespace

class RefreshTests : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void pacing() {
        // A model seen only through its revision, and one that also signals.
        QObject owner;
        unsigned long long revision = 0;
        int shows = 0;
        ViewRefresh refresh(owner, [&] { return revision; }, [&] { ++shows; });

        revision = 1;  // changed without a signal: nothing until the tick
        QCOMPARE(shows, 0);
        RefreshTick::shared().fire();
        QCOMPARE(shows, 1);
        RefreshTick::shared().fire();  // nothing new
        QCOMPARE(shows, 1);

        // Signalled changes show at once up to the budget, the rest once at the tick.
        for (int i = 0; i < 3 * ViewRefresh::kImmediateShowsPerTick; ++i) {
            ++revision;
            refresh.modelChanged();
        }
        QCOMPARE(shows, 1 + ViewRefresh::kImmediateShowsPerTick);
        RefreshTick::shared().fire();
        QCOMPARE(shows, 2 + ViewRefresh::kImmediateShowsPerTick);
        // The next tick gives a fresh budget.
        ++revision;
        refresh.modelChanged();
        QCOMPARE(shows, 3 + ViewRefresh::kImmediateShowsPerTick);

        // Catching up shows only what the view does not have yet.
        refresh.catchUp();
        QCOMPARE(shows, 3 + ViewRefresh::kImmediateShowsPerTick);
        ++revision;
        refresh.catchUp();
        QCOMPARE(shows, 4 + ViewRefresh::kImmediateShowsPerTick);
        QCOMPARE(refresh.shows(), shows);
    }

    void burstOfChangesShowsOncePerTick() {
        TextBox box("Text2(0)");
        Grid grid("Grid1");
        buildRamGrid(grid);
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        auto* boxBinder = new TextBoxBinder(box, *edit);
        auto* view = host.place(new GridView(&host));
        auto* gridBinder = new GridBinder(grid, *view);
        PaintCounter editPaints(*edit);
        PaintCounter cellPaints(*view->viewport());
        QVERIFY(waitForRefreshTick());
        const long long boxShowsBefore = boxBinder->refresh().shows();
        const long long gridShowsBefore = gridBinder->refresh().shows();
        editPaints.paints = 0;
        cellPaints.paints = 0;

        for (int i = 0; i < kBurst; ++i) {
            const std::string text = std::to_string(i);
            box.setText(text);
            grid.setText(1 + i % 512, 1, text);
        }
        QVERIFY(waitForRefreshTick());
        QCoreApplication::processEvents();

        QCOMPARE(edit->text(), QString::number(kBurst - 1));
        QCOMPARE(view->model()->index((kBurst - 1) % 512, 0).data().toString(), QString::number(kBurst - 1));
        // The budget of immediate shows, then the tick's; a tick or two more if the machine
        // was slow.
        QVERIFY(fewShows(boxBinder->refresh().shows() - boxShowsBefore));
        QVERIFY(fewShows(gridBinder->refresh().shows() - gridShowsBefore));
        QVERIFY(editPaints.paints <= 3);
        QVERIFY(cellPaints.paints <= 3);
    }

    void lampColourChangedAtEveryWrite() {
        // As a run writing a board's port changes a lamp's colour at every line.
        PictureBox lamp("Picture1(0)");
        Host host;
        QVERIFY(host.ready());
        QWidget* view = host.place(PictureBoxBinder::create(lamp, &host));
        QVERIFY(waitForRefreshTick());
        int paletteChanges = 0;
        EventCounter counter(*view, QEvent::PaletteChange, paletteChanges);
        constexpr std::int64_t kRed = 0x0000FF, kGreen = 0x00FF00;
        for (int i = 0; i < kBurst; ++i) lamp.setBackColour(i % 2 == 0 ? kRed : kGreen);
        QVERIFY(waitForRefreshTick());
        QCOMPARE(view->palette().color(QPalette::Window), QColor(0, 255, 0));
        QVERIFY2(fewShows(paletteChanges), qPrintable(QString::number(paletteChanges)));
        // A single change still shows at once.
        lamp.setBackColour(kRed);
        QCOMPARE(view->palette().color(QPalette::Window), QColor(255, 0, 0));
    }

    void listSelectionMovedAtEveryLine() {
        // As a run moves the current line at every step.
        ListBox model("InstructionList");
        for (int i = 0; i < 20; ++i) model.addItem("line " + std::to_string(i));
        Host host;
        QVERIFY(host.ready());
        auto* list = host.place(ListBoxBinder::create(model, &host));
        QVERIFY(waitForRefreshTick());
        int rowMoves = 0;
        QObject::connect(list, &QListWidget::currentRowChanged, [&] { ++rowMoves; });
        for (int i = 0; i < kBurst; ++i) model.setListIndex(i % 20);
        QVERIFY(waitForRefreshTick());
        QCOMPARE(list->currentRow(), (kBurst - 1) % 20);
        QVERIFY(fewShows(rowMoves));
    }

    void burstsOfItemChangesEndAsTheModel() {
        // Changes past the immediate budget wait for the tick; past the refill threshold the
        // widget is refilled, or given the appended rows together. Each case starts from 30
        // rows with row 5 selected.
        const auto insertAtTop = [](ListBox& m, int n) {
            for (int i = 0; i < n; ++i) m.addItem("top " + std::to_string(i), 0);
        };
        const auto append = [](ListBox& m, int n) {
            for (int i = 0; i < n; ++i) m.addItem("end " + std::to_string(i));
        };
        const auto mixed = [](ListBox& m, int n) {
            for (int i = 0; i < n; ++i) {
                m.addItem("new " + std::to_string(i), i % 7);
                m.setList(i % 5, "set " + std::to_string(i));
                m.removeItem((i * 3) % m.listCount());
            }
        };
        const std::pair<const char*, std::function<void(ListBox&)>> cases[] = {
            {"a few inserts at the top", [&](ListBox& m) { insertAtTop(m, 3); }},
            {"inserts at the top past the budget", [&](ListBox& m) { insertAtTop(m, 40); }},
            {"inserts at the top past the refill threshold", [&](ListBox& m) { insertAtTop(m, 200); }},
            {"mixed changes past the budget", [&](ListBox& m) { mixed(m, 15); }},
            {"mixed changes past the refill threshold", [&](ListBox& m) { mixed(m, 300); }},
            {"appends past the refill threshold", [&](ListBox& m) { append(m, 500); }},
            {"appends, then a change in the middle", [&](ListBox& m) { append(m, 500); m.removeItem(3); }},
            {"appends, then a selection", [&](ListBox& m) { append(m, 500); m.setListIndex(400); }},
            {"a clear, then appends", [&](ListBox& m) { m.clear(); append(m, 500); m.setListIndex(7); }},
            {"appends, then a clear", [&](ListBox& m) { append(m, 500); m.clear(); append(m, 2); }},
            {"the selected row removed in a burst", [&](ListBox& m) { append(m, 100); m.removeItem(5); }},
        };
        for (const auto& [name, change] : cases) {
            ListBox model("InstructionList");
            for (int i = 0; i < 30; ++i) model.addItem("line " + std::to_string(i));
            model.setListIndex(5);
            Host host;
            QVERIFY(host.ready());
            auto* list = host.place(ListBoxBinder::create(model, &host));
            QVERIFY(waitForRefreshTick());
            change(model);
            QVERIFY(waitForRefreshTick());
            QStringList rows, items;
            for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
            for (int i = 0; i < model.listCount(); ++i) items << QString::fromStdString(model.list(i));
            const QByteArray where = QByteArray("after: ") + name;
            QVERIFY2(rows == items, where.constData());
            QVERIFY2(list->currentRow() == model.listIndex(), where.constData());
            const auto selected = list->selectedItems();
            QVERIFY2(model.listIndex() < 0 ? selected.isEmpty()
                                           : selected.size() == 1 && list->row(selected.front()) == model.listIndex(),
                     where.constData());
        }
    }

    void gridWritesFollowedByTheCurrentCellAndTopRow() {
        // As a run writing RAM moves the grid: every write makes its row current and top.
        Grid grid("Grid1");
        buildRamGrid(grid);
        Host host;
        QVERIFY(host.ready());
        auto* view = host.place(new GridView(&host));
        auto* binder = new GridBinder(grid, *view);
        QVERIFY(waitForRefreshTick());
        const long long before = binder->refresh().shows();
        for (int i = 0; i < kBurst; ++i) {
            const int row = 1 + i % 400;
            grid.setCurrentCell(row, 1);
            QVERIFY(grid.setTopRow(row));
            grid.setText(row, 1, std::to_string(i & 0xff));
        }
        QVERIFY(waitForRefreshTick());
        QVERIFY(fewShows(binder->refresh().shows() - before));
        const int lastRow = 1 + (kBurst - 1) % 400;
        QCOMPARE(view->currentIndex().row() + 1, lastRow);
        QCOMPARE(view->rowAt(0) + 1, lastRow);
        QCOMPARE(view->model()->index(lastRow - 1, 0).data().toString(), QString::number((kBurst - 1) & 0xff));
    }

    void editStartsFromTheModelsLatestText() {
        // Changes held back for the tick must not be lost under the user's typing.
        TextBox box("Text5");
        Host host;
        QVERIFY(host.ready());
        auto* edit = host.place(new QLineEdit(&host));
        new TextBoxBinder(box, *edit);
        QVERIFY(waitForRefreshTick());
        for (int i = 0; i < 3 * ViewRefresh::kImmediateShowsPerTick; ++i) box.setText("line " + std::to_string(i));
        QVERIFY(edit->text() != QString::fromStdString(box.text()));  // held back
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_End);
        QTest::keyClicks(edit, "!");
        QCOMPARE(box.text(), "line " + std::to_string(3 * ViewRefresh::kImmediateShowsPerTick - 1) + "!");
        QCOMPARE(edit->text(), QString::fromStdString(box.text()));
    }
};

QTEST_MAIN(RefreshTests)
#include "refresh_tests.moc"
