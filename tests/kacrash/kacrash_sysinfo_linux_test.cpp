// The machine descriptions on fixture trees: Debian, Fedora-like and
// Arch-like systems, and inside snap, Flatpak and AppImage environments.
#include "crash_test_util.h"

using namespace crashtest;
namespace kd = kacrash::detail;

namespace {

// A fake system below a temporary root.
struct Tree {
    // Each Tree gets its own fresh temporary folder, and every path given to file, link and script
    // is appended to it as is, so those paths must begin with '/'.
    std::string root = testsupport::makeTempDir("sys");
    void file(const std::string& rel, const std::string& text) {
        std::string path = root + rel;
        // Everything before the last '/' is created first, so "/var/lib/dpkg/info/x.list" makes
        // root + "/var/lib/dpkg/info" before the file is written.
        mkdirs(path.substr(0, path.rfind('/')));
        spit(path, text);
    }
    void link(const std::string& rel, const std::string& target) {
        std::string path = root + rel;
        mkdirs(path.substr(0, path.rfind('/')));
        // The link text is stored unchanged, not placed below root; the expected package lines
        // show that text, such as "/usr/games/katuftlet", verbatim.
        ASSERT_EQ(::symlink(target.c_str(), path.c_str()), 0);
    }
    void script(const std::string& rel, const std::string& body) {
        // The shell line is prepended and the mode set to 0755 so the file runs as a program, as
        // the fake rpm below is.
        file(rel, "#!/bin/sh\n" + body);
        ::chmod((root + rel).c_str(), 0755);
    }
    // Every machine gets the same kernel, glibc, CPU count and application id, and tests change
    // fields afterwards; env defaults to empty, so no session variables are set.
    kd::Machine machine(std::map<std::string, std::string> env = {}) const {
        kd::Machine m;
        m.root = root;
        m.env = std::move(env);
        m.kernel = "Linux 6.1.0-13-amd64 #1 SMP x86_64";
        m.glibc = "2.36";
        // With cpus nonzero the CPU line reports it, so "4 threads" appears although the cpuinfo
        // fixture lists two processors; with 0 the processor lines are counted instead.
        m.cpus = 4;
        // The dpkg list named after this id is found directly; other names need the scan tested
        // below.
        m.appId = "katuftlet";
        return m;
    }
    // The parts every desktop machine has.
    void commonProc() {
        file("/proc/cpuinfo",
             "processor\t: 0\nmodel name\t: Intel(R) Core(TM) i5-1135G7\n\nprocessor\t: 1\n"
             "model name\t: Intel(R) Core(TM) i5-1135G7\n");
        // RAM is kB divided by 1024 and truncated: 16303964 / 1024 = 15921.8 gives 15921 MB and
        // 9876543 / 1024 = 9645.06 gives 9645 MB. MemFree is not reported.
        file("/proc/meminfo", "MemTotal:       16303964 kB\nMemFree:  100 kB\nMemAvailable:    9876543 kB\n");
        // Only the first line of each card's pair of lines becomes an ALSA line; the indented
        // detail line is dropped.
        file("/proc/asound/cards",
             " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n"
             "                      HDA Intel PCH at 0xf7f10000 irq 33\n");
    }
};

// The session line shows these in a fixed order: desktop, type, Wayland display, X display, then
// language.
const std::map<std::string, std::string> kDesktop = {{"XDG_CURRENT_DESKTOP", "GNOME"},
                                                     {"XDG_SESSION_TYPE", "wayland"},
                                                     {"WAYLAND_DISPLAY", "wayland-0"},
                                                     {"DISPLAY", ":0"},
                                                     {"LANG", "de_DE.UTF-8"}};

}  // namespace

