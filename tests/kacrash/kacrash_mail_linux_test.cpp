// Sending a report through each mail route, with fake mail programs on PATH,
// a fake default mail handler and a fake e-mail portal on a private bus.
// Every desktop scenario runs in its own process: GLib reads the desktop's
// settings once per process.
#include <dirent.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>

#include <atomic>
#include <cstdlib>
#include <set>

#include "crash_test_util.h"

using namespace crashtest;
namespace kd = kacrash::detail;

namespace {

// A fake desktop: programs that record their arguments, a default mail
// handler, no session bus unless a test brings one.
struct Desk {
    // Each Desk gets a fresh temporary root and every other path hangs under it, so scenarios
    // never see each other's programs, calls or reports.
    std::string root = testsupport::makeTempDir("desk");
    std::string bin = root + "/bin";
    // One argument file per program run lands here, named after the program and its process id,
    // plus a ".done" marker written once that file is complete.
    std::string calls = root + "/calls";
    // The report folder handed to set_report_dir in enter(). The pending report, the crashed run's
    // log and the "-sent" copies live here.
    std::string data = root + "/data";
    // A path that tries to break out of the compose argument's quoting.
    std::string odd = root + "/a',attachment='file:/x, y's log.txt";
    // Creates the three folders and the odd file's parent folder, then writes the odd file, so the
    // odd path is a real file holding "current log".
    Desk() {
        mkdirs(bin);
        mkdirs(calls);
        mkdirs(data);
        // The odd path has a slash right after "file:", so everything up to it is a folder that
        // must exist before the file can be written.
        mkdirs(root + "/a',attachment='file:");
        spit(odd, "current log\n");
    }
    // Writes an executable shell script that records its arguments and exits with code (default
    // 0). PATH holds only bin, so only programs made this way can be found by the code under test.
    void program(const std::string& name, int code = 0) const {
        std::string path = bin + "/" + name;
        // The arguments first, then a mark that they are complete.
        const std::string out = "'" + calls + "/" + name + ".'$$";
        // printf '%s\0' writes each argument followed by a NUL byte, which splitNul turns back
        // into the exact vector even for arguments with newlines or quotes. The empty ".done" file
        // is made only after that, so callsOf never reads a half-written list.
        spit(path, "#!/bin/sh\nprintf '%s\\0' \"$@\" > " + out + "\n: > " + out + ".done\nexit " +
                       std::to_string(code) + "\n");
        ::chmod(path.c_str(), 0755);
    }
    // Installs a desktop entry for the mailto scheme under XDG_DATA_HOME and makes it the default
    // in XDG_CONFIG_HOME's mimeapps.list. exec becomes the entry's Exec line, which the code under
    // test reads to choose a route.
    void mailHandler(const std::string& exec) const {
        mkdirs(root + "/xdgdata/applications");
        spit(root + "/xdgdata/applications/fake-mail.desktop",
             "[Desktop Entry]\nType=Application\nName=Mail\nExec=" + exec + "\nMimeType=x-scheme-handler/mailto;\n");
        mkdirs(root + "/config");
        spit(root + "/config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=fake-mail.desktop\n");
    }
    // Leaves a report and the crashed run's log in the data folder, as a next start would find
    // them, so send() has something to attach.
    void pendingReport() const {
        spit(data + "/crash_report.txt",
             "=== kaTuftlet crash report ===\nLog (last lines before the crash):\nlast line\n=== end of report ===\n");
        spit(data + "/crash_log.txt", "log of the crashed run\n");
    }
    // In the child: this desk is the whole desktop.
    void enter() const {
        // PATH, HOME, the XDG folders and the bus address all point into the desk. The bus address
        // names a socket that is never created, so any session bus connection fails unless a test
        // provides one.
        setenv("PATH", bin.c_str(), 1);
        setenv("HOME", (root + "/home").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
        setenv("XDG_CONFIG_DIRS", (root + "/none").c_str(), 1);
        setenv("XDG_DATA_HOME", (root + "/xdgdata").c_str(), 1);
        setenv("XDG_DATA_DIRS", (root + "/none").c_str(), 1);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + root + "/no-bus").c_str(), 1);
        // Removing the desktop, sandbox and display markers makes the child look like a plain
        // unsandboxed session; a test that wants a sandbox sets SNAP again after enter().
        for (const char* v : {"XDG_CURRENT_DESKTOP", "SNAP", "FLATPAK_ID", "DISPLAY", "WAYLAND_DISPLAY"}) unsetenv(v);
        // Registers the test application and makes the desk's data folder the report folder for
        // this child.
        kd::set_app(testApp());
        kacrash::set_report_dir(data);
    }
    // The argument lists each call of a program received.
    std::vector<std::vector<std::string>> callsOf(const std::string& name) const {
        // Gathers one argument list per finished run of name. Only files with a ".done" marker
        // count, and the marker's name minus ".done" gives the argument file. A missing calls
        // folder yields an empty result. The order follows readdir, so tests that see several
        // calls compare them as a set.
        std::vector<std::vector<std::string>> out;
        DIR* d = ::opendir(calls.c_str());
        if (!d) return out;
        while (dirent* e = ::readdir(d)) {
            std::string f = e->d_name;
            // The name must start with name plus "." and end in ".done". The size check keeps
            // f.size() - 5 from wrapping around on short names. For example "xdg-open.812.done"
            // passes and reads "xdg-open.812", while a bare "xdg-open.812" is skipped.
            if (f.rfind(name + ".", 0) != 0 || f.size() < 5 || f.compare(f.size() - 5, 5, ".done") != 0) continue;
            out.push_back(splitNul(slurp(calls + "/" + f.substr(0, f.size() - 5))));
        }
        ::closedir(d);
        return out;
    }
};

