#pragma once
// Services of the operating system that the logic uses, behind small interfaces so that the
// program passes the real ones and the tests pass fakes.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace veriton {

class WindowSurface;

// Drive-type codes of the drive that holds the current folder.
enum DriveTypeCode : int {
    DriveUnknown = 0,
    DriveRemovable = 1,
    DriveFixed = 2,
    DriveNetwork = 3,
    DriveCdRom = 4,
    DriveRamDisk = 5,
};

class Drive {
public:
    virtual ~Drive() = default;
    // Absolute local path of the root of the drive of the current folder (no trailing slash,
    // except for "/").
    virtual QString rootPath() const = 0;
    // One of DriveTypeCode.
    virtual int driveType() const = 0;
    // Turns a drive-relative path such as "\TEST\MERIDAX.CFG" into a local path below rootPath().
    QString resolve(const QString &drivePath) const;
};

// File attributes in the classic bit values; only read-only and archive occur on a plain file
// on POSIX, and the folder value stands for every entry that is no plain file.
enum FileAttribute : int {
    AttrNormal = 0,
    AttrReadOnly = 1,
    AttrHidden = 2,
    AttrSystem = 4,
    AttrDirectory = 16,
    AttrArchive = 32,
};

// A file held open for writing from creation until close(); what was written stays in the
// write buffer and reaches the disk only when the file is closed, so its length on disk is 0
// meanwhile. Other programs may read it but not write it.
class HeldFile {
public:
    virtual ~HeldFile() = default;
    virtual void close() = 0;
};

// What a symbolic link at a file's place stands for.
enum class Links {
    // Not the file: the rule for the files the program writes (and whatever it may change).
    Refused,
    // The file it points to, when that is a plain file: for a file the program only reads.
    Followed,
};

// File statements. Every path is a local path (see Drive::resolve). Failures return false with
// a reason in *error (in Bulgarian, for the learner), never throw.
//
// The files of the program are plain files of their own: whatever else stands at a file's place
// (a folder, a named pipe, a device, a socket, a symbolic link, even one to a plain file) is not
// that file. No statement waits on what it finds there: the ones that only look answer as if
// there were no file, the ones that open fail with the reason. The statements that change or
// write never follow a link at the file's place, and nothing a link points to is written,
// created or changed. The ones that only look or read a file the program may take from
// elsewhere (existence, length, attributes, reading) take the link rule of the file: with
// Links::Followed a link to a plain file stands for that file, and a link to anything else, or
// to nothing, is no file; whether the file is plain is decided on the file actually opened.
class Files {
public:
    virtual ~Files() = default;
    // True when a plain file of that path exists.
    virtual bool exists(const QString &path, Links links) const = 0;
    // Length in bytes, -1 when there is no plain file of that path.
    virtual qint64 length(const QString &path, Links links) const = 0;
    // FileAttribute bits of a plain file; AttrDirectory for anything else at that place (a
    // folder, a link that is not followed), -1 when there is nothing (or a link to nothing is
    // followed).
    virtual int attributes(const QString &path, Links links) const = 0;
    // Clears the read-only attribute of a plain file; fails on anything else, a link included.
    virtual bool setNormal(const QString &path, QString *error) = 0;
    // Removes the entry itself (a link, not what it points to).
    virtual bool remove(const QString &path, QString *error) = 0;
    // Time of the last change of a plain file of its own (a link is not followed); none for
    // anything else.
    virtual std::optional<QDateTime> modificationTime(const QString &path) const = 0;
    // Reads the first maxBytes bytes of a plain file (all of a shorter one); the rest of a
    // longer file is not read.
    virtual bool readFirst(const QString &path, Links links, qint64 maxBytes, QByteArray *data,
                           QString *error) const = 0;
    // Opens a plain file for appending (creating it), writes the bytes, closes.
    virtual bool append(const QString &path, const QByteArray &bytes, QString *error) = 0;
    // Writes the bytes to a new file beside path and renames it over path, so that path holds
    // either its old content or the whole new one, never a part.
    virtual bool replace(const QString &path, const QByteArray &bytes, QString *error) = 0;
    // Creates the folder when it does not exist yet (its parent must exist); true when it is
    // there afterwards.
    virtual bool makeFolder(const QString &path, QString *error) = 0;
    // Creates (or empties) a plain file and holds it open with `buffered` in its write buffer.
    virtual std::unique_ptr<HeldFile> createHeld(const QString &path, const QByteArray &buffered,
                                                 QString *error) = 0;
};

// Message box button sets, icons and default buttons, in the classic flag values.
enum MessageBoxFlags : int {
    MbOk = 0,
    MbYesNo = 4,
    MbIconStop = 16,
    MbDefaultButton2 = 256,
};
// The bits of the flags that choose the buttons (MbOk, MbYesNo).
constexpr int MbButtonsMask = 7;
enum MessageBoxAnswer : int { AnswerOk = 1, AnswerYes = 6, AnswerNo = 7 };

struct MessageRequest {
    int code = -1;   // catalogue code, -1 for a box outside the catalogue
    QString text;
    int flags = MbOk; // buttons, icon and default button
    QString title;
};

// Modal boxes and the pop-up menu of the view.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows a modal box and returns the button chosen (MessageBoxAnswer).
    virtual int messageBox(const MessageRequest &request) = 0;
    // Pops up the Help menu at the mouse pointer; returns when the menu has closed (an item
    // chosen in it has run its click handling by then).
    virtual void popupHelpMenu() = 0;
};

// The names of the screen's fonts, in the screen's order.
class ScreenFonts {
public:
    virtual ~ScreenFonts() = default;
    virtual QStringList names() const = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};

// Uniform single-precision numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual void seedFromClock() = 0;
    virtual float next() = 0;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual void clear() = 0;
};

// The text selection of the window's controls, which only the widgets know.
class Selection {
public:
    virtual ~Selection() = default;
    // Sets the selection length of the control that has the focus, keeping its start; does
    // nothing when that control holds no text selection.
    virtual void setActiveSelectionLength(int length) = 0;
    // Selection length of the text box Text_otg(index).
    virtual int textBoxSelectionLength(int index) const = 0;
};

// The window's event queue. A posted event runs later, as an event of its own that enters the
// logic like any other, once control is back in an event loop: the program's own or that of a
// modal window open by then. Nothing runs once the program has ended.
class EventQueue {
public:
    virtual ~EventQueue() = default;
    virtual void post(std::function<void()> event) = 0;
};

struct Services {
    Drive *drive = nullptr;
    Files *files = nullptr;
    Dialogs *dialogs = nullptr;
    Clock *clock = nullptr;
    Random *random = nullptr;
    Clipboard *clipboard = nullptr;
    Selection *selection = nullptr; // set by the view once its widgets exist
    WindowSurface *surface = nullptr; // the window's drawing surface, set by the view
    ScreenFonts *fonts = nullptr;   // none: the screen offers no fonts
    EventQueue *events = nullptr;   // the window's queue, set by the view
};

// Thrown by the routines that end the program; caught where the view dispatches events and in
// main(), which close the open files and leave the event loop with the status.
struct ProgramEnd {
    int status = 0;
};

} // namespace veriton