TEST(SystemDescription, DebianSystemWithItsPackage) {
    Tree t;
    t.commonProc();
    t.file("/etc/os-release",
           "PRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\nNAME=\"Debian GNU/Linux\"\nVERSION_ID=\"12\"\nID=debian\n");
    t.link("/proc/self/exe", "/usr/games/katuftlet");
    // The first stanza's 9.9 must not be taken: the version comes from the stanza whose Package
    // matches exactly.
    t.file("/var/lib/dpkg/status",
           "Package: katuftlet-data\nVersion: 9.9\n\nPackage: katuftlet\nArchitecture: amd64\nVersion: 1.3.1-1\n");
    // The list name carries ":amd64", and the executable path must appear as a whole line in it.
    t.file("/var/lib/dpkg/info/katuftlet:amd64.list", "/.\n/usr/games\n/usr/games/katuftlet\n");
    const std::vector<std::string> expected = {
        "OS: Debian GNU/Linux 12 (bookworm) (debian 12)",
        "Kernel: Linux 6.1.0-13-amd64 #1 SMP x86_64",
        "glibc: 2.36",
        "CPU: Intel(R) Core(TM) i5-1135G7, 4 threads",
        "RAM: 15921 MB, available 9645 MB",
        "Session: desktop GNOME, type wayland, Wayland wayland-0, X :0, lang de_DE.UTF-8",
        "Package: deb katuftlet 1.3.1-1 (/usr/games/katuftlet)",
        "ALSA card 0 [PCH            ]: HDA-Intel - HDA Intel PCH",
    };
    // system_lines returns OS, Kernel, glibc, CPU, RAM, Session, Package, then sound cards, so the
    // package line sits at index 6, which later tests rely on.
    EXPECT_EQ(kd::system_lines(t.machine(kDesktop)), expected);
}

TEST(SystemDescription, DpkgLookupsByIdByScanAndWithoutVersion) {
    Tree t;
    t.link("/proc/self/exe", "/usr/bin/katuftlet");
    t.file("/var/lib/dpkg/status", "Package: tuftlet-game\nArchitecture: all\n\nPackage: other\nVersion: 2\n");
    // This list is read during the scan and skipped, because it lacks the executable.
    t.file("/var/lib/dpkg/info/aaa.list", "/usr/bin/aaa\n");
    // The list's ":arm64" differs from the stanza's "all"; only the part before ':' is shown.
    t.file("/var/lib/dpkg/info/tuftlet-game:arm64.list", "/usr/bin/katuftlet\n");
    // Not named after the application id: found by the scan, shown without
    // its architecture, and without a version its stanza lacks.
    EXPECT_EQ(kd::package_line(t.machine()), "deb tuftlet-game (/usr/bin/katuftlet)");
    // An executable that no list holds yields an empty string.
    EXPECT_EQ(kd::from_dpkg(t.machine(), "/usr/bin/none", ""), "");
}

TEST(SystemDescription, PackageListMatchesWholeLinesOnly) {
    Tree t;
    struct Case {
        const char* list;
        bool has;
    } cases[] = {
        {"/usr/bin/katuftlet\n", true},
        {"/.\n/usr/bin\n/usr/bin/katuftlet", true},  // the last line without its newline
        {"/usr/bin/katuftlet-helper\n", false},
        {"/opt/usr/bin/katuftlet\n", false},
        {"/usr/bin/katuftle\n/usr/bin/katuftlet2\n", false},
        {"/usr/bin/katuftlet-old\n/usr/bin/katuftlet\n", true},  // a partial match before the whole one
        {"", false},
    };
    for (const auto& c : cases) {
        // The same list file is overwritten for each case, so no case sees an earlier one's lines.
        t.file("/var/lib/dpkg/info/x.list", c.list);
        EXPECT_EQ(kd::list_has(t.root + "/var/lib/dpkg/info/x.list", "/usr/bin/katuftlet"), c.has) << c.list;
    }
    // A list file that does not exist counts as not containing the path.
    EXPECT_FALSE(kd::list_has(t.root + "/var/lib/dpkg/info/none.list", "/usr/bin/katuftlet"));
}

