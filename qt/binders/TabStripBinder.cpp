#include "qt/binders/TabStripBinder.h"

#include <QPainter>
#include <QStyleOptionTabWidgetFrame>

#include "qt/Text.h"
#include "qt/binders/MouseMoves.h"

namespace hc11::qt {

TabStripView::TabStripView(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
}

void TabStripView::layoutBar() { bar_->setGeometry(0, 0, width(), bar_->sizeHint().height()); }

void TabStripView::resizeEvent(QResizeEvent*) { layoutBar(); }

void TabStripView::paintEvent(QPaintEvent*) {
    QStyleOptionTabWidgetFrame panel;
    panel.initFrom(this);
    panel.rect = rect().adjusted(0, bar_->height(), 0, 0);
    panel.tabBarSize = bar_->size();
    panel.tabBarRect = bar_->geometry();
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &panel, &painter, this);
}

TabStripBinder::TabStripBinder(TabStrip& model, TabStripView& view)
    : CaptionBinder(model, view, [](const QString&) {}), model_(model), view_(view), bar_(view.bar()) {
    forwardMouseMoves(bar_, model_.onMouseMove);
    showTabs();
    connect(&bar_, &QTabBar::currentChanged, this, [this](int index) {
        if (!showing_) model_.setSelectedTab(index);
    });
}

TabStripView* TabStripBinder::create(TabStrip& model, QWidget* parent) {
    return bindNew<TabStripBinder>(model, new TabStripView(parent));
}

void TabStripBinder::propertyChanged(Property property) {
    CaptionBinder::propertyChanged(property);
    if (property == Property::Items) showTabs();
    if (property == Property::Selection) showSelection();
}

void TabStripBinder::showTabs() {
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