// Turns a file URI back into a local path with GLib. An unparsable URI becomes a visible "<bad uri
// ...>" text, so a failed comparison shows the culprit instead of dereferencing null.
std::string fromUri(const std::string& uri) {
    gchar* p = g_filename_from_uri(uri.c_str(), nullptr, nullptr);
    std::string s = p ? p : "<bad uri " + uri + ">";
    g_free(p);
    return s;
}

// Splits at every sep and keeps empty pieces. The loop runs one step past the end so the last
// piece is pushed too: "a,,b" gives "a", "", "b", and "" gives one empty piece.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= s.size(); ++i)
        if (i == s.size() || s[i] == sep) {
            out.push_back(s.substr(start, i - start));
            start = i + 1;
        }
    return out;
}

// The opening paragraph the mail body must start with, before the report text follows.
const char* kFirst = "Attached: crash report and log files. The same follows as text.\n\n";

}  // namespace

// Full send() of a pending report through a default handler running the fake "thunderbird". The
// fake must get -compose and a single compose argument whose quoting survives the odd file name,
// and the body must travel in a private file that is removed later. The report then counts as
// handed over.
TEST(MailRoutes, ThunderbirdGetsOneIntactComposeArgumentAndAPrivateBodyFile) {
    Desk desk;
    desk.program("thunderbird");
    desk.mailHandler("thunderbird %u");
    desk.pendingReport();
    int status = inChild([&] {
        desk.enter();
        // Keeps the body file around for 3000 so the test can still read it; the waitFor further
        // down then sees it disappear.
        kd::set_body_file_linger(3000);
        // The odd path is passed as the current log and becomes the third attachment, after the
        // two "-sent" copies.
        kacrash::send(desk.odd);
        // The fake runs on its own, so the test polls until exactly one finished call is recorded.
        ASSERT_TRUE(waitFor([&] { return desk.callsOf("thunderbird").size() == 1; }));
        auto args = desk.callsOf("thunderbird")[0];
        // Exactly two arguments: a split at the comma or quote inside the odd name would have
        // produced more.
        ASSERT_EQ(args.size(), 2u);
        EXPECT_EQ(args[0], "-compose");
        const std::string& arg = args[1];
        const std::string head = "to='crash@katuftlet.example',subject='kaTuftlet 1.3.1 (Build 1579) crash report',"
                                 "message='";
        ASSERT_EQ(arg.rfind(head, 0), 0u) << arg;
        // The message value runs from the fixed head to the first "',attachment='".
        std::size_t end = arg.find("',attachment='", head.size());
        ASSERT_NE(end, std::string::npos) << arg;
        std::string bodyFile = arg.substr(head.size(), end - head.size());
        EXPECT_EQ(bodyFile.rfind(desk.data + "/mail-body-", 0), 0u) << bodyFile;
        // 14 is the length of "',attachment='", so list starts at the first URI.
        std::string list = arg.substr(end + 14);
        // The closing quote is dropped before splitting at commas. This split only works because
        // commas inside file names are percent-encoded in the URIs.
        ASSERT_EQ(list.back(), '\'');
        list.pop_back();
        std::vector<std::string> files;
        for (const auto& uri : split(list, ',')) files.push_back(fromUri(uri));
        // The report and the crashed run's log arrive as their "-sent" copies, in that order,
        // followed by the current log under its own path.
        const std::vector<std::string> expected = {desk.data + "/crash_report-sent.txt",
                                                   desk.data + "/crash_log-sent.txt", desk.odd};
        EXPECT_EQ(files, expected);

        struct stat st{};
        ASSERT_EQ(::stat(bodyFile.c_str(), &st), 0);
        // The body file holds the whole report text, and it must be readable by its owner only.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
        std::string body = slurp(bodyFile);
        // The body opens with kFirst, directly followed by the report. The crashed run's log
        // follows later under a header that names the file.
        EXPECT_EQ(body.rfind(std::string(kFirst) + "=== kaTuftlet crash report ===\n", 0), 0u);
        EXPECT_NE(body.find("\n=== crash_log.txt (log of the crashed run) ===\nlog of the crashed run\n"),
                  std::string::npos);
        EXPECT_TRUE(waitFor([&] { return !exists(bodyFile); })) << "body file left behind";
        EXPECT_TRUE(waitFor([] { return LogCapture::has("INFO Crash report: mail composed with 3 attachments"); }));
        EXPECT_TRUE(LogCapture::has("INFO Thunderbird -compose"));
        // Handed over: the notice does not come back at the next start.
        EXPECT_TRUE(waitFor([] { return !kacrash::pending(nullptr); }));
        // The crashed run's log no longer exists under its old name; only its "-sent" copy was
        // attached.
        EXPECT_FALSE(exists(desk.data + "/crash_log.txt"));
    });
    EXPECT_TRUE(exitedOk(status));
}

