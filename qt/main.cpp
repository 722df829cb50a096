// Starts the simulator's desktop front end.

#include <QApplication>

#include "controls/Form.h"
#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(hc11::qt::kApplicationTitle));

    hc11::qt::QtPlatform platform;
    hc11::Form form("frmMain");
    form.setCaption(hc11::qt::kApplicationTitle);
    hc11::qt::MainWindow window(form);
    window.show();
    return app.exec();
}
