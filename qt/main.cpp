// Starts the simulator's desktop front end.

#include <QApplication>

#include "qt/MainWindow.h"
#include "qt/QtPlatform.h"
#include "ui/CPU_6811/frmCPU_68HC11.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(hc11::qt::kApplicationTitle));

    hc11::qt::QtPlatform platform;
    hc11::frmCPU_68HC11 form(platform);
    hc11::qt::MainWindow window(form);
    window.bindControls(form.menus.bar);
    // A run or a wait in progress ends without executing further lines.
    window.onClose = [&form] { form.Form_Unload(); };
    window.resize(form.width(), form.height());
    form.Form_Load();
    window.show();
    return app.exec();
}
