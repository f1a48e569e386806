#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel placeholder(QStringLiteral("Quillow Pro: the main window is being built."));
    placeholder.setWindowTitle(QStringLiteral("Quillow Pro"));
    placeholder.show();
    return app.exec();
}