// A handler whose Exec line runs the mail program through a sandbox runner. The program gets
// copies in a folder under the desk's Downloads instead of the data folder's files, and each copy
// is named after the last part of its source path.
TEST(MailRoutes, SandboxedThunderbirdGetsCopiesInTheDownloadFolder) {
    Desk desk;
    desk.program("flatpak");
    // The "@@u %u @@" section is the runner's file-forwarding part. The expected arguments below
    // show that neither it nor %u reaches the program.
    desk.mailHandler("flatpak run --command=thunderbird org.mozilla.Thunderbird @@u %u @@");
    spit(desk.data + "/crash_report-sent.txt", "report");
    int status = inChild([&] {
        desk.enter();
        // Calls via_thunderbird directly with two files. Both the true result and the log line
        // naming the copy folder are checked before waiting for the fake to finish.
        EXPECT_TRUE(kd::via_thunderbird("crash@katuftlet.example", "s", "body", {desk.data + "/crash_report-sent.txt", desk.odd}));
        const std::string copies = desk.root + "/home/Downloads/kaTuftlet crash report";
        EXPECT_TRUE(LogCapture::has("INFO Thunderbird -compose (files copied to " + copies + ")"));
        ASSERT_TRUE(waitFor([&] { return desk.callsOf("flatpak").size() == 1; }));
        auto args = desk.callsOf("flatpak")[0];
        // The runner's three words, then -compose and the compose argument: five in all.
        ASSERT_EQ(args.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(args.begin(), args.begin() + 4),
                  (std::vector<std::string>{"run", "--command=thunderbird", "org.mozilla.Thunderbird", "-compose"}));
        // 13 is the length of ",attachment='"; the trailing quote is popped below.
        std::size_t at = args[4].find(",attachment='");
        ASSERT_NE(at, std::string::npos);
        // The body file is copied as well, so the message path also points into the copy folder.
        EXPECT_NE(args[4].find("message='" + copies + "/mail-body-"), std::string::npos) << args[4];
        std::string list = args[4].substr(at + 13);
        list.pop_back();
        std::vector<std::string> files;
        for (const auto& uri : split(list, ',')) files.push_back(fromUri(uri));
        // The odd source's last path part, "x, y's log.txt", keeps its quote and comma as the
        // copy's name.
        const std::vector<std::string> expected = {copies + "/crash_report-sent.txt",
                                                   copies + "/x, y's log.txt"};
        EXPECT_EQ(files, expected);
        // The copy holds the source's content.
        EXPECT_EQ(slurp(copies + "/x, y's log.txt"), "current log\n");
    });
    EXPECT_TRUE(exitedOk(status));
}

