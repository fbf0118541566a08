// The real settings file after someone or something damaged it, and a file
// or folder the user cannot write or a full filesystem.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <cstdio>
#include <functional>
#include <optional>
#include <ostream>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "app/settings_key.h"
#include "platform/controls.h"
#include "program/program.h"
#include "settings/default_settings.h"
#include "support/fake_services.h"
#include "ui_qt/services/qt_settings_store.h"

namespace cq::ui {
namespace {

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

QByteArray RandomBytes(int count) {
  std::mt19937 gen(14);  // fixed seed: the same bytes every run
  QByteArray bytes;
  for (int i = 0; i < count; ++i) bytes.append(static_cast<char>(gen() & 0xFF));
  return bytes;
}

// Runs check as a user without rights to what root owns: as root by a
// child process that gives them up (root writes whatever the permissions
// say), otherwise in this process.
// The checks of a child process, which cannot fail the test themselves:
// each says what differs, and the child answers whether all held.
class ChildChecks {
 public:
  void operator()(bool same, const std::string& what) {
    if (!same) std::fprintf(stderr, "%s\n", what.c_str());
    held_ = held_ && same;
  }
  bool held() const { return held_; }

 private:
  bool held_ = true;
};

bool AsUnprivilegedUser(const std::function<bool()>& check) {
  if (geteuid() != 0) return check();
  const pid_t child = fork();
  if (child == 0) {
    const bool dropped = setgid(65534) == 0 && setuid(65534) == 0;
    _exit(dropped && check() ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs check in a process of its own: another program, which shares no
// copy of the file in memory with this one.
bool InAnotherProcess(const std::function<bool()>& check) {
  const pid_t child = fork();
  if (child == 0) _exit(check() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Gives the file to the user AsUnprivilegedUser runs as.
void OwnForUnprivilegedUser(const QString& path) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(QFile::encodeName(path).constData(), 65534, 65534), 0);
  }
}

struct Damage {
  const char* name;
  std::function<QByteArray(const QByteArray&)> apply;
  friend void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }
};

// Each damage applied to the file a first start wrote.
const Damage kDamages[] = {
    {"TruncatedInsideALine", [](const QByteArray& good) { return good.left(good.indexOf("Units=") + 3); }},
    {"ByteOrderMarkPrepended", [](const QByteArray& good) { return QByteArray("\xEF\xBB\xBF") + good; }},
    {"NulBytesAppended", [](const QByteArray& good) { return good + QByteArray(4, '\0'); }},
    {"RandomBytesAppended", [](const QByteArray& good) { return good + RandomBytes(4096); }},
};

class DamagedSettingsFile : public ::testing::TestWithParam<Damage> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    QtSettingsStore firstStart(file());
    ASSERT_TRUE(WriteDefaultSettings(firstStart));
  }
  QString file() const { return dir.filePath("Cirquet.conf"); }
  QString copy() const { return dir.filePath("Cirquet.conf.bad"); }
  QTemporaryDir dir;
};

TEST_P(DamagedSettingsFile, WritesSucceedAndTheDamagedFileIsKeptBesideIt) {
  const QByteArray damaged = GetParam().apply(ReadAll(file()));
  WriteAll(file(), damaged);
  WriteAll(copy(), "an older copy");
  {
    QtSettingsStore store(file());
    // Each write reports its own outcome, not the load's format error.
    EXPECT_TRUE(store.writeValue(kSettingsKey, "Plate_Weight", "2"));
    EXPECT_TRUE(store.writeValue(kSettingsKey, "Units", "1"));
    EXPECT_EQ(store.readValue(kSettingsKey, "Units"), "1");
  }
  EXPECT_EQ(ReadAll(copy()), damaged);
  QtSettingsStore nextStart(file());
  EXPECT_EQ(nextStart.readValue(kSettingsKey, "Units"), "1");
  EXPECT_EQ(nextStart.readValue(kSettingsKey, "Plate_Weight"), "2");
  // A value before the damage was readable and is still there.
  EXPECT_EQ(nextStart.readValue(kSettingsKey, "Base_Weight"), "1");
  // The rewritten file is whole again: writing it makes no new copy.
  QFile::remove(copy());
  EXPECT_TRUE(nextStart.writeValue(kSettingsKey, "Units", "0"));
  EXPECT_FALSE(QFileInfo::exists(copy()));
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSettingsFile, ::testing::ValuesIn(kDamages),
                         [](const auto& param) { return std::string(param.param.name); });

class SettingsFileTest : public ::testing::Test {
 protected:
  QString file() const { return dir.filePath("Cirquet.conf"); }
  QString copy() const { return dir.filePath("Cirquet.conf.bad"); }
  QTemporaryDir dir;
};

TEST_F(SettingsFileTest, RandomBytesBeforeTheFirstStartTakeAllFourteenValues) {
  const QByteArray junk = RandomBytes(4096);
  WriteAll(file(), junk);
  {
    QtSettingsStore store(file());
    // QSettings reads names out of the junk, but they make no key: this is
    // a first start.
    ASSERT_FALSE(store.keyExists(kSettingsKey));
    ASSERT_TRUE(WriteDefaultSettings(store));
  }
  EXPECT_EQ(ReadAll(copy()), junk);
  QtSettingsStore nextStart(file());
  for (const auto& value : DefaultSettings())
    EXPECT_EQ(nextStart.readValue(kSettingsKey, value.name), value.text) << value.name;
}

TEST_F(SettingsFileTest, AWholeFileIsNeverCopied) {
  {
    QtSettingsStore store(file());
    ASSERT_TRUE(WriteDefaultSettings(store));
  }
  QtSettingsStore again(file());
  EXPECT_TRUE(again.writeValue(kSettingsKey, "Units", "1"));
  EXPECT_FALSE(QFileInfo::exists(copy()));
}

TEST_F(SettingsFileTest, AReadOnlyFileRefusesWritesAndStaysAsItWas) {
  {
    QtSettingsStore store(file());
    ASSERT_TRUE(WriteDefaultSettings(store));
  }
  // Damaged too: a refused write must not count as the first write.
  WriteAll(file(), ReadAll(file()) + QByteArray(4, '\0'));
  const QByteArray before = ReadAll(file());
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  ASSERT_EQ(chmod(QFile::encodeName(file()).constData(), 0444), 0);
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    return store.readValue(kSettingsKey, "Units") == "0" && !store.writeValue(kSettingsKey, "Units", "1") &&
           !store.writeValue(kSettingsKey, "Plate_Weight", "0");
  }));
  EXPECT_EQ(ReadAll(file()), before);
  EXPECT_FALSE(QFileInfo::exists(copy()));
}