TEST(SystemDescription, FedoraLikeSystemAsksRpmWithoutAShell) {
    Tree t;
    t.commonProc();
    // With no /etc/os-release the /usr/lib copy is read; quotes are stripped and ID_LIKE adds the
    // ", like ..." part.
    t.file("/usr/lib/os-release",
           "NAME=\"Nobara Linux\"\nID=nobara\nID_LIKE=\"rhel centos fedora\"\nVERSION_ID=\"39\"\n"
           "PRETTY_NAME=\"Nobara Linux 39 (KDE Plasma)\"\n");
    // The path holds blanks and a $: it must arrive as one argument, untouched.
    const std::string exe = "/opt/ka Tuftlet/$HOME/katuftlet";
    t.link("/proc/self/exe", exe);
    // The fake rpm answers only for exactly these four arguments and otherwise prints the
    // not-owned message and fails, so the expected package line proves that the path arrived as a
    // single argument without expansion.
    t.script("/usr/bin/rpm",
             "[ \"$1\" = -qf ] && [ \"$2\" = --qf ] && [ \"$3\" = '%{NAME} %{VERSION}-%{RELEASE}' ] &&\n"
             "[ \"$4\" = '" + exe + "' ] && [ $# -eq 4 ] || { echo \"file $4 is not owned by any package\"; exit 1; }\n"
             "printf 'katuftlet 1.3.1-1.fc39\\n'\n");
    auto lines = kd::system_lines(t.machine(kDesktop));
    ASSERT_GE(lines.size(), 7u);
    EXPECT_EQ(lines[0], "OS: Nobara Linux 39 (KDE Plasma) (nobara 39, like rhel centos fedora)");
    // The trailing newline of the rpm answer is trimmed before it is placed in the line.
    EXPECT_EQ(lines[6], "Package: rpm katuftlet 1.3.1-1.fc39 (" + exe + ")");
}

TEST(SystemDescription, RpmAnswersThatAreNotAnswers) {
    struct Case {
        const char* name;
        std::string script;
        std::string exe;
        std::string expected;
    } cases[] = {
        {"not owned despite exit 0", "echo 'file /usr/bin/katuftlet is not owned by any package'\n",
         "/usr/bin/katuftlet", "unpackaged (/usr/bin/katuftlet)"},
        {"failed", "echo katuftlet 1; exit 1\n", "/usr/bin/katuftlet", "unpackaged (/usr/bin/katuftlet)"},
        {"longer than 255 bytes", "i=0; while [ $i -lt 300 ]; do printf k; i=$((i+1)); done\n",
         "/usr/bin/katuftlet", "rpm " + std::string(255, 'k') + " (/usr/bin/katuftlet)"},
        {"quote in the path", "echo katuftlet 1\n", "/usr/bin/ka'tuftlet", "unpackaged (/usr/bin/ka'tuftlet)"},
    };
    for (const auto& c : cases) {
        // A fresh tree per case keeps one case's fake rpm from answering for the next.
        Tree t;
        t.link("/proc/self/exe", c.exe);
        t.script("/usr/bin/rpm", c.script);
        EXPECT_EQ(kd::package_line(t.machine()), c.expected) << c.name;
    }
}

TEST(SystemDescription, ArchLikeSystemFoundInPacmanLists) {
    Tree t;
    t.commonProc();
    t.file("/etc/os-release", "NAME=\"Arch Linux\"\nPRETTY_NAME=\"Arch Linux\"\nID=arch\nBUILD_ID=rolling\n");
    t.link("/proc/self/exe", "/usr/bin/katuftlet");
    // ALPM_DB_VERSION is a file, not a package folder, and ".hidden" lists the executable yet is
    // not reported, so only the katuftlet folder matches.
    t.file("/var/lib/pacman/local/ALPM_DB_VERSION", "9\n");
    t.file("/var/lib/pacman/local/.hidden/files", "usr/bin/katuftlet\n");
    t.file("/var/lib/pacman/local/glibc-2.38-7/files", "%FILES%\nusr/\nusr/bin/ldd\n");
    // Paths in pacman files have no leading '/', and the whole folder name, version included, is
    // shown.
    t.file("/var/lib/pacman/local/katuftlet-1.3.1-1/files", "%FILES%\nusr/\nusr/bin/\nusr/bin/katuftlet\n");
    auto lines = kd::system_lines(t.machine(kDesktop));
    ASSERT_GE(lines.size(), 7u);
    // Without VERSION_ID only the ID is shown in parentheses; BUILD_ID does not appear.
    EXPECT_EQ(lines[0], "OS: Arch Linux (arch)");
    EXPECT_EQ(lines[6], "Package: arch katuftlet-1.3.1-1 (/usr/bin/katuftlet)");
}