TEST(MailRoutes, ComposeArgumentRefusesValuesThatBreakItsQuoting) {
    // compose_arg joins the quoted keys in the order to, subject, message, attachment.
    EXPECT_EQ(kd::compose_arg("a@b", "s", "/d/m.txt", {"file:///d/r.txt"}),
              "to='a@b',subject='s',message='/d/m.txt',attachment='file:///d/r.txt'");
    // With no attachments the attachment key is left out entirely, not sent empty.
    EXPECT_EQ(kd::compose_arg("a@b", "s", "/d/m.txt", {}), "to='a@b',subject='s',message='/d/m.txt'");
    // A quote in the subject, a comma in the address or a quote in the message path each make the
    // result "". Such a value would break the argument's quoting or its comma-separated keys.
    EXPECT_EQ(kd::compose_arg("a@b", "it's", "/d/m.txt", {}), "");
    EXPECT_EQ(kd::compose_arg("a@b,c@d", "s", "/d/m.txt", {}), "");
    EXPECT_EQ(kd::compose_arg("a@b", "s", "/o'neil/m.txt", {}), "");
    // attachment_uri percent-encodes the quote, comma and space, so the URI can sit inside the
    // quoted comma list. A relative path gives "".
    EXPECT_EQ(kd::attachment_uri("/d/it's, a.txt"), "file:///d/it%27s%2C%20a.txt");
    EXPECT_EQ(kd::attachment_uri("relative.txt"), "");
    const std::vector<std::string> words = {"/usr/bin/thunderbird", "-P", "my profile"};
    // thunderbird_words splits the Exec line into words, keeps 'my profile' as one word without
    // its quotes, and drops %u, %U and the "@@u ... @@" section.
    EXPECT_EQ(kd::thunderbird_words("/usr/bin/thunderbird -P 'my profile' %u @@u %U @@"), words);
}

// With a default handler other than the mail program, compose_with_attachments leaves that handler
// alone. It runs xdg-email with one argument per value, after the mail portal has been tried once
// and failed for lack of a bus.
TEST(MailRoutes, OtherMailHandlerLeadsToXdgEmailWithArgumentVector) {
    Desk desk;
    desk.program("evolution");
    desk.program("xdg-email");
    desk.mailHandler("evolution %u");
    int status = inChild([&] {
        desk.enter();
        // Newline, quotes and a command substitution: the byte-exact comparison below shows the
        // body arrived as one argument, with nothing run by a shell.
        const std::string body = "line one\nit's \"quoted\", $(not run)\n";
        EXPECT_TRUE(kd::compose_with_attachments("crash@katuftlet.example", "Subject (x)", body,
                                                 {desk.data + "/r.txt", desk.odd}));
        EXPECT_TRUE(desk.callsOf("evolution").empty());
        auto calls = desk.callsOf("xdg-email");
        ASSERT_EQ(calls.size(), 1u);
        // --utf8, the subject, the body, one --attach per file and the address last. r.txt is
        // never created, and the fake does not check it.
        const std::vector<std::string> expected = {"--utf8", "--subject", "Subject (x)", "--body", body,
                                                   "--attach", desk.data + "/r.txt", "--attach", desk.odd,
                                                   "crash@katuftlet.example"};
        EXPECT_EQ(calls[0], expected);
        EXPECT_TRUE(LogCapture::has("INFO xdg-email: exit 0"));
        // The portal is tried exactly once and fails because the desk's bus address leads nowhere.
        EXPECT_EQ(LogCapture::count("WARN Mail portal: no session bus ("), 1);
    });
    EXPECT_TRUE(exitedOk(status));
}