TEST_F(SettingsFileTest, AReadOnlyFolderRefusesWritesAndLosesNothing) {
  {
    QtSettingsStore store(file());
    ASSERT_TRUE(WriteDefaultSettings(store));
  }
  WriteAll(file(), QByteArray("\xEF\xBB\xBF") + ReadAll(file()));
  const QByteArray damaged = ReadAll(file());
  // The file itself may be written, its folder not: no copy can be kept
  // beside it, so the damaged file is not rewritten either.
  OwnForUnprivilegedUser(file());
  ASSERT_EQ(chmod(QFile::encodeName(file()).constData(), 0644), 0);
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0555), 0);
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    return !store.writeValue(kSettingsKey, "Units", "1");
  }));
  EXPECT_EQ(ReadAll(file()), damaged);
  // A whole file in that folder: QSettings cannot write beside it either.
  WriteAll(file(), damaged.mid(3));
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    return store.readValue(kSettingsKey, "Units") == "0" && !store.writeValue(kSettingsKey, "Units", "1");
  }));
  EXPECT_EQ(ReadAll(file()), damaged.mid(3));
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
}

// A file of an earlier build that cannot be moved to the plain names is read
// where its values are; the move it could not make does not come later over
// what another program wrote to the file meanwhile.
TEST_F(SettingsFileTest, AnEarlierBuildsFileThatCannotBeMovedIsReadAsItIs) {
  WriteAll(file(), "[Software]\nQuillonex%20PCB%20Design%2C%20Inc.\\Cirquet\\Units=1\n"
                   "Quillonex%20PCB%20Design%2C%20Inc.\\Cirquet\\Base_Weight=2,5\n");
  OwnForUnprivilegedUser(file());
  ASSERT_EQ(chmod(QFile::encodeName(file()).constData(), 0444), 0);
  ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
  const QByteArray written = "[General]\nUnits=0\n";
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    ChildChecks expect;
    QtSettingsStore store(file());
    expect(store.keyExists(kSettingsKey), "the store has no key");
    expect(store.readValue(kSettingsKey, "Units") == "1", "the store reads another Units");
    expect(store.readValue(kSettingsKey, "Base_Weight") == "2,5", "the store reads another Base_Weight");
    expect(!store.writeValue(kSettingsKey, "Units", "0"), "the change was stored in a read-only file");
    expect(chmod(QFile::encodeName(file()).constData(), 0644) == 0, "the file stayed read-only");
    expect(InAnotherProcess([&] {
             QFile f(file());
             return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(written) == written.size();
           }),
           "the other program could not write");
    QtSettingsStore next(file());
    expect(next.readValue(kSettingsKey, "Units") == "0", "the next store reads another Units");
    return expect.held();
  }));
  EXPECT_EQ(ReadAll(file()).toStdString(), written.toStdString());
}