TEST(SystemDescription, SandboxesDescribeTheHostAndTheirPackage) {
    const std::string ubuntu = "PRETTY_NAME=\"Ubuntu 22.04.3 LTS\"\nID=ubuntu\nID_LIKE=debian\nVERSION_ID=\"22.04\"\n";
    const std::string commit(40, 'a');
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        std::vector<std::pair<std::string, std::string>> files;
        std::string os;
        std::string package;
    } cases[] = {
        {"snap",
         {{"SNAP", "/snap/katuftlet/12"}, {"SNAP_INSTANCE_NAME", "katuftlet"}, {"SNAP_VERSION", ""},
          {"SNAP_REVISION", "12"}, {"FLATPAK_ID", "org.example.Other"}},
         {{"/var/lib/snapd/hostfs/etc/os-release", ubuntu}, {"/etc/os-release", "PRETTY_NAME=\"Ubuntu Core 22\"\n"}},
         "OS: Ubuntu 22.04.3 LTS (ubuntu 22.04, like debian)",
         "Package: snap katuftlet  rev 12"},
        {"snap without host files",
         {{"SNAP", "/snap/katuftlet/12"}, {"SNAP_INSTANCE_NAME", "katuftlet"}, {"SNAP_VERSION", "1.3.1"},
          {"SNAP_REVISION", "12"}},
         {{"/etc/os-release", "PRETTY_NAME=\"Ubuntu Core 22\"\nID=ubuntu-core\n"}},
         "OS: host not readable from the sandbox; sandbox: Ubuntu Core 22",
         "Package: snap katuftlet 1.3.1 rev 12"},
        {"flatpak",
         {{"FLATPAK_ID", "org.example.Katuftlet"}},
         {{"/run/host/usr/lib/os-release", ubuntu},
          {"/.flatpak-info", "[Application]\nname=org.example.Katuftlet\n[Instance]\nbranch=stable\napp-commit=" +
                                 commit + "\n"}},
         "OS: Ubuntu 22.04.3 LTS (ubuntu 22.04, like debian)",
         "Package: flatpak org.example.Katuftlet branch stable commit aaaaaaaaaaaa"},
        {"flatpak with a short commit",
         {{"FLATPAK_ID", "org.example.Katuftlet"}},
         {{"/.flatpak-info", "app-commit=abcde\nbranch=beta\n"}},
         "OS: unknown",
         "Package: flatpak org.example.Katuftlet commit abcde branch beta"},
        {"appimage",
         {{"APPDIR", "/tmp/.mount_kaTufAbc"}, {"APPIMAGE", "/home/u/kaTuftlet-1.3.1.AppImage"}},
         {{"/etc/os-release", ubuntu}},
         "OS: Ubuntu 22.04.3 LTS (ubuntu 22.04, like debian)",
         "Package: appimage /home/u/kaTuftlet-1.3.1.AppImage"},
        {"APPIMAGE alone is a plain installation",
         {{"APPIMAGE", "/home/u/kaTuftlet-1.3.1.AppImage"}},
         {},
         "OS: unknown",
         "Package: unpackaged ()"},
    };
    for (const auto& c : cases) {
        Tree t;
        for (const auto& [rel, text] : c.files) t.file(rel, text);
        auto lines = kd::system_lines(t.machine(c.env));
        ASSERT_GE(lines.size(), 7u) << c.name;
        EXPECT_EQ(lines[0], c.os) << c.name;
        EXPECT_EQ(lines[6], c.package) << c.name;
    }
}

