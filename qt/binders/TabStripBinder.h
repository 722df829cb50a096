// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Binds a TabStrip model to a tab strip widget: a QTabBar with the model's tabs along the
// top of a tab panel. The selected tab follows the model both ways; it has no other
// effect. The captions' "&" marks are the tabs' mnemonics.

#include <QTabBar>
#include <QWidget>

#include "controls/TabStrip.h"
#include "qt/binders/CaptionBinder.h"

namespace hc11::qt {

// The tab bar above a panel drawn as the style draws a tab widget's.
class TabStripView : public QWidget {
public:
    explicit TabStripView(QWidget* parent);
    QTabBar& bar() const { return *bar_; }
    // The bar spans the top edge at the height its tabs need.
    void layoutBar();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTabBar* bar_;
};

class TabStripBinder : public CaptionBinder {
public:
    TabStripBinder(TabStrip& model, TabStripView& view);

    static TabStripView* create(TabStrip& model, QWidget* parent);

protected:
    void propertyChanged(Property property) override;

private:
    void showFont();
    void showTabs();
    void showSelection();

    TabStrip& model_;
    TabStripView& view_;
    QTabBar& bar_;
    bool showing_ = false;  // putting the model's tabs on the bar
};

}  // namespace hc11::qt
