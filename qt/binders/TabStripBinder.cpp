// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/binders/TabStripBinder.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

#include "qt/Text.h"
#include "qt/binders/MouseMoves.h"

namespace hc11::qt {

// Shows a model's tabs on a bar above an empty framed panel, and carries the selection both ways.
// The binder fills the bar from the model at the start and when its items, font or selection
// change; a tab the user picks goes back through currentChanged to setSelectedTab. showing_ is set
// while the binder itself alters the tabs or the selection, so that its own changes are not taken
// for the user's.
TabStripView::TabStripView(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    // Tabs as narrow as their captions, so a strip of the design's width holds them all.
    bar_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 1px 4px; border: 1px solid palette(mid); "
                                       "border-bottom: none; background: palette(button); }"
                                       "QTabBar::tab:selected { background: palette(base); }"));
}

void TabStripView::layoutBar() { bar_->setGeometry(0, 0, width(), bar_->sizeHint().height()); }

void TabStripView::resizeEvent(QResizeEvent*) { layoutBar(); }

void TabStripView::paintEvent(QPaintEvent*) {
    QStyleOptionTabWidgetFrame panel;
    panel.initFrom(this);
    // The panel begins under the bar: in a view 120 high with a bar of 22, it is 98 high from y
    // 22.
    panel.rect = rect().adjusted(0, bar_->height(), 0, 0);
    panel.tabBarSize = bar_->size();
    panel.tabBarRect = bar_->geometry();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &panel, &painter, this);
}

TabStripBinder::TabStripBinder(TabStrip& model, TabStripView& view)
    : CaptionBinder(model, view, [](const QString&) {}), model_(model), view_(view), bar_(view.bar()) {
    forwardMouseMoves(bar_, model_.onMouseMove);
    showFont();
    showTabs();
    connect(&bar_, &QTabBar::currentChanged, this, [this](int index) {
        if (!showing_) model_.setSelectedTab(index);
    });
}

TabStripView* TabStripBinder::create(TabStrip& model, QWidget* parent) {
    return bindNew<TabStripBinder>(model, new TabStripView(parent));
}

void TabStripBinder::propertyChanged(Property property) {
    // The base class goes first, because showFont copies the view's font and not the model's.
    CaptionBinder::propertyChanged(property);
    if (property == Property::Font) showFont();
    if (property == Property::Items) showTabs();
    if (property == Property::Selection) showSelection();
}

// The bar's style sheet keeps it from inheriting the strip's font; it is handed on.
void TabStripBinder::showFont() {
    bar_.setFont(view_.font());
    // The bar's height follows its font, so it is laid out again.
    view_.layoutBar();
}

void TabStripBinder::showTabs() {
    // QTabBar picks a current tab by itself as tabs come and go; unguarded, that would overwrite
    // the model's selection, which showSelection puts back at the end.
    showing_ = true;
    while (bar_.count() > 0) bar_.removeTab(bar_.count() - 1);
    for (const std::string& tab : model_.tabs()) bar_.addTab(toQString(tab));
    view_.layoutBar();
    showing_ = false;
    showSelection();
}

void TabStripBinder::showSelection() {
    showing_ = true;
    bar_.setCurrentIndex(model_.selectedTab());
    showing_ = false;
}

}  // namespace hc11::qt
