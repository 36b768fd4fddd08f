#include "ui/platform/window_caption.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#ifdef XQ_HAVE_XCB
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#endif

namespace xq {

namespace {

#ifdef XQ_HAVE_XCB

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    xcb_atom_t atom = XCB_ATOM_NONE;
    if (reply) atom = reply->atom;
    std::free(reply);
    return atom;
}

// What the title bar gets: a single blank. A name of no length at all is not enough, as several
// window managers then write a placeholder of their own ("Unnamed Window").
constexpr char BlankName[] = " ";

// Window managers show _NET_WM_NAME, or WM_NAME without it: both get the blank.
void writeBlankName(QWidget* window) {
    // Other platforms may answer for X11 too (offscreen does, without a connection).
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !window->testAttribute(Qt::WA_WState_Created)) return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    const auto length = static_cast<uint32_t>(std::strlen(BlankName));
    const xcb_atom_t netName = internAtom(connection, "_NET_WM_NAME");
    const xcb_atom_t utf8 = internAtom(connection, "UTF8_STRING");
    if (netName != XCB_ATOM_NONE && utf8 != XCB_ATOM_NONE)
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, netName, utf8, 8, length,
                            BlankName);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                        length, BlankName);
    xcb_flush(connection);
}

#else

void writeBlankName(QWidget*) {}

#endif

// Qt writes the name when the native window is made and when the title changes; the blank goes
// in right after.
class EmptyCaptionKeeper : public QObject {
  public:
    explicit EmptyCaptionKeeper(QWidget* window) : QObject(window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && window_->windowTitle().isEmpty()) {
            switch (event->type()) {
                case QEvent::WinIdChange:
                case QEvent::WindowTitleChange:
                case QEvent::Show:
                    writeBlankName(window_);
                    break;
                default:
                    break;
            }
        }
        return false;
    }

  private:
    QWidget* window_;
};

}  // namespace

void keepCaptionEmpty(QWidget* window) {
    window->setWindowTitle(QString());
    window->installEventFilter(new EmptyCaptionKeeper(window));
    writeBlankName(window);
}

}  // namespace xq