TEST(SystemDescription, BareMachineKeepsEveryLineWithPlaceholders) {
    Tree t;
    kd::Machine m = t.machine();
    // An empty kernel drops the Kernel line altogether, leaving seven lines, whereas every other
    // missing value keeps its line with a placeholder.
    m.kernel = "";
    m.cpus = 0;
    const std::vector<std::string> expected = {
        "OS: unknown",        "glibc: 2.36",
        "CPU: unknown",       "RAM: unknown",
        "Session: desktop ?, type ?, lang ?",
        "Package: unpackaged ()",
        "ALSA cards: not readable",
    };
    EXPECT_EQ(kd::system_lines(m), expected);
}

TEST(SystemDescription, OsReleaseValues) {
    struct Case {
        const char* text;
        const char* key;
        const char* value;
    } cases[] = {
        {"ID_LIKE=debian\nID=ubuntu\n", "ID", "ubuntu"},
        {"ID_LIKE=debian\n", "ID", ""},
        {"NAME='Open\n", "NAME", "Ope"},
        {" ID=x\nID =y\n", "ID", ""},
        {"X=\"\"\n", "X", ""},
        {"X=\"\n", "X", "\""},
        {"ID=arch", "ID", "arch"},
    };
    for (const auto& c : cases) EXPECT_EQ(kd::os_value(c.text, c.key), c.value) << c.text;
}

TEST(SystemDescription, CpuMemoryAndSessionEdges) {
    Tree t;
    // There is no model name, so the CPU is "unknown"; the three processor lines count only once
    // cpus is 0.
    t.file("/proc/cpuinfo", "processor : 0\nprocessor : 1\nprocessor : 2\nflags : fpu\n");
    // 2047 / 1024 truncates to 1 MB, and 1024 / 1024 is 1 MB.
    t.file("/proc/meminfo", "MemTotal: 2047 kB\nMemAvailable: 1024 kB\n");
    kd::Machine m = t.machine({{"XDG_CURRENT_DESKTOP", "KDE"}, {"XDG_SESSION_TYPE", "x11"}});
    EXPECT_EQ(kd::cpu_line(m), "unknown, 4 threads");
    m.cpus = 0;
    EXPECT_EQ(kd::cpu_line(m), "unknown, 3 threads");
    EXPECT_EQ(kd::ram_line(m), "RAM: 1 MB, available 1 MB");
    // Without MemAvailable the ", available" part is dropped.
    t.file("/proc/meminfo", "MemTotal: 4096 kB\n");
    EXPECT_EQ(kd::ram_line(m), "RAM: 4 MB");
    EXPECT_EQ(kd::session_line(m), "Session: desktop KDE, type x11, lang ?");

    // trim removes blanks and tabs at the front and blanks, tabs and newlines at the end; '\r' is
    // kept, and so is a leading newline.
    EXPECT_EQ(kd::trim("\t a b \t\n"), "a b");
    EXPECT_EQ(kd::trim("x\r\n"), "x\r");
    EXPECT_EQ(kd::trim("\nx"), "\nx");
}

