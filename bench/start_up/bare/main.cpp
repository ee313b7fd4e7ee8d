// The yardstick for Korvane's start: a maximized window with one word in it, which names itself once painted.
#include <QApplication>
#include <QLabel>
#include <QTimer>

class BareWindow : public QLabel {
    void paintEvent(QPaintEvent* event) override {
        QLabel::paintEvent(event);
        QTimer::singleShot(0, this, [this] { setWindowTitle("Ready"); });
    }
};

int main(int count, char** arguments) {
    const QApplication application(count, arguments);
    BareWindow window;
    window.setText("Bare");
    window.showMaximized();
    return QApplication::exec();
}
