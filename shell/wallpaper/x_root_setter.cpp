/*
 * Paints the pictures of all screens into one pixmap the size of the X root window and makes that
 * pixmap the desktop background. Each call of set opens its own connection, checks the root's
 * pixel format, uploads the pictures, installs the pixmap and then waits for the server. Drawing
 * requests are sent unchecked, so their errors surface only in that last wait. The pixmap is
 * marked to outlive the connection only after it is installed; a failure before that lets the
 * server drop it on disconnect.
 */
#include "x_root_setter.h"

#include "globe_error.h"
#include "load_png.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// xcb_connect returns an object even when connecting fails, and that object has to be disconnected
// too.
struct ConnectionClose {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, ConnectionClose>;

// xcb hands out replies and events as malloc'ed memory that the caller frees. A null reply may be
// wrapped as well, since unique_ptr skips its deleter on null.
template <typename Reply>
std::unique_ptr<Reply, decltype(&std::free)> Owned(Reply* reply)
{
    return {reply, &std::free};
}

// The screen returned lies inside the connection's own setup data, so it is valid only until the
// disconnect.
xcb_screen_t* ScreenNumber(xcb_connection_t* connection, int number)
{
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; screens.rem > 0; xcb_screen_next(&screens), ++i)
        if (i == number)
            return screens.data;
    throw GlobeError("The X server has no screen " + std::to_string(number));
}

// The root's pixels must be 32-bit words of 8-bit red, green and blue, as
// every X server of a desktop gives them today.
void RequireTrueColourWords(xcb_connection_t* connection, const xcb_screen_t* screen)
{
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const xcb_format_t* formats = xcb_setup_pixmap_formats(setup);
    const int count = xcb_setup_pixmap_formats_length(setup);
    // Depth and storage size are separate: depth 24 may be stored in 24 or in 32 bits, and only
    // the latter matches the four bytes a pixel that WordsOfRow writes.
    const bool words = std::any_of(formats, formats + count, [&](const xcb_format_t& format) {
        return format.depth == screen->root_depth && format.bits_per_pixel == 32;
    });
    if (!words || screen->root_depth < 24)
        throw GlobeError("The X root window's pixels (depth " + std::to_string(screen->root_depth) +
                         ") are not 32-bit true colour");
}

xcb_atom_t Atom(xcb_connection_t* connection, const std::string& name)
{
    // The 0 lets the server create the atom if it is new, so a null reply means a failed request
    // and not an unknown name.
    const auto reply = Owned(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, std::uint16_t(name.size()), name.c_str()), nullptr));
    if (!reply)
        throw GlobeError("The X server gives no atom " + name);
    return reply->atom;
}

// The pixmap a root property names, or none.
xcb_pixmap_t PixmapOf(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t property)
{
    // Offset 0 and length 1 count 32-bit units, so one pixmap id at most is fetched; the first 0
    // leaves the property in place. An absent property comes back with format 0 and so counts as
    // none.
    const auto reply = Owned(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, property, XCB_ATOM_PIXMAP, 0, 1), nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return XCB_NONE;
    return *static_cast<const xcb_pixmap_t*>(xcb_get_property_value(reply.get()));
}

// One row of the picture as the server's words: blue, green, red, 0 in
// memory for a server of least significant byte first, the other way round
// for one of most significant first.
void WordsOfRow(const std::uint8_t* bgr, int width, bool lsbFirst, std::uint8_t* out)
{
    for (int c = 0; c < width; ++c, bgr += 3, out += 4) {
        if (lsbFirst) {
            out[0] = bgr[0], out[1] = bgr[1], out[2] = bgr[2], out[3] = 0;
        } else {
            out[0] = 0, out[1] = bgr[2], out[2] = bgr[1], out[3] = bgr[0];
        }
    }
}

// Owns the graphics context but not the pixmap, which has to stay alive as the root's background.
// The connection must outlive this object, because the destructor still sends a request on it.
class RootPicture {
public:
    RootPicture(xcb_connection_t* connection, const xcb_screen_t* screen)
        : connection_(connection), screen_(screen), pixmap_(xcb_generate_id(connection)),
          gc_(xcb_generate_id(connection))
    {
        xcb_create_pixmap(connection_, screen_->root_depth, pixmap_, screen_->root, screen_->width_in_pixels,
                          screen_->height_in_pixels);
        const std::uint32_t black = screen_->black_pixel;
        // A new pixmap has undefined contents, so it is filled with black before any picture is
        // put on it.
        xcb_create_gc(connection_, gc_, pixmap_, XCB_GC_FOREGROUND, &black);
        const xcb_rectangle_t all{0, 0, screen_->width_in_pixels, screen_->height_in_pixels};
        xcb_poly_fill_rectangle(connection_, pixmap_, gc_, 1, &all);
    }
    ~RootPicture() { xcb_free_gc(connection_, gc_); }