TEST(HardwareDescription, GraphicsCardsFromTheDrmClass) {
    Tree t;
    const std::string drm = "/sys/class/drm/";
    t.file(drm + "card0/device/vendor", "0x8086\n");
    t.file(drm + "card0/device/device", "0x9a49\n");
    t.file(drm + "card0/device/subsystem_vendor", "0x17aa\n");
    t.file(drm + "card0/device/subsystem_device", "0x22d8\n");
    t.file(drm + "card0/device/boot_vga", "1\n");
    t.link(drm + "card0/device/driver", "../../../bus/pci/drivers/i915");
    // Entries with a dash, such as connectors, along with renderD128 and version, give no GPU
    // line.
    t.file(drm + "card0-eDP-1/status", "connected\n");
    t.file(drm + "card1/device/vendor", "0x10de\n");
    t.file(drm + "card1/device/device", "0x1f95\n");
    // An empty subsystem vendor drops the subsystem part; card2 shows that a present vendor with
    // no device file leaves an empty field after ':'.
    t.file(drm + "card1/device/subsystem_vendor", "\n");
    t.file(drm + "card1/device/boot_vga", "0\n");
    // card10 has only a driver link, so vendor and device print empty; the driver name is the last
    // part of the link.
    t.link(drm + "card10/device/driver", "../../../bus/platform/drivers/vc4-drm");
    t.file(drm + "card2/device/vendor", "0x1002\n");
    t.file(drm + "card2/device/device", "0x73bf\n");
    t.file(drm + "card2/device/subsystem_vendor", "0x1043\n");
    t.link(drm + "card2/device/driver", "../../../bus/pci/drivers/amdgpu");
    t.file(drm + "renderD128/dev", "226:128\n");
    t.file(drm + "version", "drm 1.1.0\n");
    // Cards are ordered by name as text, so card10 comes before card2; "boot_vga" is added only
    // when the file holds 1.
    const std::vector<std::string> expected = {
        "GPU card0: PCI 0x8086:0x9a49 (subsystem 0x17aa:0x22d8), driver i915, boot_vga",
        "GPU card1: PCI 0x10de:0x1f95, driver ?",
        "GPU card10: PCI :, driver vc4-drm",
        "GPU card2: PCI 0x1002:0x73bf (subsystem 0x1043:), driver amdgpu",
    };
    EXPECT_EQ(kd::gpu_lines(t.machine()), expected);

    Tree none;
    // A missing drm folder and an empty one give different single lines.
    EXPECT_EQ(kd::gpu_lines(none.machine()), std::vector<std::string>{"GPUs: /sys/class/drm not readable"});
    mkdirs(none.root + drm);
    EXPECT_EQ(kd::gpu_lines(none.machine()), std::vector<std::string>{"GPUs: none in /sys/class/drm"});
}

TEST(HardwareDescription, SoundCards) {
    Tree t;
    t.file("/proc/asound/cards",
           " 0 [PCH            ]: HDA-Intel - HDA Intel PCH\n                      HDA Intel PCH at 0xf7f10000\n"
           " 1 [Device         ]: USB-Audio - USB Audio Device\n                      C-Media USB Audio\n");
    const std::vector<std::string> two = {"ALSA card 0 [PCH            ]: HDA-Intel - HDA Intel PCH",
                                          "ALSA card 1 [Device         ]: USB-Audio - USB Audio Device"};
    EXPECT_EQ(kd::alsa_cards(t.machine()), two);
    // This marker line yields "none" rather than a card line.
    t.file("/proc/asound/cards", "--- no soundcards ---\n");
    EXPECT_EQ(kd::alsa_cards(t.machine()), std::vector<std::string>{"ALSA cards: none"});
}

TEST(HardwareDescription, RecordGraphicsPutsTheCardsFirst) {
    kd::set_app(testApp());
    LogCapture::clear();
    kacrash::record_graphics({"Video driver: offscreen", "Window: 960x540"});
    EXPECT_TRUE(LogCapture::has("INFO Graphics: Video driver: offscreen"));
    EXPECT_TRUE(LogCapture::has("INFO Graphics: Window: 960x540"));
    // Each line of gpu_lines on the live machine is logged with the same prefix as the two given
    // lines, so the count is their sum.
    EXPECT_EQ(LogCapture::count("INFO Graphics: "), static_cast<int>(kacrash::gpu_lines().size()) + 2);
}

TEST(SystemDescription, RecordSystemLogsTheLiveMachine) {
    kd::set_app(testApp());
    LogCapture::clear();
    kacrash::record_system();
    EXPECT_EQ(LogCapture::count("INFO System: OS: "), 1);
    EXPECT_EQ(LogCapture::count("INFO System: Package: "), 1);
    EXPECT_EQ(LogCapture::count("INFO System: glibc: "), 1);
}

TEST(SystemDescription, RecordSystemInTheBackgroundLogsOncePerCall) {
    kd::set_app(testApp());
    LogCapture::clear();
    kacrash::record_system_in_background();
    // Each background call logs once, so both the OS and Package lines appear twice, and a second
    // finish_system returns without waiting.
    kacrash::record_system_in_background();  // waits for the first
    kacrash::finish_system();
    kacrash::finish_system();  // nothing left to wait for
    EXPECT_EQ(LogCapture::count("INFO System: OS: "), 2);
    EXPECT_EQ(LogCapture::count("INFO System: Package: "), 2);
}