// When no route can attach files, send() opens a mailto link and the data folder with xdg-open and
// keeps the report pending. The sandboxed case sets SNAP. Then neither the installed mail program
// nor xdg-email is run, and only the portal is tried.
TEST(MailRoutes, WithoutAnyRouteTheMailtoLinkAndTheFolderOpen) {
    struct Case {
        const char* name;
        bool sandboxed;
    } cases[] = {{"nothing installed", false}, {"snap: only the portal is tried", true}};
    for (const auto& c : cases) {
        Desk desk;
        // xdg-open is the only fake in the first case. xdg-email is absent there, so its attempt
        // ends in the logged exit 127.
        desk.program("xdg-open");
        if (c.sandboxed) {
            desk.program("thunderbird");
            desk.program("xdg-email");
            desk.mailHandler("thunderbird %u");
        }
        desk.pendingReport();
        int status = inChild([&] {
            desk.enter();
            // Set after enter(), which had removed it.
            if (c.sandboxed) setenv("SNAP", "/snap/katuftlet/12", 1);
            // The current log passed here does not exist.
            kacrash::send(desk.root + "/missing.log");
            EXPECT_TRUE(waitFor([] {
                return LogCapture::has("WARN Crash report: no way to attach files - opened mailto and the folder");
            }));
            // Two runs, one for the link and one for the folder. readdir order is arbitrary, hence
            // the set below.
            EXPECT_TRUE(waitFor([&] { return desk.callsOf("xdg-open").size() == 2; }));
            std::set<std::string> opened;
            for (const auto& call : desk.callsOf("xdg-open")) {
                EXPECT_EQ(call.size(), 1u);
                // The link is cut at "&body=", so only the address and the percent-encoded subject
                // are compared; the folder URI has no body and stays whole.
                if (!call.empty()) opened.insert(call[0].substr(0, call[0].find("&body=")));
            }
            const std::set<std::string> expected = {
                "mailto:crash@katuftlet.example?subject=kaTuftlet%201.3.1%20%28Build%201579%29%20crash%20report",
                "file://" + desk.data};
            EXPECT_EQ(opened, expected);
            EXPECT_TRUE(desk.callsOf("thunderbird").empty());
            EXPECT_TRUE(desk.callsOf("xdg-email").empty());
            // Under SNAP xdg-email is never attempted, so no exit 127 is logged.
            EXPECT_EQ(LogCapture::count("WARN xdg-email: exit 127"), c.sandboxed ? 0 : 1);
            // Nothing took the mail: the report stays for the next start.
            EXPECT_TRUE(kacrash::pending(nullptr));
            // The crashed run's log stays under its own name, and no "-sent" copies are made.
            EXPECT_TRUE(exists(desk.data + "/crash_log.txt"));
            EXPECT_FALSE(exists(desk.data + "/crash_report-sent.txt"));
            EXPECT_FALSE(exists(desk.data + "/crash_log-sent.txt"));
        });
        EXPECT_TRUE(exitedOk(status)) << c.name;
    }
}

// --- The e-mail portal on a private session bus ---

namespace {

// Introspection data for the part of the portal's Email interface that the fake serves.
// ComposeEmail takes a parent window and an options dictionary and returns a request handle;
// version is a read-only property.
const char* kEmailXml =
    "<node><interface name='org.freedesktop.portal.Email'>"
    "<method name='ComposeEmail'><arg type='s' name='parent_window' direction='in'/>"
    "<arg type='a{sv}' name='options' direction='in'/><arg type='o' name='handle' direction='out'/></method>"
    "<property name='version' type='u' access='read'/></interface></node>";

// A stand-in for the desktop portal: records what ComposeEmail received and
// answers 300 ms later; it can also have a stranger answer first.
struct FakePortal {
    // The value onGet reports. The test below expects the caller to send "addresses" from 3 on and
    // "address" before that.
    std::atomic<guint32> version{4};
    // The response code sent 300 ms after each call. With spoof set, the second connection first
    // sends a success response of its own.
    std::atomic<guint32> code{0};
    std::atomic<bool> spoof{false};
    // Guards calls and the recorded strings, which the portal thread writes and the test thread
    // reads.
    std::mutex mu;
    int calls = 0;
    std::string address, subject, body;
    std::vector<std::string> addresses, files;