    // The part of the picture that falls on the root, put at (x, y), in
    // requests as large as the server takes.
    void put(const Image24& picture, int x, int y)
    {
        // Columns and rows of the picture that lie left of or above the root are skipped.
        const int left = std::max(0, -x), top = std::max(0, -y);
        // With x = -100, a picture 1920 wide and a root 1280 wide, left is 100 and width is
        // min(1920, 1380) - 100 = 1280, placed at x + left = 0.
        const int width = std::min(picture.width(), int(screen_->width_in_pixels) - x) - left;
        const int bottom = std::min(picture.height(), int(screen_->height_in_pixels) - y);
        if (width <= 0)
            return;
        const std::size_t rowBytes = std::size_t(width) * 4;
        // The server's limit counts 4-byte units; 64 bytes are kept back for the request's header.
        // A limit of 65535 units leaves 262076 bytes, which is 34 rows of 1920 pixels (7680 bytes
        // each).
        const std::size_t maxBytes = std::size_t(xcb_get_maximum_request_length(connection_)) * 4 - 64;
        // At least one row, or the loop below would not advance.
        const int rowsPerRequest = int(std::max<std::size_t>(1, maxBytes / rowBytes));
        const bool lsbFirst = xcb_get_setup(connection_)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        std::vector<std::uint8_t> words;
        for (int r = top; r < bottom; r += rowsPerRequest) {
            const int rows = std::min(rowsPerRequest, bottom - r);
            words.resize(rowBytes * std::size_t(rows));
            for (int i = 0; i < rows; ++i)
                WordsOfRow(picture.row(r + i) + 3 * left, width, lsbFirst, words.data() + rowBytes * std::size_t(i));
            xcb_put_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap_, gc_, std::uint16_t(width),
                          std::uint16_t(rows), std::int16_t(x + left), std::int16_t(y + r), 0, screen_->root_depth,
                          std::uint32_t(words.size()), words.data());
        }
    }

    xcb_pixmap_t pixmap() const { return pixmap_; }

private:
    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    xcb_pixmap_t pixmap_;
    xcb_gcontext_t gc_;
};

// Makes the pixmap the root's background and names it, freeing the one it
// replaces where a setter of this kind left it.
void ShowOnRoot(xcb_connection_t* connection, const xcb_screen_t* screen, xcb_pixmap_t pixmap)
{
    const xcb_window_t root = screen->root;
    const xcb_atom_t rootId = Atom(connection, "_XROOTPMAP_ID");
    const xcb_atom_t esetrootId = Atom(connection, "ESETROOT_PMAP_ID");
    // Read before the properties are overwritten below, or the old pixmap could no longer be
    // found.
    const xcb_pixmap_t old = PixmapOf(connection, root, rootId);
    // Only a pixmap named by both properties is taken as left by a setter of this kind; any other
    // may belong to a client that is still running.
    const bool oldRetained = old != XCB_NONE && old == PixmapOf(connection, root, esetrootId);

    xcb_change_window_attributes(connection, root, XCB_CW_BACK_PIXMAP, &pixmap);
    // Width and height 0 reach to the window's edges, so the whole root is repainted with the new
    // background.
    xcb_clear_area(connection, 0, root, 0, 0, 0, 0);
    for (const xcb_atom_t property : {rootId, esetrootId})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, root, property, XCB_ATOM_PIXMAP, 32, 1, &pixmap);
    // Killing by resource id frees everything the departed setter left on the server. The
    // comparison keeps this connection from killing itself.
    if (oldRetained && old != pixmap)
        xcb_kill_client(connection, old);
    // Set last, after the atom lookups that can throw, so that an early failure leaves no pixmap
    // behind.
    xcb_set_close_down_mode(connection, XCB_CLOSE_DOWN_RETAIN_PERMANENT);
}

// Waits until the server has handled every request, and raises the first
// error it sent.
void Finish(xcb_connection_t* connection)
{
    // The server handles a connection's requests in order, so once this reply arrives all earlier
    // ones are done and their errors are queued here.
    Owned(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
        const auto owned = Owned(event);
        // Response type 0 marks an error rather than an event; other events are freed and passed
        // over.
        if (event->response_type == 0)
            throw GlobeError("The X server refused a request (error " +
                             std::to_string(reinterpret_cast<xcb_generic_error_t*>(event)->error_code) + ")");
    }
    if (xcb_connection_has_error(connection))
        throw GlobeError("The connection to the X server broke");
}

} // namespace

void XRootSetter::set(const std::vector<ScreenPicture>& pictures)
{
    int screenNumber = 0;
    // screenNumber receives the screen the display name asks for, 1 for ":0.1".
    const Connection connection(xcb_connect(display_.c_str(), &screenNumber));
    if (xcb_connection_has_error(connection.get()))
        throw GlobeError("Cannot open the X display \"" + display_ + "\"");
    const xcb_screen_t* screen = ScreenNumber(connection.get(), screenNumber);
    RequireTrueColourWords(connection.get(), screen);
    {
        // This scope ends before Finish, so the graphics context is freed while the connection is
        // open and is not retained along with the pixmap.
        RootPicture root(connection.get(), screen);
        for (const ScreenPicture& picture : pictures) {
            Image24 pixels;
            LoadPng(picture.path, pixels);
            // Pictures are put in list order, so a later one covers an earlier one where they
            // overlap.
            root.put(pixels, picture.screen.x, picture.screen.y);
        }
        ShowOnRoot(connection.get(), screen, root.pixmap());
    }
    Finish(connection.get());
}

bool XDisplayAnswers(const std::string& display)
{
    const Connection connection(xcb_connect(display.c_str(), nullptr));
    return xcb_connection_has_error(connection.get()) == 0;
}
