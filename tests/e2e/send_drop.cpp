// Drops files on a window as a file manager does, by the XDND protocol: enter,
// position, drop, then the file list handed over as text/uri-list when the
// window asks for it.
// Usage: send_drop WINDOW_ID X Y FILE... (the window's id in decimal, as
// xdotool prints it; X, Y the point of the drop on the screen).
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/select.h>

// Plays the source side of a drag against one window: it reads XdndAware, sends enter and
// position, and then lets the window's replies drive the rest. A status that accepts sets off the
// drop, a request for the selection is answered with the URI list, and XdndFinished ends the run
// with 0. The list is built and the selection owned before the first message, so the data is ready
// whenever the window asks. The display connection is shared by the helpers and must be open
// before they run.
static Display *d;

static void send_message(Window to, Atom type, long l0, long l1, long l2, long l3, long l4)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = to;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    long l[] = {l0, l1, l2, l3, l4};
    for (int i = 0; i < 5; i++)
        e.xclient.data.l[i] = l[i];
    // With no event mask the event goes to the client that created the window, whatever events it
    // selected.
    XSendEvent(d, to, False, NoEventMask, &e);
    XFlush(d);
}

// The next event for the source window, waiting up to five seconds.
static bool next_event(XEvent &e)
{
    // 500 waits of 10 ms each; the count starts anew with each call, so every event received
    // allows another five seconds.
    for (int waited = 0; waited < 500; waited++) {
        if (XPending(d)) {
            XNextEvent(d, &e);
            return true;
        }
        timeval t{0, 10000};
        int fd = ConnectionNumber(d);
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        // Sleeps until the connection has data or 10 ms pass; the result isn't needed, as XPending
        // looks again on the next turn.
        select(fd + 1, &fds, nullptr, nullptr, &t);
    }
    return false;
}

static std::string file_uri(const char *path)
{
    std::string uri = "file://";
    for (const char *p = path; *p; p++) {
        // Unsigned, since isalnum takes no negative values and a sign-extended byte would print as
        // more than two hex digits.
        unsigned char c = static_cast<unsigned char>(*p);
        if (std::isalnum(c) || std::string("/-_.~").find(char(c)) != std::string::npos) {
            uri += char(c);
        } else {
            // Room for the percent sign, two digits and the closing zero: a space becomes %20.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            uri += hex;
        }
    }
    return uri;
}

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: send_drop WINDOW_ID X Y FILE...\n");
        return 2;
    }
    d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "send_drop: no display\n");
        return 1;
    }
    Window target = Window(std::strtoul(argv[1], nullptr, 10));
    long x = std::strtol(argv[2], nullptr, 10), y = std::strtol(argv[3], nullptr, 10);
    std::string list;
    for (int i = 4; i < argc; i++)
        list += file_uri(argv[i]) + "\r\n";

    Atom aware = XInternAtom(d, "XdndAware", False), selection = XInternAtom(d, "XdndSelection", False);
    Atom uri_list = XInternAtom(d, "text/uri-list", False), copy = XInternAtom(d, "XdndActionCopy", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char *value = nullptr;
    // A window without the property still gives Success, with a count of 0, so the count is
    // checked as well.
    if (XGetWindowProperty(d, target, aware, 0, 1, False, AnyPropertyType, &type, &format, &count, &after, &value) !=
            Success ||
        count != 1) {
        std::fprintf(stderr, "send_drop: the window takes no drops (no XdndAware)\n");
        return 1;
    }
    // The lower of the two sides' versions, at most 5: a window announcing 4 is spoken to in 4.
    long version = std::min(5L, long(*reinterpret_cast<Atom *>(value)));
    XFree(value);

    Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, selection, source, CurrentTime);
    // The version sits in the top byte, 5 giving 0x05000000; the low bit left at 0 says the types
    // offered are in the message itself, here just one.
    send_message(target, XInternAtom(d, "XdndEnter", False), long(source), version << 24, long(uri_list), 0, 0);
    // The point is packed as x in the high 16 bits and y in the low: 300, 200 gives 19661000.
    send_message(target, XInternAtom(d, "XdndPosition", False), long(source), 0, x << 16 | y, CurrentTime,
                 long(copy));
    bool dropped = false;
    XEvent e;
    while (next_event(e)) {
        if (e.type == ClientMessage && e.xclient.message_type == XInternAtom(d, "XdndStatus", False)) {
            // Bit 0 of the status says whether the window would take a drop at this point.
            if (!(e.xclient.data.l[1] & 1)) {
                std::fprintf(stderr, "send_drop: the window refuses the drop\n");
                return 1;
            }
            // Further statuses may arrive, but the drop is sent once.
            if (!dropped)
                send_message(target, XInternAtom(d, "XdndDrop", False), long(source), 0, CurrentTime, 0, 0);
            dropped = true;
        } else if (e.type == SelectionRequest) {
            XSelectionRequestEvent &r = e.xselectionrequest;
            XEvent answer{};
            answer.xselection.type = SelectionNotify;
            answer.xselection.requestor = r.requestor;
            answer.xselection.selection = r.selection;
            answer.xselection.target = r.target;
            answer.xselection.time = r.time;
            // None tells the requestor that the conversion was refused; it stays so for any target
            // but text/uri-list.
            answer.xselection.property = None;
            if (r.target == uri_list) {
                // The data must be on the requestor's window before the notify below, which tells
                // it to read the property.
                XChangeProperty(d, r.requestor, r.property, uri_list, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(list.data()), int(list.size()));
                answer.xselection.property = r.property;
            }
            XSendEvent(d, r.requestor, False, NoEventMask, &answer);
            XFlush(d);
        } else if (e.type == ClientMessage && e.xclient.message_type == XInternAtom(d, "XdndFinished", False)) {
            XCloseDisplay(d);
            return 0;
        }
    }
    std::fprintf(stderr, "send_drop: the window did not finish the drop within 5 s\n");
    return 1;
}