    std::thread thread;
    std::atomic<bool> ready{false};
    // The portal thread's own context: its connections, timers and loop all run there.
    GMainContext* ctx = nullptr;
    GMainLoop* loop = nullptr;
    GDBusConnection* conn = nullptr;
    // A second, separate bus connection with its own unique name, used only to send responses that
    // do not come from the portal.
    GDBusConnection* stranger = nullptr;

    // One delayed response, allocated per call and freed by answerLater.
    struct Answer {
        FakePortal* portal;
        std::string to, handle;
        guint32 code;
    };

    // Opens a new, unshared session bus connection as a message-bus client, so every call gets a
    // unique name of its own. Returns null on failure.
    static GDBusConnection* connect() {
        gchar* addr = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
        auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                       G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
        GDBusConnection* c = g_dbus_connection_new_for_address_sync(addr, flags, nullptr, nullptr, nullptr);
        g_free(addr);
        return c;
    }

    // Emits Request.Response with code and an empty result dictionary, addressed to `to` on the
    // handle's path, and flushes so the signal is sent before this returns.
    static void respond(GDBusConnection* c, const std::string& to, const std::string& handle, guint32 code) {
        g_dbus_connection_emit_signal(c, to.c_str(), handle.c_str(), "org.freedesktop.portal.Request", "Response",
                                      g_variant_new("(u@a{sv})", code, g_variant_new_array(G_VARIANT_TYPE("{sv}"), nullptr, 0)),
                                      nullptr);
        g_dbus_connection_flush_sync(c, nullptr, nullptr);
    }

    // Timer callback: sends the stored response from the portal's own connection, frees the Answer
    // and returns G_SOURCE_REMOVE so it fires only once.
    static gboolean answerLater(gpointer data) {
        auto* a = static_cast<Answer*>(data);
        respond(a->portal->conn, a->to, a->handle, a->code);
        delete a;
        return G_SOURCE_REMOVE;
    }

