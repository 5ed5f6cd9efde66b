/*
 * Asks an X11 window manager for a window's decoration before the window is shown. The constructor
 * checks that the manager offers the request, sends it and sets sent_; answer() later polls the
 * window's property until four values appear or the time runs out, and keeps the outcome in
 * extents_. Both run on Qt's own XCB connection, and every reply read is a blocking round trip.
 */
#include "platform/decoration_extents_request.h"

#include <QGuiApplication>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include <xcb/xcb.h>

namespace frame::qt {

namespace {

template <typename Reply>
using ReplyPointer = std::unique_ptr<Reply, decltype(&std::free)>;

// XCB allocates replies with malloc and leaves them to the caller, hence std::free as the deleter.
template <typename Reply>
ReplyPointer<Reply> Owned(Reply* reply) {
  return ReplyPointer<Reply>(reply, &std::free);
}

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  // The 1 means only if it exists: a name nobody has interned on this server gives XCB_ATOM_NONE
  // instead of a new atom.
  const auto reply = Owned(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 1, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

// The 32-bit values of a property, or nothing when it is not set.
std::vector<std::uint32_t> Cardinals(xcb_connection_t* connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type, std::uint32_t count) {
  const auto reply = Owned(xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, type, 0, count), nullptr));
  if (!reply || reply->format != 32)
    return {};
  const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
  const int length = xcb_get_property_value_length(reply.get()) / 4;
  // Copies the values, since they lie inside the reply, which is freed on return.
  return {values, values + length};
}

struct Atoms {
  xcb_atom_t request;
  xcb_atom_t extents;
};

xcb_connection_t* X11Connection() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 == nullptr ? nullptr : x11->connection();
}

xcb_window_t Root(xcb_connection_t* connection) {
  return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

std::optional<Atoms> OfferedAtoms(xcb_connection_t* connection) {
  const xcb_atom_t request = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const xcb_atom_t supported = Atom(connection, "_NET_SUPPORTED");
  if (request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE || supported == XCB_ATOM_NONE)
    return std::nullopt;
  // The window manager lists the hints it supports as atoms on the root window; without this check
  // answer() would wait in vain.
  const std::vector<std::uint32_t> offered =
      Cardinals(connection, Root(connection), supported, XCB_ATOM_ATOM, 4096);
  if (std::find(offered.begin(), offered.end(), request) == offered.end())
    return std::nullopt;
  return Atoms{request, extents};
}

}  // namespace

DecorationExtentsRequest::DecorationExtentsRequest(QWidget& window) : window_(window) {
  xcb_connection_t* connection = X11Connection();
  if (connection == nullptr)
    return;
  const std::optional<Atoms> atoms = OfferedAtoms(connection);
  if (!atoms)
    return;
  // The client message is 32 bytes on the wire, whatever the struct's padding.
  char message[32] = {};
  xcb_client_message_event_t event{};
  event.response_type = XCB_CLIENT_MESSAGE;
  event.format = 32;
  // winId() creates the native window if there is none yet, so the manager has a window to set the
  // property on.
  event.window = static_cast<xcb_window_t>(window_.winId());
  event.type = atoms->request;
  std::memcpy(message, &event, std::min(sizeof event, sizeof message));
  // It goes to the root window with the substructure masks because the window manager listens
  // there.
  xcb_send_event(connection, 0, Root(connection),
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 message);
  // XCB buffers requests; unflushed, this one might not leave until much later.
  xcb_flush(connection);
  sent_ = true;
}

std::optional<QMargins> DecorationExtentsRequest::answer() {
  if (!sent_ || answered_)
    return extents_;
  // Set before the wait, so that a timeout is final too and later calls return at once.
  answered_ = true;
  xcb_connection_t* connection = X11Connection();
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  const auto native = static_cast<xcb_window_t>(window_.winId());
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 100ms;
  do {
    const std::vector<std::uint32_t> sides =
        Cardinals(connection, native, extents, XCB_ATOM_CARDINAL, 4);
    if (sides.size() == 4) {
      // Left, right, top, bottom in device pixels; the form works in logical ones.
      const qreal ratio = window_.devicePixelRatioF();
      // At a ratio of 1.5, 36 device pixels become 24 logical ones.
      const auto logical = [ratio](std::uint32_t pixels) {
        return static_cast<int>(std::lround(pixels / ratio));
      };
      // QMargins takes left, top, right, bottom, so the middle two values change places.
      extents_ =
          QMargins(logical(sides[0]), logical(sides[2]), logical(sides[1]), logical(sides[3]));
      return extents_;
    }
    std::this_thread::sleep_for(1ms);
  } while (std::chrono::steady_clock::now() < deadline);
  return extents_;
}

}  // namespace frame::qt
