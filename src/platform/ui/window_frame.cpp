/*
 * Asks the X11 window manager, through xcb, about a top-level window's frame: the extents it has
 * stated, the frame it will add, and where the window's inside sits on the screen. Every query
 * first goes through NativeWindow and gives no value off X11. Each xcb reply is held by ReplyPtr,
 * so it is freed with std::free on whichever branch returns. Only ExpectedFrameMargins sends a
 * message and waits, up to 200 ms, for the manager to write the extents property.
 */
#include "platform/ui/window_frame.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QPoint>
#include <QThread>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace {

struct FreeReply {
    // xcb allocates its replies with malloc, so free is the matching release.
    void operator()(void* reply) const { std::free(reply); }
};
template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    // only_if_exists is 0, so the server creates the atom when it does not yet exist; a failed
    // request gives XCB_ATOM_NONE.
    const ReplyPtr<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    // The root window is read from the window's geometry reply.
    const ReplyPtr<xcb_get_geometry_reply_t> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// The window's _NET_FRAME_EXTENTS (left, right, top, bottom), when set.
std::optional<QMargins> FrameExtents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extents, XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Only four 32-bit cardinals, 16 bytes in all, are accepted; anything else counts as unset.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16)
        return std::nullopt;
    const auto* side = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    // The property is ordered left, right, top, bottom, while QMargins takes left, top, right,
    // bottom, hence the indices 0, 2, 1, 3.
    return QMargins(int(side[0]), int(side[2]), int(side[1]), int(side[3]));
}

// Whether the running window manager says it answers the request.
bool Supported(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
    // Reads up to 4096 atoms from the root's _NET_SUPPORTED list, since the length is counted in
    // 32-bit units.
    const ReplyPtr<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
    if (!reply || reply->format != 32)
        return false;
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The value length is in bytes, four per atom.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    for (int i = 0; i < count; ++i)
        if (atoms[i] == request)
            return true;
    return false;
}

// The desktop's connection and the window's native id, on a desktop that has them.
std::optional<std::pair<xcb_connection_t*, xcb_window_t>> NativeWindow(QWidget* window)
{
    // Only on an X11 desktop: the headless platform may offer the same
    // interface without a connection behind it.
    if (!qGuiApp || QGuiApplication::platformName() != QLatin1String("xcb") || !window || !window->isWindow())
        return std::nullopt;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return std::nullopt;
    return std::pair(x11->connection(), xcb_window_t(window->winId()));
}

} // namespace

std::optional<QMargins> StatedFrameMargins(QWidget* window)
{
    const auto native = NativeWindow(window);
    if (!native)
        return std::nullopt;
    const xcb_atom_t extents = Atom(native->first, "_NET_FRAME_EXTENTS");
    if (extents == XCB_ATOM_NONE)
        return std::nullopt;
    // Reads only what is already set and sends nothing to the window manager.
    return FrameExtents(native->first, native->second, extents);
}

std::optional<QPoint> InnerTopLeftOnScreen(QWidget* window)
{
    const auto native = NativeWindow(window);
    if (!native)
        return std::nullopt;
    const xcb_window_t root = RootOf(native->first, native->second);
    if (root == XCB_WINDOW_NONE)
        return std::nullopt;
    // The window's origin (0, 0) is translated into root coordinates, which is where its inner
    // top-left sits on the screen.
    const ReplyPtr<xcb_translate_coordinates_reply_t> reply(xcb_translate_coordinates_reply(
        native->first, xcb_translate_coordinates(native->first, native->second, root, 0, 0), nullptr));
    if (!reply)
        return std::nullopt;
    // The display's pixels; the toolkit's are larger by the scale factor.
    const qreal scale = window->devicePixelRatioF();
    // For example, dst_x 300 at scale 1.5 gives 200.
    return QPoint(qRound(reply->dst_x / scale), qRound(reply->dst_y / scale));
}

std::optional<QMargins> ExpectedFrameMargins(QWidget* window)
{
    const auto native = NativeWindow(window);
    if (!native)
        return std::nullopt;
    xcb_connection_t* connection = native->first;
    const xcb_window_t id = native->second;
    const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
    const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_window_t root = RootOf(connection, id);
    if (extents == XCB_ATOM_NONE || request == XCB_ATOM_NONE || root == XCB_WINDOW_NONE)
        return std::nullopt;
    // Extents that are already stated are returned without asking the manager.
    if (const std::optional<QMargins> known = FrameExtents(connection, id, extents))
        return known;
    // A manager that does not list _NET_REQUEST_FRAME_EXTENTS in _NET_SUPPORTED is not asked.
    if (!Supported(connection, root, request))
        return std::nullopt;

    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // The message goes to the root with the substructure masks, which is how the window manager
    // receives client requests under EWMH.
    xcb_send_event(connection, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    // Flushing sends the request now rather than leaving it queued while the polling starts.
    xcb_flush(connection);
    // The window manager answers at once, between two of its events; a busy
    // or hung one is not waited for long: the guess is then the toolkit's.
    const QDeadlineTimer deadline(200);
    do {
        if (const std::optional<QMargins> answered = FrameExtents(connection, id, extents))
            return answered;
        // Each round re-reads the property from the server about every 2 ms, blocking the calling
        // thread until an answer arrives or the deadline passes.
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return std::nullopt;
}