// A complete file that cannot be changed: the file itself, or only its
// folder, which QSettings writes the new file into, or a full filesystem.
struct Lock {
  const char* name;
  mode_t file;
  mode_t folder;
  bool fullFilesystem;
  friend void PrintTo(const Lock& l, std::ostream* os) { *os << l.name; }
};

// A read-only file in a folder the user may write stays as it is: the
// folder would let a new file replace it.
const Lock kLocks[] = {{"ReadOnlyFile", 0444, 0755, false},
                       {"ReadOnlyFileInAWritableFolder", 0444, 0777, false},
                       {"ReadOnlyFolder", 0644, 0555, false},
                       {"FullFilesystem", 0644, 0777, true}};

// Fills the filesystem of the folder until a write fails.
void FillFilesystem(const QString& folder) {
  const int fd = open(QFile::encodeName(folder + "/filler").constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  ASSERT_GE(fd, 0);
  const std::vector<char> block(4096, 'x');
  while (write(fd, block.data(), block.size()) == static_cast<ssize_t>(block.size())) {
  }
  // A last partial block: not even one byte is free.
  while (write(fd, block.data(), 1) == 1) {
  }
  close(fd);
}

// The small filesystem is named for the test process that mounts it, so a
// later run finds one a crashed run left behind.
const QByteArray kFullFilesystemSource = "cirquet-full-test-";

// A mount point as /proc/self/mounts writes it: blanks, tabs, newlines and
// backslashes as three octal digits.
QByteArray UnescapedMountPoint(const QByteArray& field) {
  QByteArray path;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == '\\' && i + 3 < field.size()) {
      bool ok = false;
      const int code = field.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        path.append(static_cast<char>(code));
        i += 3;
        continue;
      }
    }
    path.append(field[i]);
  }
  return path;
}

// Unmounts the small filesystems of test processes that ended without
// their TearDown; those of running ones (other shards) stay.
void UnmountLeftOvers() {
  QFile mounts("/proc/self/mounts");
  if (!mounts.open(QIODevice::ReadOnly)) return;
  for (const QByteArray& line : mounts.readAll().split('\n')) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 2 || !fields[0].startsWith(kFullFilesystemSource)) continue;
    bool ok = false;
    const pid_t owner = fields[0].mid(kFullFilesystemSource.size()).toInt(&ok);
    if (!ok || kill(owner, 0) == 0 || errno != ESRCH) continue;
    const QByteArray where = UnescapedMountPoint(fields[1]);
    if (umount2(where.constData(), MNT_DETACH) == 0) rmdir(where.constData());
  }
}

