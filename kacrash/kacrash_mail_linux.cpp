// Mail routes: open a new mail with files attached in the user's mail
// program, through Thunderbird's compose command line, the desktop's e-mail
// portal, or xdg-email. Programs are always started with argument vectors.
#include <fcntl.h>
#include <gio/gio.h>
#include <gio/gunixfdlist.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "kacrash/kacrash.h"
#include "kacrash/kacrash_detail.h"
#include "platform/thread.h"

namespace kacrash::detail {

namespace {

constexpr const char* kPortalName = "org.freedesktop.portal.Desktop";
constexpr const char* kPortalPath = "/org/freedesktop/portal/desktop";
// Bounds how long portal_on_bus waits for a Response signal once ComposeEmail was accepted; the
// "none (30 s)" log text repeats this number by hand, so the two change together.
constexpr int kPortalWaitSeconds = 30;

// Long enough for a cold-starting mail program to read the body file.
std::atomic<int> g_body_linger_ms{120000};

// An empty value counts as unset, so SNAP="" does not mark a sandbox.
bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

// Inside a Snap or Flatpak, via_thunderbird and via_xdg_email give up at once and only the portal
// route is left.
bool sandboxed() { return env_set("SNAP") || env_set("FLATPAK_ID"); }

// GLib getters may return null, and building a std::string from null is undefined, so null becomes
// "".
std::string or_empty(const char* s) { return s ? s : ""; }

// ASCII-only lowercasing, enough to find "thunderbird" and "flatpak" in the handler's id and
// command line; other bytes pass unchanged.
std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// rfind starting at position 0 can only match at index 0, so this is a prefix test.
bool starts_with(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

// "/a/b/c.txt" gives "/a/b", while "/c.txt" and a bare "c.txt" both give "", which via_thunderbird
// treats as no folder.
std::string folder_of(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// With no slash, npos + 1 wraps to 0 and the whole string comes back; "/a/b.txt" gives "b.txt".
std::string base_of(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// The XDG download folder when GLib knows one, else "Downloads" under the home folder.
std::string downloads_folder() {
    const char* d = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    if (d && *d) return d;
    return std::string(g_get_home_dir()) + "/Downloads";
}

// Copies for a sandboxed Thunderbird, which cannot see our folders.
std::vector<std::string> copy_for_sandbox(const std::string& folder, const std::vector<std::string>& files) {
    // A failed copy drops that attachment instead of failing the mail, and files sharing a base
    // name overwrite each other.
    std::vector<std::string> copies;
    // 0700 keeps the copies private; the result is not checked, so a missing folder shows up as
    // failed copies.
    g_mkdir_with_parents(folder.c_str(), 0700);
    for (const auto& f : files) {
        std::string dst = folder + "/" + base_of(f);
        if (file_copy(f, dst)) copies.push_back(dst);
    }
    return copies;
}

// A fresh 0600 file with a unique name; never a fixed name in a shared folder.
std::string write_body_file(const std::string& folder, const std::string& body) {
    // mkstemps fills in the six X's and keeps the 4-character suffix ".txt", hence the 4 below.
    std::string tmpl = folder + "/mail-body-XXXXXX.txt";
    // mkstemps writes the chosen name into its argument, so it needs a mutable NUL-terminated
    // copy.
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    int fd = ::mkstemps(name.data(), 4);
    if (fd < 0) return {};
    ::fchmod(fd, 0600);
    const char* p = body.data();
    std::size_t left = body.size();
    bool ok = true;
    // write may store fewer bytes than asked, so it loops; EINTR retries, while an error or a
    // zero-byte write abandons the file.
    while (left > 0) {
        ssize_t w = ::write(fd, p, left);
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) {
            ok = false;
            break;
        }
        p += w;
        left -= static_cast<std::size_t>(w);
    }
    // close is called in every case, and a failing close also fails the body file.
    ok = (::close(fd) == 0) && ok;
    if (!ok) {
        // A partial body file is removed, so a failure leaves nothing behind.
        file_remove(name.data());
        return {};
    }
    return name.data();
}

// The mail program reads the body file after this call returns, so a detached thread deletes it
// after the linger time (120 s unless set_body_file_linger changed it).
void remove_later(const std::string& path) {
    int ms = g_body_linger_ms.load();
    platform::startThread([path, ms] {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        file_remove(path);
    }).detach();
}

// A quote would end a quoted value and a comma would split the -compose list, so compose_arg
// refuses any value holding either.
bool has_quote_breaker(const std::string& s) { return s.find_first_of("',") != std::string::npos; }

// --- The portal's wait state and callbacks ---

struct PortalWait {
    GMainLoop* loop = nullptr;
    // 99 stands for "no Response arrived"; on_response overwrites it with the real code, and only
    // 0 counts as success.
    guint32 code = 99;
    std::string portal;  // unique bus name that answered the compose call
    std::string handle;  // request object it returned
};

void on_response(GDBusConnection*, const gchar* sender, const gchar* path, const gchar*, const gchar*,
                 GVariant* params, gpointer data) {
    // data is the PortalWait on portal_on_bus's stack; the subscription is removed before that
    // function returns.
    auto* w = static_cast<PortalWait*>(data);
    // Anyone on the bus can send us a signal: only the portal that took the
    // request may answer it, and only on that request.
    if (w->portal.empty() || !sender || w->portal != sender || !path || w->handle != path) return;
    // A body of another type is ignored, so g_variant_get below always sees the expected format.
    if (!g_variant_is_of_type(params, G_VARIANT_TYPE("(ua{sv})"))) return;
    guint32 code = 0;
    GVariant* results = nullptr;
    // "@" hands back the results dictionary as a new reference; only the code is used, so it is
    // dropped at once.
    g_variant_get(params, "(u@a{sv})", &code, &results);
    if (results) g_variant_unref(results);
    w->code = code;
    g_main_loop_quit(w->loop);
}

// Fires once after kPortalWaitSeconds and leaves code at 99, which portal_on_bus reports as no
// answer.
gboolean on_timeout(gpointer data) {
    g_main_loop_quit(static_cast<PortalWait*>(data)->loop);
    return G_SOURCE_REMOVE;
}

// "?" when there is no error or no message, so log lines never dereference null.
std::string error_text(GError* err) { return err && err->message ? err->message : "?"; }

GDBusConnection* open_session_bus(GError** err) {
    gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SESSION, nullptr, err);
    if (!address) return nullptr;
    // A private connection: its close never ends the program, and its
    // signals go to this thread's own context.
    auto flags = static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                   G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION);
    // Registering as a bus client gives the connection a unique name so it can call the portal and
    // receive its signals.
    GDBusConnection* c = g_dbus_connection_new_for_address_sync(address, flags, nullptr, nullptr, err);
    g_free(address);
    return c;
}

// Waits at most 3 s; no reply or a non-uint32 value gives 0, and compose_options then sends the
// older single "address" key.
guint32 portal_version(GDBusConnection* bus) {
    GVariant* reply = g_dbus_connection_call_sync(
        bus, kPortalName, kPortalPath, "org.freedesktop.DBus.Properties", "Get",
        g_variant_new("(ss)", "org.freedesktop.portal.Email", "version"), G_VARIANT_TYPE("(v)"),
        G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
    if (!reply) return 0;
    GVariant* v = nullptr;
    g_variant_get(reply, "(v)", &v);
    guint32 version = g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(v) : 0;
    g_variant_unref(v);
    g_variant_unref(reply);
    return version;
}

// The array holds indices into fds, not descriptors; files that cannot be opened are skipped, so
// the mail may carry fewer attachments.
GVariant* attachment_handles(GUnixFDList* fds, const std::vector<std::string>& attachments) {
    GVariantBuilder handles;
    g_variant_builder_init(&handles, G_VARIANT_TYPE("ah"));
    for (const auto& path : attachments) {
        int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) continue;
        // The fd list keeps its own duplicate of the descriptor, which is why ours is closed right
        // after.
        gint index = g_unix_fd_list_append(fds, fd, nullptr);
        ::close(fd);
        if (index >= 0) g_variant_builder_add(&handles, "h", index);
    }
    return g_variant_builder_end(&handles);
}

GVariant* compose_options(const std::string& token, guint32 version, const std::string& to,
                          const std::string& subject, const std::string& body, GVariant* handles) {
    GVariantBuilder opts;
    g_variant_builder_init(&opts, G_VARIANT_TYPE_VARDICT);
    // handle_token is "kacrash" plus the process id, e.g. "kacrash4242", and names the request the
    // portal creates.
    g_variant_builder_add(&opts, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    // Version 3 and later take an "addresses" string array; older or unknown versions (0) get a
    // single "address" string.
    if (version >= 3) {
        const gchar* one[] = {to.c_str(), nullptr};
        g_variant_builder_add(&opts, "{sv}", "addresses", g_variant_new_strv(one, 1));
    } else {
        g_variant_builder_add(&opts, "{sv}", "address", g_variant_new_string(to.c_str()));
    }
    g_variant_builder_add(&opts, "{sv}", "subject", g_variant_new_string(subject.c_str()));
    g_variant_builder_add(&opts, "{sv}", "body", g_variant_new_string(body.c_str()));
    g_variant_builder_add(&opts, "{sv}", "attachment_fds", handles);
    // The empty first element is the parent window identifier; the reporter names no window.
    return g_variant_new("(sa{sv})", "", &opts);
}

// Sends ComposeEmail; on success fills the answering portal and the handle.
bool call_compose(GDBusConnection* bus, GVariant* params, GUnixFDList* fds, PortalWait* w) {
    // Built by hand, not with call_sync, so the fd list can travel with it and the reply's sender
    // can be read.
    GDBusMessage* msg = g_dbus_message_new_method_call(kPortalName, kPortalPath, "org.freedesktop.portal.Email",
                                                       "ComposeEmail");
    g_dbus_message_set_body(msg, params);
    g_dbus_message_set_unix_fd_list(msg, fds);
    GError* err = nullptr;
    GDBusMessage* reply = g_dbus_connection_send_message_with_reply_sync(bus, msg, G_DBUS_SEND_MESSAGE_FLAGS_NONE,
                                                                         10000, nullptr, nullptr, &err);
    g_object_unref(msg);
    // Success needs a reply that is not an error reply; an error reply is turned into err for the
    // log.
    bool ok = reply && !g_dbus_message_to_gerror(reply, &err);
    if (ok) {
        GVariant* body = g_dbus_message_get_body(reply);
        // The reply's sender is the portal's unique bus name, which on_response later requires of
        // the Response signal.
        const char* sender = g_dbus_message_get_sender(reply);
        ok = sender && body && g_variant_is_of_type(body, G_VARIANT_TYPE("(o)"));
        if (ok) {
            const gchar* handle = nullptr;
            // "&o" borrows the path from body, so it is copied into w->handle before reply is
            // released.
            g_variant_get(body, "(&o)", &handle);
            w->portal = sender;
            w->handle = handle;
        } else {
            log("WARN", "Mail portal: unexpected reply");
        }
    } else {
        log("WARN", "Mail portal: " + error_text(err));
    }
    if (err) g_error_free(err);
    if (reply) g_object_unref(reply);
    return ok;
}

bool portal_on_bus(GMainContext* ctx, GDBusConnection* bus, const std::string& to, const std::string& subject,
                   const std::string& body, const std::vector<std::string>& attachments) {
    std::string token = "kacrash" + std::to_string(::getpid());
    PortalWait w;
    // The loop runs on the private context, so waiting only dispatches this thread's sources and
    // the connection's signals.
    w.loop = g_main_loop_new(ctx, FALSE);
    // In place before the request, so an early answer is not missed; the
    // sender and the handle are checked when it arrives.
    guint sub = g_dbus_connection_signal_subscribe(bus, nullptr, "org.freedesktop.portal.Request", "Response",
                                                   nullptr, nullptr, G_DBUS_SIGNAL_FLAGS_NO_MATCH_RULE,
                                                   on_response, &w, nullptr);
    GUnixFDList* fds = g_unix_fd_list_new();
    GVariant* handles = attachment_handles(fds, attachments);
    guint32 version = portal_version(bus);
    GVariant* params = compose_options(token, version, to, subject, body, handles);
    bool called = call_compose(bus, params, fds, &w);
    g_object_unref(fds);
    if (called) {
        // The timer shares the loop's context, so the wait ends after kPortalWaitSeconds even
        // without a Response.
        GSource* timeout = g_timeout_source_new_seconds(kPortalWaitSeconds);
        g_source_set_callback(timeout, on_timeout, &w, nullptr);
        g_source_attach(timeout, ctx);
        g_main_loop_run(w.loop);
        // Destroyed before w leaves scope, so a late timeout cannot reach it.
        g_source_destroy(timeout);
        g_source_unref(timeout);
        std::string answer = w.code == 99 ? std::string("none (30 s)") : std::to_string(w.code);
        // Any non-zero code, or the timeout, is logged as WARN with the portal version.
        log(w.code == 0 ? "INFO" : "WARN", "Mail portal v" + std::to_string(version) + ": response " + answer);
    }
    // Unsubscribed before w leaves scope, because on_response keeps a pointer to it.
    g_dbus_connection_signal_unsubscribe(bus, sub);
    g_main_loop_unref(w.loop);
    // A timeout leaves code at 99, so this returns false and compose_with_attachments goes on to
    // xdg-email.
    return called && w.code == 0;
}

}  // namespace

void set_body_file_linger(int milliseconds) { g_body_linger_ms.store(milliseconds); }

// Split by shell quoting rules; an unparsable line gives no words, and so no Thunderbird route.
// Words starting with % or @@ are dropped: "thunderbird %u" gives {"thunderbird"}.
std::vector<std::string> thunderbird_words(const std::string& commandLine) {
    gchar** argv = nullptr;
    if (!g_shell_parse_argv(commandLine.c_str(), nullptr, &argv, nullptr)) return {};
    std::vector<std::string> words;
    for (gchar** a = argv; *a; ++a) {
        std::string w = *a;
        if (starts_with(w, "%") || starts_with(w, "@@")) continue;
        words.push_back(w);
    }
    g_strfreev(argv);
    return words;
}

std::string attachment_uri(const std::string& path) {
    // Fails (empty result) for a path GLib cannot turn into a file URI, such as a relative one.
    gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    if (!uri) return {};
    std::string out;
    for (const char* c = uri; *c; ++c) {
        if (*c == '\'') out += "%27";
        else if (*c == ',') out += "%2C";
        else out += *c;
    }
    g_free(uri);
    return out;
}

std::string compose_arg(const std::string& to, const std::string& subject, const std::string& bodyFile,
                        const std::vector<std::string>& uris) {
    // An empty result makes via_thunderbird remove its body file and return false.
    if (has_quote_breaker(to) || has_quote_breaker(subject) || has_quote_breaker(bodyFile)) return {};
    std::string joined;
    for (const auto& u : uris) {
        if (has_quote_breaker(u)) return {};
        joined += (joined.empty() ? "" : ",") + u;
    }
    // to "a@b", subject "S", body file "/tmp/x" give to='a@b',subject='S',message='/tmp/x', plus
    // attachment='u1,u2' when there are URIs.
    std::string arg = "to='" + to + "',subject='" + subject + "',message='" + bodyFile + "'";
    if (!joined.empty()) arg += ",attachment='" + joined + "'";
    return arg;
}

bool via_thunderbird(const std::string& to, const std::string& subject, const std::string& body,
                     const std::vector<std::string>& attachments) {
    if (sandboxed()) return false;
    // Used only when the default mailto handler's id or command line mentions Thunderbird, in any
    // letter case.
    GAppInfo* handler = g_app_info_get_default_for_uri_scheme("mailto");
    if (!handler) return false;
    std::string cmd = or_empty(g_app_info_get_commandline(handler));
    std::string search = lower(or_empty(g_app_info_get_id(handler)) + " " + cmd);
    g_object_unref(handler);
    if (cmd.empty() || search.find("thunderbird") == std::string::npos) return false;
    std::vector<std::string> words = thunderbird_words(cmd);
    if (words.empty()) return false;
    // A handler under /snap/ or started through flatpak is itself sandboxed, so the attachments
    // are copied into Downloads where it can read them.
    bool boxed = starts_with(words[0], "/snap/") || search.find("flatpak") != std::string::npos;

    std::string copyFolder;
    std::vector<std::string> files = attachments;
    if (boxed) {
        copyFolder = downloads_folder() + "/" + or_empty(app().name) + " crash report";
        files = copy_for_sandbox(copyFolder, attachments);
    }
    // The body file goes into the copy folder, else the first attachment's folder, else GLib's
    // temporary folder.
    std::string folder = copyFolder;
    if (folder.empty() && !attachments.empty()) folder = folder_of(attachments[0]);
    if (folder.empty()) folder = g_get_tmp_dir();
    std::string bodyFile = write_body_file(folder, body);
    if (bodyFile.empty()) return false;

    std::vector<std::string> uris;
    for (const auto& f : files) {
        std::string u = attachment_uri(f);
        if (!u.empty()) uris.push_back(u);
    }
    std::string arg = compose_arg(to, subject, bodyFile, uris);
    if (arg.empty()) {
        file_remove(bodyFile);
        return false;
    }
    words.push_back("-compose");
    words.push_back(arg);
    std::vector<char*> argv;
    // argv points into words, so words must outlive g_spawn_async.
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    GError* err = nullptr;
    // Asynchronous: success means Thunderbird was started, not that the mail was sent; the bare
    // command name is looked up in PATH.
    bool started = g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &err);
    std::string line = "Thunderbird -compose";
    if (boxed) line += " (files copied to " + copyFolder + ")";
    if (!started) line += ": " + error_text(err);
    if (err) g_error_free(err);
    log(started ? "INFO" : "WARN", line);
    if (started) remove_later(bodyFile);
    else file_remove(bodyFile);
    return started;
}

bool via_portal(const std::string& to, const std::string& subject, const std::string& body,
                const std::vector<std::string>& attachments) {
    // A fresh context pushed as thread default, so the connection made next sends its callbacks
    // here instead of the global main context.
    GMainContext* ctx = g_main_context_new();
    g_main_context_push_thread_default(ctx);
    GError* err = nullptr;
    GDBusConnection* bus = open_session_bus(&err);
    bool ok = false;
    if (!bus) {
        log("WARN", "Mail portal: no session bus (" + error_text(err) + ")");
    } else {
        ok = portal_on_bus(ctx, bus, to, subject, body, attachments);
        g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_object_unref(bus);
    }
    if (err) g_error_free(err);
    // Let the connection's last callbacks run before the context goes.
    while (g_main_context_iteration(ctx, FALSE)) {
    }
    g_main_context_pop_thread_default(ctx);
    g_main_context_unref(ctx);
    return ok;
}

bool via_xdg_email(const std::string& to, const std::string& subject, const std::string& body,
                   const std::vector<std::string>& attachments) {
    if (sandboxed()) return false;
    // Each value is its own argument, so the subject and body reach xdg-email unsplit and
    // unquoted.
    std::vector<std::string> args = {"xdg-email", "--utf8", "--subject", subject, "--body", body};
    for (const auto& a : attachments) {
        args.push_back("--attach");
        args.push_back(a);
    }
    args.push_back(to);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    // fork and execvp, then a blocking wait, so the exit status can decide whether this route
    // worked.
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        ::execvp(argv[0], argv.data());
        // _exit skips the parent's atexit handlers and stdio buffers; 127 is the shell's "command
        // not found" status.
        _exit(127);
    }
    int status = 0;
    pid_t r;
    do {
        r = ::waitpid(pid, &status, 0);
    } while (r < 0 && errno == EINTR);
    if (r < 0) return false;
    // A child ended by a signal gives -1, logged as WARN and counted as failure.
    int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    log(code == 0 ? "INFO" : "WARN", "xdg-email: exit " + std::to_string(code));
    return code == 0;
}

bool compose_with_attachments(const std::string& to, const std::string& subject, const std::string& body,
                              const std::vector<std::string>& attachments) {
    // Short-circuit order: the portal is tried only if Thunderbird returned false, and xdg-email
    // only if the portal did too.
    return via_thunderbird(to, subject, body, attachments) || via_portal(to, subject, body, attachments) ||
           via_xdg_email(to, subject, body, attachments);
}

}  // namespace kacrash::detail