    // Reads the path behind a received descriptor from /proc/self/fd, so the test can compare real
    // paths. It gives "" on failure and cuts paths longer than 1023 bytes.
    static std::string fdPath(int fd) {
        char buf[1024] = {};
        ssize_t n = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), buf, sizeof buf - 1);
        return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
    }

    // Handles every ComposeEmail. It records the address fields, subject, body and the paths
    // behind the passed descriptors, and returns a request handle built from the caller's unique
    // name and handle_token. The real response is sent 300 ms later.
    static void onCall(GDBusConnection*, const gchar* sender, const gchar*, const gchar*, const gchar*,
                       GVariant* params, GDBusMethodInvocation* inv, gpointer data) {
        auto* p = static_cast<FakePortal*>(data);
        GVariant* opts = nullptr;
        const gchar* parent = nullptr;
        g_variant_get(params, "(&s@a{sv})", &parent, &opts);
        GVariantDict d;
        g_variant_dict_init(&d, opts);
        const gchar* s = nullptr;
        // Stays "" when the caller sends no handle_token; the handle then ends in a slash.
        const gchar* token = "";
        std::lock_guard<std::mutex> lock(p->mu);
        ++p->calls;
        // Only the address fields and files are reset per call; subject and body keep the last
        // values when a call omits them.
        p->address.clear();
        p->addresses.clear();
        p->files.clear();
        if (g_variant_dict_lookup(&d, "address", "&s", &s)) p->address = s;
        if (GVariant* v = g_variant_dict_lookup_value(&d, "addresses", G_VARIANT_TYPE_STRING_ARRAY)) {
            const gchar** strv = g_variant_get_strv(v, nullptr);
            for (const gchar** a = strv; *a; ++a) p->addresses.push_back(*a);
            g_free(strv);
            g_variant_unref(v);
        }
        if (g_variant_dict_lookup(&d, "subject", "&s", &s)) p->subject = s;
        if (g_variant_dict_lookup(&d, "body", "&s", &s)) p->body = s;
        g_variant_dict_lookup(&d, "handle_token", "&s", &token);
        // The descriptors travel beside the message; each handle in attachment_fds is an index
        // into this list.
        GUnixFDList* fds = g_dbus_message_get_unix_fd_list(g_dbus_method_invocation_get_message(inv));
        if (GVariant* v = g_variant_dict_lookup_value(&d, "attachment_fds", G_VARIANT_TYPE("ah"))) {
            for (gsize i = 0; i < g_variant_n_children(v); ++i) {
                gint32 h = 0;
                g_variant_get_child(v, i, "h", &h);
                // A missing list or a bad index is recorded as "<no fd>", so a lost descriptor
                // shows up in the file comparison.
                int fd = fds ? g_unix_fd_list_get(fds, h, nullptr) : -1;
                p->files.push_back(fd >= 0 ? fdPath(fd) : "<no fd>");
                if (fd >= 0) ::close(fd);
            }
            g_variant_unref(v);
        }
        // Drops the unique name's leading ':' and turns dots into underscores, so ":1.42" becomes
        // "1_42" in the handle path.
        std::string name = sender + 1;
        for (char& c : name)
            if (c == '.') c = '_';
        std::string handle = std::string("/org/freedesktop/portal/desktop/request/") + name + "/" + token;
        g_variant_dict_clear(&d);
        g_variant_unref(opts);
        // With spoof set, the stranger emits a success response on the same handle before the
        // reply even goes out. The caller has to ignore it because it does not come from the
        // portal's name.
        if (p->spoof) respond(p->stranger, sender, handle, 0);
        g_dbus_method_invocation_return_value(inv, g_variant_new("(o)", handle.c_str()));
        GSource* later = g_timeout_source_new(300);
        // The Answer takes the code as it is now, so changing code later does not alter a response
        // already scheduled.
        g_source_set_callback(later, answerLater, new Answer{p, sender, handle, p->code}, nullptr);
        // Attached to the portal's context, so the callback runs on the portal thread.
        g_source_attach(later, p->ctx);
        g_source_unref(later);
    }

    // Answers only the version property; any other name gives null.
    static GVariant* onGet(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* prop, GError**,
                           gpointer data) {
        auto* p = static_cast<FakePortal*>(data);
        return std::string(prop) == "version" ? g_variant_new_uint32(p->version) : nullptr;
    }

    // Runs on the portal thread. It makes ctx the thread default so both connections and their
    // dispatch belong to it, then connects twice, registers the object at the portal's path and
    // requests the portal's well-known name. It loops until the destructor quits, then releases
    // everything in reverse order.
    void run() {
        ctx = g_main_context_new();
        g_main_context_push_thread_default(ctx);
        conn = connect();
        stranger = connect();
        if (conn && stranger) {
            GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(kEmailXml, nullptr);
            static const GDBusInterfaceVTable vtable = {onCall, onGet, nullptr, {}};
            g_dbus_connection_register_object(conn, "/org/freedesktop/portal/desktop", node->interfaces[0], &vtable,
                                              this, nullptr, nullptr);
            // The RequestName reply is discarded. If the name is not obtained, that shows up only
            // as failed expectations in the test.
            GVariant* r = g_dbus_connection_call_sync(conn, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                      "org.freedesktop.DBus", "RequestName",
                                                      g_variant_new("(su)", "org.freedesktop.portal.Desktop", 4u),
                                                      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 3000, nullptr,
                                                      nullptr);
            if (r) g_variant_unref(r);
            g_dbus_node_info_unref(node);
        }
        // ready is set even when connecting failed, so start() does not wait forever; loop exists
        // before ready is set.
        loop = g_main_loop_new(ctx, FALSE);
        ready = true;
        g_main_loop_run(loop);
        if (stranger) g_object_unref(stranger);
        if (conn) g_object_unref(conn);
        g_main_loop_unref(loop);
        g_main_context_pop_thread_default(ctx);
        g_main_context_unref(ctx);
    }

    // Starts the portal thread and waits until its loop exists, so the destructor's quit has a
    // loop to act on.
    void start() {
        thread = std::thread([this] { run(); });
        waitFor([this] { return ready.load(); });
    }
    // Quits the loop and joins the thread; a FakePortal that was never started has nothing to
    // stop.
    ~FakePortal() {
        if (thread.joinable()) {
            g_main_loop_quit(loop);
            thread.join();
        }
    }
};