class LockedCompleteFile : public ::testing::TestWithParam<Lock> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    if (GetParam().fullFilesystem) {
      // A small filesystem of its own over the folder; only root can mount.
      if (geteuid() == 0) UnmountLeftOvers();
      const QByteArray source = kFullFilesystemSource + QByteArray::number(getpid());
      if (geteuid() != 0 ||
          mount(source.constData(), QFile::encodeName(dir.path()).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "a small full filesystem needs root to mount a tmpfs (CI runs as root)";
      mounted = true;
    }
    {
      QtSettingsStore firstStart(file());
      ASSERT_TRUE(WriteDefaultSettings(firstStart));
    }
    installed = ReadAll(file());
    if (GetParam().fullFilesystem) FillFilesystem(dir.path());
    OwnForUnprivilegedUser(file());
    ASSERT_EQ(chmod(QFile::encodeName(file()).constData(), GetParam().file), 0);
    ASSERT_EQ(chmod(QFile::encodeName(dir.path()).constData(), GetParam().folder), 0);
  }
  void TearDown() override {
    chmod(QFile::encodeName(dir.path()).constData(), 0755);
    if (mounted) umount2(QFile::encodeName(dir.path()).constData(), MNT_DETACH);
  }
  QString file() const { return dir.filePath("Cirquet.conf"); }
  QTemporaryDir dir;
  QByteArray installed;
  bool mounted = false;
};

// A value the file holds is stored: writing it again succeeds without
// touching the file. A change is refused.
TEST_P(LockedCompleteFile, TakesTheValuesItHoldsAndRefusesAChange) {
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    bool held = true;
    for (const auto& value : DefaultSettings()) held = store.writeValue(kSettingsKey, value.name, value.text) && held;
    return held && !store.writeValue(kSettingsKey, "Units", "1");
  }));
  EXPECT_EQ(ReadAll(file()), installed);
}

// The text of a plain "Name=text" line of the file, as the next start reads it.
std::optional<std::string> StoredText(const QByteArray& file, const std::string& name) {
  for (const QByteArray& line : file.split('\n'))
    if (line.startsWith(QByteArray::fromStdString(name + "="))) return line.mid(int(name.size()) + 1).toStdString();
  return std::nullopt;
}

// A refused change is dropped: the store goes on with what the file holds,
// so the same change is refused again, reads give the file's values, and a
// value the file holds is taken without touching it.
TEST_P(LockedCompleteFile, ARefusedChangeLeavesTheStoreWithWhatTheFileHolds) {
  struct Write {
    const char* name;
    const char* text;
    bool stored;
  };
  // The first start stored Units=0 and Program=16.
  const Write writes[] = {{"Units", "1", false},   {"Units", "1", false},  {"Program", "16", true},
                          {"Units", "0", true},    {"Units", "1", false},  {"Program", "11", false},
                          {"Program", "16", true}};
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    ChildChecks expect;
    for (const Write& w : writes) {
      const std::string step = std::string(w.name) + " " + w.text;
      expect(store.writeValue(kSettingsKey, w.name, w.text) == w.stored,
             step + ": answered " + (w.stored ? "refused" : "stored"));
      const QByteArray now = ReadAll(file());
      expect(now == installed, step + ": the file changed");
      // Another store on the file in the same program reads it too.
      QtSettingsStore another(file());
      for (const char* name : {"Units", "Program"}) {
        expect(store.readValue(kSettingsKey, name) == StoredText(now, name),
               step + ": the store reads a " + name + " the file does not hold");
        expect(another.readValue(kSettingsKey, name) == StoredText(now, name),
               step + ": another store reads a " + name + " the file does not hold");
      }
    }
    return expect.held();
  }));
  EXPECT_EQ(ReadAll(file()), installed);
  // Nothing left beside it: no half-written new file.
  QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
  left.removeOne("filler");
  EXPECT_EQ(left, QStringList({"Cirquet.conf"})) << left.join(' ').toStdString();
}

