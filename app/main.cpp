// Arvel's program entry: an empty main frame until the shell stands.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow frame;
  frame.setWindowTitle("ARVEL");
  frame.resize(800, 600);
  frame.show();
  return app.exec();
}