// Returns the first executable match along PATH, falling back to "/usr/bin:/bin" when PATH is
// unset; "" if there is none.
std::string findProgram(const char* name) {
    const char* path = std::getenv("PATH");
    for (const auto& dir : split(path ? path : "/usr/bin:/bin", ':')) {
        std::string p = dir + "/" + name;
        if (::access(p.c_str(), X_OK) == 0) return p;
    }
    return {};
}

}  // namespace

// Runs itself a second time under dbus-run-session with KT_PRIVATE_BUS set, so the fake can own
// the portal name on a bus of its own. The inner run checks via_portal against three portal
// setups.
TEST(MailPortal, GetsAddressesSubjectBodyAndFilesAndTrustsOnlyThePortal) {
    if (!std::getenv("KT_PRIVATE_BUS")) {
        // Run this same test again inside its own session bus.
        std::string runner = findProgram("dbus-run-session");
        if (runner.empty() || findProgram("dbus-daemon").empty()) GTEST_SKIP() << "dbus-run-session is not installed";
        char self[1024] = {};
        // /proc/self/exe names this test binary, and the filter limits the inner run to this one
        // test.
        ASSERT_GT(::readlink("/proc/self/exe", self, sizeof self - 1), 0);
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string filter = std::string("--gtest_filter=") + info->test_suite_name() + "." + info->name();
        int status = inChild([&] {
            setenv("KT_PRIVATE_BUS", "1", 1);
            ::execl(runner.c_str(), runner.c_str(), "--", self, filter.c_str(), static_cast<char*>(nullptr));
            // Reached only if execl fails; inChild is given 120 as its limit for the whole inner
            // run.
            _exit(127);
        }, 120);
        EXPECT_TRUE(exitedOk(status)) << status;
        return;
    }

    // Inner run: the session bus here is the private one dbus-run-session started.
    kd::set_app(testApp());
    FakePortal portal;
    portal.start();
    const std::string dir = testsupport::makeTempDir("portal");
    const std::string odd = dir + "/it's, a \"log\".txt";
    spit(dir + "/crash_report-sent.txt", "report");
    spit(odd, "log");
    // missing.txt is never created, so the expected file list below shows that it is left out.
    const std::vector<std::string> files = {dir + "/crash_report-sent.txt", odd, dir + "/missing.txt"};

    struct Case {
        guint32 version, code;
        bool spoof, result;
        const char* logLine;
    } cases[] = {
        {2, 0, false, true, "INFO Mail portal v2: response 0"},
        {4, 0, false, true, "INFO Mail portal v4: response 0"},
        {4, 1, true, false, "WARN Mail portal v4: response 1"},
    };
    // Cases: version 2 expects the single address key, and version 4 the addresses list. In the
    // third, the stranger first sends 0 and the portal then answers 1, so via_portal must return
    // false: only the portal's own response counts.
    for (const auto& c : cases) {
        portal.version = c.version;
        portal.code = c.code;
        portal.spoof = c.spoof;
        LogCapture::clear();
        EXPECT_EQ(kd::via_portal("crash@katuftlet.example", "kaTuftlet crash", "body text", files), c.result)
            << c.version;
        EXPECT_TRUE(LogCapture::has(c.logLine)) << c.logLine;
        // via_portal has returned, so the call is recorded; the lock keeps the portal thread from
        // writing while the test reads.
        std::lock_guard<std::mutex> lock(portal.mu);
        if (c.version >= 3) {
            EXPECT_EQ(portal.addresses, std::vector<std::string>{"crash@katuftlet.example"});
            EXPECT_EQ(portal.address, "");
        } else {
            EXPECT_EQ(portal.address, "crash@katuftlet.example");
            EXPECT_TRUE(portal.addresses.empty());
        }
        EXPECT_EQ(portal.subject, "kaTuftlet crash");
        EXPECT_EQ(portal.body, "body text");
        // The missing file is left out, and the odd name arrives whole through its descriptor.
        EXPECT_EQ(portal.files, (std::vector<std::string>{dir + "/crash_report-sent.txt", odd}));
    }
}