// Start-up writes back the values it has just read, which is no failure;
// every change the user makes is still reported, and going back to the
// stored choice is none.
TEST_P(LockedCompleteFile, AStartShowsNoBoxAndEveryChangeIsReported) {
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    test::FakeServices fakes;
    Program program({fakes.dialogs, store, fakes.shell, fakes.locale, fakes.loop, fakes.clock, fakes.printer,
                     fakes.styles, fakes.process});
    program.createWindows();
    program.showMainWindow();
    const bool quietStart = fakes.dialogs.shown.empty();
    RadioGroup& units = program.form("Form1").radio("RadioGroup6");
    units.userSelect(1);
    units.userSelect(0);
    units.userSelect(1);
    const test::Message refused = {test::Message::Kind::Error, "Failed to set data for 'Units'", ""};
    const std::vector<test::Message> reported = {refused, refused};
    // The child's checks cannot fail the test themselves: say what showed.
    for (const test::Message& m : fakes.dialogs.shown) std::fprintf(stderr, "shown: %s\n", m.text.c_str());
    return quietStart && fakes.dialogs.shown == reported;
  }));
  EXPECT_EQ(ReadAll(file()), installed);
}

class FullFilesystem : public LockedCompleteFile {};

// The refused changes are gone for good: once there is room again, the
// next change lands with every value the file held, and no refused one.
TEST_P(FullFilesystem, AChangeLandsOnceThereIsRoomAgain) {
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    QtSettingsStore store(file());
    const bool refused = !store.writeValue(kSettingsKey, "Program", "11") &&
                         !store.writeValue(kSettingsKey, "Units", "1");
    return refused && QFile::remove(dir.filePath("filler")) && store.writeValue(kSettingsKey, "Units", "1");
  }));
  QByteArray expected = installed;
  expected.replace("Units=0", "Units=1");
  EXPECT_EQ(ReadAll(file()), expected);
}

// Once there is room again, another program changes the file: the refused
// change does not come back over it, neither with the next store of this
// program nor with this store's next write, and reads give the file's value.
TEST_P(FullFilesystem, ARefusedChangeNeverComesBackOverAnotherProgramsChange) {
  EXPECT_TRUE(AsUnprivilegedUser([&] {
    ChildChecks expect;
    QtSettingsStore store(file());
    expect(!store.writeValue(kSettingsKey, "Program", "11"), "the change was stored on a full filesystem");
    expect(QFile::remove(dir.filePath("filler")), "the filler stayed");
    expect(InAnotherProcess([&] {
             QtSettingsStore other(file());
             return other.writeValue(kSettingsKey, "Program", "3");
           }),
           "the other program could not write");
    QtSettingsStore next(file());
    expect(next.readValue(kSettingsKey, "Program") == "3", "the next store reads another Program");
    expect(store.readValue(kSettingsKey, "Program") == "3", "the store reads another Program");
    expect(store.writeValue(kSettingsKey, "Units", "1"), "the next change was refused");
    expect(store.readValue(kSettingsKey, "Program") == "3", "after its write the store reads another Program");
    return expect.held();
  }));
  QByteArray expected = installed;
  expected.replace("Program=16", "Program=3");
  expected.replace("Units=0", "Units=1");
  EXPECT_EQ(ReadAll(file()).toStdString(), expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Locks, FullFilesystem, ::testing::Values(kLocks[3]),
                         [](const auto& param) { return std::string(param.param.name); });

INSTANTIATE_TEST_SUITE_P(Locks, LockedCompleteFile, ::testing::ValuesIn(kLocks),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace cq::ui
