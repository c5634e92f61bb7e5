// SPDX-FileCopyrightText: 2026 QX917 Tools
// SPDX-License-Identifier: MIT
// A random walk through the window from a fixed random start: keys, pastes through the real
// clipboard, clicks, double clicks and held arrow buttons, all delivered through the window as
// the window system would, with the window's rules checked after every single action.
// QX917_MONKEY_SEED sets another random start, QX917_MONKEY_EVENTS a longer (or shorter) walk.
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QKeySequence>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/pmulpdiv.h"
#include "ui/common/app_rules.h"
#include "ui/common/form_layout.h"
#include "ui/common/spin_rules.h"
#include "ui/qt/spin_buttons.h"
#include "ui_test_support.h"

// Set by the sanitizer runtime when the test is built with one.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

using namespace std::string_view_literals;
using qx917::qt::TSpinEdit;
using qx917::test::FormUnderTest;
using qx917::ui::SpinArrow;

namespace {

// Used when QX917_MONKEY_SEED is unset or empty. The walk depends on this number and on the exact
// sequence of draws in ActionGenerator, so adding, dropping or reordering a draw there gives
// another walk for the same start, and a start noted from an earlier report no longer replays it.
constexpr std::uint64_t kDefaultRandomStart = 917204713;
// Also the threshold at the end of randomWalk: only a walk of at least this many actions must have
// run the command, met a calculation error and held an arrow. A shorter walk set through the
// environment is let off, because it may honestly miss the rare actions.
constexpr int kDefaultActions = 30'000;
constexpr int kHistoryShown = 10;
// The field order EditAMax, EditPulsdiv, EditRampdiv is shared by kFields, Monkey::fields_,
// Texts() and the arguments ExpectedOutcome hands to CalcPMulPDiv. An index means the same field
// in all of them, so a change of order has to be made in each.
constexpr int kFieldCount = 3;

// The ranges come from the stored layout, not from the window, so that a window built with
// other limits than the layout's fails.
struct FieldLimits {
  // Read as a C string when messages are built, so the text behind spec.Name has to be
  // NUL-terminated and live as long as the program.
  const char* name;
  std::int32_t min;
  std::int32_t max;
};
// Runs at compile time because kFields is constexpr, so a layout entry that stopped being a
// constant would break the build rather than the walk.
constexpr FieldLimits LimitsFromLayout(qx917::ui::FormMainComponent id) {
  const qx917::ui::ComponentSpec& spec = qx917::ui::Spec(id);
  return {spec.Name.data(), spec.MinValue, spec.MaxValue};
}
constexpr std::array<FieldLimits, kFieldCount> kFields = {
    {LimitsFromLayout(qx917::ui::FormMainComponent::EditAMax),
     LimitsFromLayout(qx917::ui::FormMainComponent::EditPulsdiv),
     LimitsFromLayout(qx917::ui::FormMainComponent::EditRampdiv)}};

// The index is not checked: it has to lie in 0 to kFieldCount - 1. FieldIndex answers -1 for a
// widget that is no field, and callers rule that out before they come here.
const FieldLimits& LimitsOf(int field) { return kFields[static_cast<std::size_t>(field)]; }

// The value a field's text reads as: what it says, or the minimum when it says no number.
std::int32_t ReadValue(const QString& text, int field) {
  // The number comes back unclamped. A field that still has the focus may hold a number past its
  // limits, and the command run by Alt+C then reads that number as it stands, so ExpectedOutcome
  // needs it that way too.
  return qx917::ui::ParseSpinText(text.toStdU16String()).value_or(LimitsOf(field).min);
}

// The field's rules, restated here: leaving the field puts a number read outside the range back
// to the nearer limit and keeps any other text as typed; a step adds one to the value read, or
// takes one away, and clamps.
QString TextAfterLeaving(const QString& text, int field) {
  const auto read = qx917::ui::ParseSpinText(text.toStdU16String());
  const FieldLimits& limits = LimitsOf(field);
  // A text that reads as a number inside the range is returned as typed, not rewritten in a normal
  // form. With a range of 2 to 10, a text reading as 12 becomes "10", while one reading as 7 keeps
  // its leading zeros.
  if (!read || (*read >= limits.min && *read <= limits.max)) return text;
  return QString::number(std::clamp(*read, limits.min, limits.max));
}

QString TextAfterStep(const QString& text, int field, bool up) {
  // The sum is taken in 64 bits because the value read may be 2147483647 or -2147483648, where one
  // more step would overflow 32 bits. A text that says no number counts as the minimum: a step up
  // gives the minimum plus one, a step down the minimum itself.
  const std::int64_t value = std::int64_t{ReadValue(text, field)} + (up ? 1 : -1);
  return QString::number(std::clamp<std::int64_t>(value, LimitsOf(field).min, LimitsOf(field).max));
}

// An unset and an empty variable both give nullopt, so the caller's default applies. A value that
// cannot be read ends the program instead of quietly running the default walk.
std::optional<std::uint64_t> NumberFromEnvironment(const char* name) {
  const QByteArray value = qgetenv(name);
  if (value.isEmpty()) return std::nullopt;
  bool ok = false;
  // Base 0 takes the base from the prefix, as in C: 0x10 is 16, and a leading zero means octal, so
  // 010 is 8.
  const qulonglong number = value.toULongLong(&ok, 0);
  if (!ok) qFatal("%s=%s is not a number", name, value.constData());
  return number;
}

// A quoted, escaped and, past `limit` characters, shortened form of a text for the report.
QString Shown(const QString& text, qsizetype limit = 60) {
  QString shown = QStringLiteral("\"");
  for (qsizetype i = 0; i < text.size() && i < limit; ++i) {
    const char16_t c = text[i].unicode();
    // Quotes and backslashes are escaped as well, so a quote or an escape in the output cannot be
    // mistaken for one that was part of the text.
    if (c >= 0x20 && c < 0x7F && c != u'"' && c != u'\\') {
      shown += QChar(c);
    } else {
      shown += QStringLiteral("\\u%1").arg(static_cast<uint>(c), 4, 16, QLatin1Char('0'));
    }
  }
  shown += QStringLiteral("\"");
  if (text.size() > limit) shown += QStringLiteral("... (%1 UTF-16 units)").arg(text.size());
  return shown;
}

// ----------------------------------------------------------------------------------------------
// Random numbers: mt19937_64's output is fixed by the standard, and the reductions here are
// our own, so a random start means the same walk on every compiler.

class Random {
 public:
  explicit Random(std::uint64_t start) : engine_(start) {}

  // n has to be at least 1, since the remainder by zero is undefined. The remainder favours small
  // results very slightly, which does not matter for ranges this small against 64 random bits.
  int Below(int n) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(n)); }
  // Both ends are included: Between(0, 14) draws from 15 values. When low equals high the result
  // is fixed, but a draw is still used up.
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool Percent(int percent) { return Below(100) < percent; }
  // The shift keeps the top 53 bits, which a double holds exactly, and the factor 2^-53 scales
  // them to 0 up to but not including 1. Inside() relies on the result staying below 1.
  double Fraction() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // The list must not be empty, and the result refers into it. The lists passed here are
    // function-local statics, so the reference stays valid.
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::mt19937_64 engine_;
};

// ----------------------------------------------------------------------------------------------
// Actions

// What a key does to the spin field that has the focus.
enum class InField {
  Insert,
  // The text stays as it was and the window beeps exactly once, which CheckBeeps counts. This
  // holds only while a field has the focus; on the button the same key may run the command.
  Refuse,
  StepUp,
  StepDown,
  Paste,
  Cut,
  Copy,
  // Text unchanged and no beep, but the caret or the selection may move, which decides where a
  // later insertion lands.
  Keep,
  // Backspace and Delete. TextsAfterKey makes no prediction for them, so CheckFieldTexts accepts
  // any text in the focused field after one.
  Edit,
  // This value and Previous only say that the key itself leaves the text alone. Where the focus
  // goes is worked out in ExpectedFocus from the key code, because Tab also works from the button.
  Next,
  Previous
};

// One key press together with what is expected of it in a field. inField says nothing about the
// button; ExpectedCommands and ExpectedFocus look at the key code and the modifiers when the
// button has the focus.
struct KeyStroke {
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers;
  QString text;  // what the keyboard reports with the key, as X11 does
  InField inField = InField::Keep;
};

KeyStroke MakeKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text,
                  InField inField) {
  return {key, modifiers, text, inField};
}

// Built once, at the first call, and never changed afterwards, so FindKey and KeyTyping can hand
// out references into it. RandomKey picks entries with equal chance by position, so adding or
// moving an entry changes every walk as well as the mix of keys.
const std::vector<KeyStroke>& KeyTable() {
  static const std::vector<KeyStroke> keys = [] {
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    std::vector<KeyStroke> k;
    for (int d = 0; d <= 9; ++d) {
      k.push_back(MakeKey(static_cast<Qt::Key>(Qt::Key_0 + d), none, QString(QChar(u'0' + d)),
                          InField::Insert));
    }
    k.push_back(MakeKey(Qt::Key_Plus, none, "+", InField::Insert));
    k.push_back(MakeKey(Qt::Key_Minus, none, "-", InField::Insert));
    k.push_back(MakeKey(Qt::Key_Period, none, ".", InField::Insert));
    k.push_back(MakeKey(Qt::Key_Comma, none, ",", InField::Refuse));
    k.push_back(MakeKey(Qt::Key_Space, none, " ", InField::Refuse));
    // Looping over a string_view leaves out the literal's closing NUL, which a loop over the
    // character array itself would turn into one more key.
    for (const char letter : std::string_view("abcefxz")) {
      k.push_back(MakeKey(static_cast<Qt::Key>(Qt::Key_A + (letter - 'a')), none,
                          QString(QLatin1Char(letter)), InField::Refuse));
    }
    // Capitals come with Shift, as a keyboard sends them. Shift+C matters on the button, where
    // ExpectedCommands counts it as a run just like a plain c.
    for (const char letter : std::string_view("ACX")) {
      k.push_back(MakeKey(static_cast<Qt::Key>(Qt::Key_A + (letter - 'A')), Qt::ShiftModifier,
                          QString(QLatin1Char(letter)), InField::Refuse));
    }
    k.push_back(MakeKey(Qt::Key_Eacute, none, QStringLiteral("\u00E9"), InField::Refuse));
    // Superscript two belongs to a Unicode number category without being a decimal digit, so a
    // field that accepted characters by too wide a test would let it in.
    k.push_back(MakeKey(Qt::Key_twosuperior, none, QStringLiteral("\u00B2"), InField::Refuse));
    k.push_back(MakeKey(Qt::Key_section, none, QStringLiteral("\u00A7"), InField::Refuse));
    k.push_back(MakeKey(Qt::Key_Tab, none, "\t", InField::Next));
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still among the modifiers.
    k.push_back(MakeKey(Qt::Key_Backtab, Qt::ShiftModifier, "", InField::Previous));
    k.push_back(MakeKey(Qt::Key_Up, none, "", InField::StepUp));
    k.push_back(MakeKey(Qt::Key_Down, none, "", InField::StepDown));
    for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
      k.push_back(MakeKey(key, none, "", InField::Keep));
      // With Shift these keys stretch a selection from the caret, which gives later typing,
      // pasting and cutting a partial selection to replace.
      k.push_back(MakeKey(key, Qt::ShiftModifier, "", InField::Keep));
    }
    // The page keys must not step the value: Keep demands the same text afterwards.
    k.push_back(MakeKey(Qt::Key_PageUp, none, "", InField::Keep));
    k.push_back(MakeKey(Qt::Key_PageDown, none, "", InField::Keep));
    k.push_back(MakeKey(Qt::Key_Backspace, none, "\b", InField::Edit));
    k.push_back(MakeKey(Qt::Key_Delete, none, "\x7f", InField::Edit));
    k.push_back(MakeKey(Qt::Key_Return, none, "\r", InField::Refuse));
    // Enter on the number pad carries KeypadModifier. ExpectedCommands removes it before
    // comparing, so on the button this counts as a plain Enter and runs the command.
    k.push_back(MakeKey(Qt::Key_Enter, Qt::KeypadModifier, "\r", InField::Refuse));
    // Refused in a field like plain Return, but on the button the Shift makes the difference: no
    // run is expected.
    k.push_back(MakeKey(Qt::Key_Return, Qt::ShiftModifier, "\r", InField::Refuse));
    k.push_back(MakeKey(Qt::Key_Return, Qt::ControlModifier, "", InField::Keep));
    k.push_back(MakeKey(Qt::Key_Escape, none, "\x1b", InField::Keep));
    k.push_back(MakeKey(Qt::Key_A, Qt::ControlModifier, "\x01", InField::Keep));
    k.push_back(MakeKey(Qt::Key_C, Qt::ControlModifier, "\x03", InField::Copy));
    k.push_back(MakeKey(Qt::Key_X, Qt::ControlModifier, "\x18", InField::Cut));
    k.push_back(MakeKey(Qt::Key_V, Qt::ControlModifier, "\x16", InField::Paste));
    // The command's shortcut, which runs it from a field as well as from the button. The entry
    // with Shift added is the same shortcut to IsCommandShortcut.
    k.push_back(MakeKey(Qt::Key_C, Qt::AltModifier, "c", InField::Keep));
    k.push_back(MakeKey(Qt::Key_C, Qt::AltModifier | Qt::ShiftModifier, "C", InField::Keep));
    // Alt with x or 1 belongs to no command, and although the key reports a printable text, the
    // field must neither insert it nor beep.
    k.push_back(MakeKey(Qt::Key_X, Qt::AltModifier, "x", InField::Keep));
    k.push_back(MakeKey(Qt::Key_1, Qt::AltModifier, "1", InField::Keep));
    return k;
  }();
  return keys;
}

// Key and modifiers have to match exactly. A pair that is not in KeyTable ends the program, so an
// entry the generator asks for by name cannot be removed from the table alone.
const KeyStroke& FindKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  for (const KeyStroke& entry : KeyTable()) {
    if (entry.key == key && entry.modifiers == modifiers) return entry;
  }
  qFatal("no such key in the table");
}

// The key that types `c`, one of the characters a spin field accepts.
const KeyStroke& KeyTyping(QChar c) {
  // Only Insert entries are searched, that is the digits, plus, minus and period. A word in
  // PlanTypedNumber with any other character would end the program at the qFatal below.
  for (const KeyStroke& entry : KeyTable()) {
    if (entry.inField == InField::Insert && entry.text == QString(c)) return entry;
  }
  qFatal("no key types %c", c.toLatin1());
}

bool IsCommandShortcut(const KeyStroke& key) {
  // Shift is masked out, so Alt+C and Alt+Shift+C both match, while Ctrl+Alt+C keeps its Control
  // bit and does not.
  return key.key == Qt::Key_C && (key.modifiers & ~Qt::ShiftModifier) == Qt::AltModifier;
}

// Where on the window a mouse action happens; the point is resolved when the action runs, from
// the fractions of the place's rectangle.
enum class Place { FieldText, UpArrow, DownArrow, Button, Anywhere, Outside };

struct Spot {
  Place place = Place::Anywhere;
  // Has to be a valid index even for places that do not use it, since Describe and Resolve look
  // the field up before they switch on the place.
  int field = 0;
  double fx = 0.5;
  double fy = 0.5;

  QString Describe() const {
    const QString at = QStringLiteral("(%1, %2)").arg(fx, 0, 'f', 2).arg(fy, 0, 'f', 2);
    const QString name = QString::fromLatin1(kFields[static_cast<std::size_t>(field)].name);
    switch (place) {
      case Place::FieldText:
        return name + QStringLiteral(" text ") + at;
      case Place::UpArrow:
        return name + QStringLiteral(" up arrow ") + at;
      case Place::DownArrow:
        return name + QStringLiteral(" down arrow ") + at;
      case Place::Button:
        return QStringLiteral("BtnCalc ") + at;
      case Place::Anywhere:
        return QStringLiteral("window ") + at;
      case Place::Outside:
        return QStringLiteral("outside the window ") + at;
    }
    return {};
  }
};

// A Key action can also be Ctrl+V from the table; it pastes whatever an earlier action left on the
// clipboard, whereas Paste sets the clipboard itself. Hold starts on an arrow and may wait in real
// time, PressRelease starts at any spot and moves without waiting.
enum class Kind { Key, Paste, Click, PressRelease, DoubleClick, Hold };

struct Move {
  // The wait comes before the move, so it is spent with the mouse still at the previous point.
  int waitMs = 0;
  Spot to;
};

// Holds places and fractions but no widgets or pixels. That lets the generator make it without the
// window, and lets the history describe it later even though the window has changed since.
struct Action {
  Kind kind = Kind::Key;
  KeyStroke key;            // Key; Paste sends Ctrl+V
  QString pasted;           // Paste: put on the clipboard first
  Spot at;                  // where the mouse goes down
  std::vector<Move> moves;  // PressRelease, Hold: where the held mouse goes, after how long
  Spot release;             // PressRelease, Hold: where it comes up

  QString Describe() const {
    switch (kind) {
      case Kind::Key: {
        // PortableText gives the key names in the same form on every system and in every language,
        // so reports can be compared.
        QString name = QKeySequence(QKeyCombination(key.modifiers, key.key))
                           .toString(QKeySequence::PortableText);
        if (!key.text.isEmpty()) name += QStringLiteral(" text ") + Shown(key.text);
        return QStringLiteral("key ") + name;
      }
      case Kind::Paste:
        return QStringLiteral("paste ") + Shown(pasted) + QStringLiteral(" with Ctrl+V");
      case Kind::Click:
        return QStringLiteral("click at ") + at.Describe();
      case Kind::DoubleClick:
        return QStringLiteral("double click at ") + at.Describe();
      case Kind::PressRelease:
      case Kind::Hold: {
        QString text =
            (kind == Kind::Hold ? QStringLiteral("hold at ") : QStringLiteral("press at ")) +
            at.Describe();
        for (const Move& move : moves) {
          text +=
              QStringLiteral(", wait %1 ms, move to %2").arg(move.waitMs).arg(move.to.Describe());
        }
        return text + QStringLiteral(", release at ") + release.Describe();
      }
    }
    return {};
  }
};

// ----------------------------------------------------------------------------------------------
// The generator: the same random start gives the same actions whatever the window does.

class ActionGenerator {
 public:
  explicit ActionGenerator(std::uint64_t start) : random_(start) {}

  // Planning starts only when the queue has run dry, so a typed number and its follow-up are
  // played to the end before anything else. front() needs an entry, and every branch of Plan adds
  // at least one.
  Action Next() {
    if (queued_.empty()) Plan();
    Action next = std::move(queued_.front());
    queued_.pop_front();
    return next;
  }

 private:
  void Plan() {
    // The shares are per plan: 0.2% holds, 39.8% single keys, 8% typed numbers, 10% pastes, 7%
    // Alt+C, 18% clicks, 8% press and release, 9% double clicks. A typed number queues one action
    // per character, so the shares of actions differ. Holds can wait up to 700 ms each, so raising
    // their share lengthens the whole run.
    const int roll = random_.Below(1000);
    if (roll < 2) {
      queued_.push_back(HoldAction());
    } else if (roll < 400) {
      queued_.push_back(KeyAction(RandomKey()));
    } else if (roll < 480) {
      PlanTypedNumber();
    } else if (roll < 580) {
      PlanPaste();
    } else if (roll < 650) {
      queued_.push_back(KeyAction(FindKey(Qt::Key_C, Qt::AltModifier)));
    } else if (roll < 830) {
      queued_.push_back(MouseAction(Kind::Click));
    } else if (roll < 910) {
      queued_.push_back(PressReleaseAction());
    } else {
      queued_.push_back(MouseAction(Kind::DoubleClick));
    }
  }

  static Action KeyAction(const KeyStroke& key) {
    Action action;
    action.kind = Kind::Key;
    action.key = key;
    return action;
  }

  const KeyStroke& RandomKey() {
    // Focus moves and steps weigh more than their share of the table.
    const int roll = random_.Below(100);
    if (roll < 12) return FindKey(Qt::Key_Tab, Qt::NoModifier);
    if (roll < 17) return FindKey(Qt::Key_Backtab, Qt::ShiftModifier);
    if (roll < 22) return FindKey(Qt::Key_Up, Qt::NoModifier);
    if (roll < 27) return FindKey(Qt::Key_Down, Qt::NoModifier);
    // The remaining 73% are spread evenly over the whole table, the four keys above included.
    return random_.Pick(KeyTable());
  }

  // After typing or pasting, often what the user would do next: run the command at once, or
  // leave the field.
  void PlanFollowUp() {
    // 40% run the command, four in five of those without Shift, 15% press Tab and 10% click the
    // button. The other 35% add nothing, so the new text stays in the focused field and meets
    // whatever is planned next.
    const int roll = random_.Below(100);
    if (roll < 40) {
      queued_.push_back(
          KeyAction(FindKey(Qt::Key_C, random_.Percent(80) ? Qt::KeyboardModifiers(Qt::AltModifier)
                                                           : Qt::AltModifier | Qt::ShiftModifier)));
    } else if (roll < 55) {
      queued_.push_back(KeyAction(FindKey(Qt::Key_Tab, Qt::NoModifier)));
    } else if (roll < 65) {
      Action click = MouseAction(Kind::Click);
      // MouseAction has already drawn a complete spot. Only the place is replaced, so the click
      // still lands at a random point of the button.
      click.at.place = Place::Button;
      queued_.push_back(click);
    }
  }

  void PlanTypedNumber() {
    static const std::vector<QString> words = {
        "16384", "16377", "1030", "-2147483648", "2147483647", "99999",
        "2048",  "2047",  "14",   "13",          "-1",         "007",
        "+5",    "1.5",   "--3",  "0",           "-0",         "12345678901"};
    // Selecting everything first makes the number replace the text. In the other 40% it goes in at
    // the caret, or over the current selection, and joins what is already there.
    if (random_.Percent(60)) queued_.push_back(KeyAction(FindKey(Qt::Key_A, Qt::ControlModifier)));
    QString word;
    if (random_.Percent(60)) {
      word = random_.Pick(words);
    } else {
      if (random_.Percent(25)) word += random_.Percent(50) ? u'-' : u'+';
      // Eleven digits are one more than 2147483647 has, so some of the numbers cannot fit in 32
      // bits.
      const int digits = random_.Between(1, 11);
      for (int i = 0; i < digits; ++i) word += QChar(u'0' + random_.Below(10));
    }
    // Each character is an action of its own, so the window's rules are checked after every
    // keystroke, while the number is still half typed.
    for (const QChar c : word) queued_.push_back(KeyAction(KeyTyping(c)));
    PlanFollowUp();
  }

  void PlanPaste() {
    if (random_.Percent(60)) queued_.push_back(KeyAction(FindKey(Qt::Key_A, Qt::ControlModifier)));
    Action paste;
    paste.kind = Kind::Paste;
    // The table's entry is marked InField::Paste, which makes SendKey note the clipboard and
    // TextsAfterKey expect its text in the field.
    paste.key = FindKey(Qt::Key_V, Qt::ControlModifier);
    paste.pasted = PasteText();
    queued_.push_back(paste);
    PlanFollowUp();
  }

  QString PasteText() {
    // Prefixes in both cases, doubled signs, blanks on either side and values at the edges of 32
    // bits: 2147483647 and 2147483648 lie on the two sides of the signed maximum, -2147483648 and
    // -2147483649 on those of the minimum, and 4294967295 is the largest unsigned value.
    static const std::vector<QString> numbers = {"$7FF",        "-$FFFFFFFF",
                                                 "0x80000000",  "$80000000",
                                                 "x7ff",        "X7FF",
                                                 "0X7fF",       "$0000000007FF",
                                                 "$100000000",  "$",
                                                 "0x",          "-0x1",
                                                 "$FFFFFFFF",   "0x3FFF",
                                                 "$4000",       "-$7FFFFFFF",
                                                 "  12",        "12 ",
                                                 "- 1",         "+-1",
                                                 "--1",         "99999999999999999999",
                                                 "2147483647",  "2147483648",
                                                 "-2147483648", "-2147483649",
                                                 "4294967295",  "000000000000000000000000000013",
                                                 "16384",       "16377",
                                                 "1030",        "-16384",
                                                 "+0",          "-0",
                                                 "1e3",         "1.5",
                                                 "1,5",         " ",
                                                 "    7",       "+",
                                                 "-",           "0x80000001",
                                                 "x",           "$g",
                                                 "0xx1"};
    // Digits of other scripts, combining marks, direction controls, invisible characters and
    // emoji. Those beyond U+FFFF take two UTF-16 units each, so lengths and caret positions
    // counted in units differ from the number of characters seen.
    static const std::vector<QString> unicode = {
        QStringLiteral("\u0661\u0662\u0663"),
        QStringLiteral("\u06F1\u06F2"),
        QStringLiteral("\uFF11\uFF12\uFF13"),
        QStringLiteral("\U0001D7CF\U0001D7D0"),
        QStringLiteral("\U0001F600"),
        QStringLiteral("\U0001F44D\U0001F3FD"),
        QStringLiteral("1\u0301"),
        QStringLiteral("e\u0301\u0302"),
        QStringLiteral("\u202E12\u202C"),
        QStringLiteral("\u200F-5"),
        QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
        QStringLiteral("\u0645\u0631 7"),
        QStringLiteral("\u00A012"),
        QStringLiteral("\u300012"),
        QStringLiteral("\uFEFF12"),
        QStringLiteral("\u200B"),
        QStringLiteral("\u216B"),
        QStringLiteral("\u00BD"),
        QStringLiteral("1\u20DD"),
        QStringLiteral("\U0001F1E9\U0001F1EA"),
        QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"),
        QStringLiteral("\U00010000\U0010FFFD")};
    // Texts with a NUL are built with an explicit length, because a conversion from a plain
    // pointer would stop at the NUL. The literals are split before a following digit, since "\02"
    // and "\013" would each be read as a single octal escape.
    static const std::vector<QString> controls = {QString::fromUtf16(u"\0"sv.data(), 1),
                                                  QString::fromUtf16(u"1\0"
                                                                     u"2"sv.data(),
                                                                     3),
                                                  QString::fromUtf16(u"\0"
                                                                     u"13"sv.data(),
                                                                     3),
                                                  "\t7",
                                                  "7\n",
                                                  "\r\n",
                                                  "\x1b[2J",
                                                  "\x7f",
                                                  "\b5",
                                                  "\x01\x02\x03",
                                                  QStringLiteral("1\u0085 2"),
                                                  QStringLiteral("\u2028"),
                                                  "12\r34",
                                                  "\n"};
    // Of 100 pastes about 30 are listed numbers, 15 random strings from the number alphabet, 5
    // very long, 8 empty, 14 listed Unicode texts, 12 listed control texts and 16 random code
    // points.
    const int roll = random_.Below(100);
    if (roll < 30) return random_.Pick(numbers);
    if (roll < 45)
      return RandomFromAlphabet(u" +-0123456789$xXabcdefABCDEF.", random_.Between(0, 14));
    if (roll < 50) return LongText();
    if (roll < 58) return QString();
    if (roll < 72) return random_.Pick(unicode);
    if (roll < 84) return random_.Pick(controls);
    return RandomCodePoints(random_.Between(1, 20));
  }

  QString RandomFromAlphabet(std::u16string_view alphabet, int length) {
    QString text;
    for (int i = 0; i < length; ++i) {
      text += QChar(
          alphabet[static_cast<std::size_t>(random_.Below(static_cast<int>(alphabet.size())))]);
    }
    return text;
  }

  // Thousands of characters, some of which still read as a number.
  QString LongText() {
    const int length = random_.Between(1000, 4000);
    switch (random_.Below(5)) {
      case 0:
        // Whatever the length, the value written is 13; with a length of 1000 the text has 1002
        // characters. A reader that limits the number of digits instead of the value would get
        // this wrong.
        return QString(length, QChar(u'0')) + QStringLiteral("13");
      case 1:
        return QStringLiteral("$") + QString(length, QChar(u'0')) + QStringLiteral("7FF");
      case 2:
        return RandomFromAlphabet(u"0123456789", length);
      case 3:
        return QString(length, QChar(u' ')) + QStringLiteral("-1");
      default:
        // A quarter of the length, so 250 to 1000 code points.
        return RandomCodePoints(length / 4);
    }
  }

  // Code points from many scripts, with lone surrogate halves and NULs among them.
  QString RandomCodePoints(int count) {
    // Both ends belong to the block, hence the + 1 when an offset is drawn: 0xFF10 to 0xFF19 has a
    // width of 10 and offsets 0 to 9.
    struct Block {
      char32_t first;
      char32_t last;
    };
    static const std::vector<Block> blocks = {
        {0x00, 0x1F},       {0x20, 0x7E},        {0xA0, 0xFF},     {0x300, 0x36F},
        {0x5D0, 0x5EA},     {0x600, 0x6FF},      {0x2000, 0x206F}, {0x4E00, 0x4E80},
        {0xD800, 0xDFFF},   {0xFF10, 0xFF19},    {0xFFF0, 0xFFFF}, {0x1D7CE, 0x1D7FF},
        {0x1F600, 0x1F64F}, {0x10FFF0, 0x10FFFF}};
    QString text;
    for (int i = 0; i < count; ++i) {
      const Block& block = random_.Pick(blocks);
      const auto c = static_cast<char32_t>(
          block.first +
          static_cast<char32_t>(random_.Below(static_cast<int>(block.last - block.first + 1))));
      // Above 0xFFFF a code point needs two UTF-16 units, which fromUcs4 produces. Everything else
      // is appended as one raw unit, so a value from 0xD800 to 0xDFFF goes in as the bare half it
      // is. The length 1 is passed because the array has no terminating zero.
      if (c > 0xFFFF) {
        const char32_t pair[] = {c};
        text += QString::fromUcs4(pair, 1);
      } else {
        text += QChar(static_cast<char16_t>(c));
      }
    }
    return text;
  }

  Spot RandomSpot() {
    Spot spot;
    // The field is drawn even when the place turns out to be the button or the window. That keeps
    // the index valid for Resolve and makes every spot cost the same four draws.
    spot.field = random_.Below(kFieldCount);
    spot.fx = random_.Fraction();
    spot.fy = random_.Fraction();
    // 28% field text, 15% up arrow, 15% down arrow, 25% button, 17% anywhere on the window.
    const int roll = random_.Below(100);
    if (roll < 28)
      spot.place = Place::FieldText;
    else if (roll < 43)
      spot.place = Place::UpArrow;
    else if (roll < 58)
      spot.place = Place::DownArrow;
    else if (roll < 83)
      spot.place = Place::Button;
    else
      spot.place = Place::Anywhere;
    return spot;
  }

  Spot ArrowSpot(int field, SpinArrow arrow) {
    Spot spot;
    spot.place = arrow == SpinArrow::Up ? Place::UpArrow : Place::DownArrow;
    spot.field = field;
    spot.fx = random_.Fraction();
    spot.fy = random_.Fraction();
    return spot;
  }

  // Where a held mouse goes: anywhere on the window, or off it.
  Spot AwaySpot() {
    Spot spot = RandomSpot();
    // Only the place changes; Resolve then uses the fractions already drawn for a point beyond the
    // window's top left corner.
    if (random_.Percent(30)) spot.place = Place::Outside;
    return spot;
  }

  Action MouseAction(Kind kind) {
    Action action;
    action.kind = kind;
    action.at = RandomSpot();
    return action;
  }

  Action PressReleaseAction() {
    Action action;
    action.kind = Kind::PressRelease;
    action.at = RandomSpot();
    // With the 25% that RandomSpot gives the button anyway, about 55% of the presses start there
    // (0.40 + 0.60 * 0.25), so both outcomes of ExpectedCommands come up: released on the button,
    // or dragged off it.
    if (random_.Percent(40)) action.at.place = Place::Button;
    const int moves = random_.Below(3);
    for (int i = 0; i < moves; ++i) action.moves.push_back({0, AwaySpot()});
    // A quarter of the releases return to the very point of the press, even after moves elsewhere;
    // a button left and entered again must still take the click.
    action.release = random_.Percent(25) ? action.at : AwaySpot();
    return action;
  }

  Action HoldAction() {
    Action action;
    action.kind = Kind::Hold;
    const int field = random_.Below(kFieldCount);
    const SpinArrow arrow = random_.Percent(50) ? SpinArrow::Up : SpinArrow::Down;
    action.at = ArrowSpot(field, arrow);
    // The total time to hold in milliseconds, shared out among the moves below. At 700 an arrow
    // can get past its first repeat at 400 ms and on to a few more.
    int left = random_.Between(0, 700);
    const int moves = random_.Below(4);
    for (int i = 0; i < moves; ++i) {
      // The last move takes all that is left, so the waits add up to the time drawn. From 500 with
      // three moves, draws of 200 and 100 leave 200 for the last one.
      const int wait = i + 1 == moves ? left : random_.Between(0, left);
      left -= wait;
      action.moves.push_back({wait, random_.Percent(50) ? ArrowSpot(field, arrow) : AwaySpot()});
    }
    // Without this, a hold with no moves would drop its waiting time and be released at once,
    // since the executor waits only as part of a move.
    if (moves == 0) action.moves.push_back({left, ArrowSpot(field, arrow)});
    action.release = random_.Percent(70) ? ArrowSpot(field, arrow) : AwaySpot();
    return action;
  }

  Random random_;
  std::deque<Action> queued_;
};

// ----------------------------------------------------------------------------------------------
// What the window shows, before and after an action.

struct FieldState {
  QString text;
  int cursor = 0;
  // Counts only while selectionLength is above zero; InsertedText and SelectedText test the length
  // before they use it.
  int selectionStart = -1;
  int selectionLength = 0;
};

// Taken before and after each action, and the checks compare the two. It copies texts and numbers;
// the focus is a bare pointer used to tell widgets apart and, for messages, to name them.
struct Snapshot {
  std::array<FieldState, kFieldCount> fields;
  QStringList results;
  QWidget* focus = nullptr;
  // The form's running total. CheckBeeps looks only at the difference between two snapshots.
  int beeps = 0;
};

// One run of the command: the field texts as it began, and the results it left.
struct CommandSeen {
  std::array<QString, kFieldCount> texts;
  QStringList results;
  // The number of boxes seen in the whole walk when this run ended. The difference from the
  // previous run's number is how many boxes this run showed, which keeps two runs within one
  // double click apart.
  int boxesSoFar = 0;
};

struct BoxSeen {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // True when the box was the application's active modal widget at the time it was closed, that is
  // when it really kept the user from the window.
  bool blocksWindow = false;
};

// What a widget under the mouse is, for the expectations.
struct Hit {
  QWidget* widget = nullptr;
  int field = -1;                     // the field whose text or arrows are hit
  // Stays None when the point is on the arrow widget but in neither arrow's rectangle, so no steps
  // are expected from a press there.
  SpinArrow arrow = SpinArrow::None;  // the arrow hit
  bool button = false;

  QString Describe() const {
    if (widget == nullptr) return QStringLiteral("nothing");
    QString name = widget->objectName();
    if (name.isEmpty()) name = QString::fromLatin1(widget->metaObject()->className());
    if (arrow != SpinArrow::None) {
      // The arrow widget is reported under the name of the field it sits in, its parent.
      name = widget->parentWidget()->objectName() +
             (arrow == SpinArrow::Up ? QStringLiteral(" up arrow") : QStringLiteral(" down arrow"));
    }
    return name;
  }
};

// What the executor saw while it acted.
struct Observed {
  // Both hits are looked up before the mouse event is sent, so they describe the window as the
  // event finds it, not as the event leaves it.
  Hit pressed;
  Hit released;
  bool releasedOverPressedArrow = false;
  qint64 heldMs = 0;  // from the first press to the last release
  // What the clipboard gave back just before Ctrl+V, which is the text the field is expected to
  // receive.
  QString clipboardAtPaste;
};

// Closes every modal box as soon as its event loop runs, noting what it showed: a box that
// nobody expects must fail the walk, not hang it.
class BoxCloser : public QObject {
 public:
  const std::vector<BoxSeen>& Seen() const { return seen_; }

 protected:
  // Installed on the application, so it sees the events of every object. It returns false
  // throughout, which lets each event go on to its receiver unchanged.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
      if (auto* dialog = qobject_cast<QDialog*>(watched)) {
        // The dialog may be gone before the timer fires; the QPointer then turns null and Close
        // returns at once.
        QPointer<QDialog> shown(dialog);
        // Show arrives while the dialog is still being opened. A zero timer waits for the event
        // loop to run again, which for a modal box is the loop that would otherwise wait for a
        // user.
        QTimer::singleShot(0, this, [this, shown] { Close(shown, 0); });
      }
    }
    return false;
  }

 private:
  void Close(const QPointer<QDialog>& dialog, int attempt) {
    if (dialog == nullptr || !dialog->isVisible()) return;
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal widget yet, it looks again every 10 ms, up to 50 times, so for about half a
    // second. After that the box is closed all the same and noted with blocksWindow false, which
    // CheckCommands reports.
    if (modal == nullptr && attempt < 50) {
      QTimer::singleShot(10, this, [this, dialog, attempt] { Close(dialog, attempt + 1); });
      return;
    }
    BoxSeen box;
    box.blocksWindow = modal == dialog;
    box.title = dialog->windowTitle();
    if (auto* messageBox = qobject_cast<QMessageBox*>(dialog.data())) {
      box.text = messageBox->text();
      box.icon = messageBox->icon();
      if (QAbstractButton* ok = messageBox->button(QMessageBox::Ok)) {
        // Noted before the click, because the click ends the box and lets the command go on to the
        // clicked signal, whose handler counts the boxes seen so far.
        seen_.push_back(box);
        ok->click();
        return;
      }
    }
    // Reached by dialogs that are no message box, whose noted text stays empty, and by message
    // boxes without an OK button. They are rejected so that the walk can carry on and report them.
    seen_.push_back(box);
    dialog->reject();
  }

  std::vector<BoxSeen> seen_;
};

// Calls back when the button receives its click event (TBitBtn delivers each click as an event of
// its own), that is just before the command reads the fields.
class ClickEventWatcher : public QObject {
 public:
  explicit ClickEventWatcher(std::function<void()> onClick) : onClick_(std::move(onClick)) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Any event type in Qt's range for application-defined events counts as the click. A filter
    // runs before the receiver, so the callback sees the fields before the command does.
    if (event->type() >= QEvent::User && event->type() <= QEvent::MaxUser) onClick_();
    return false;
  }

 private:
  std::function<void()> onClick_;
};

// The results that the core gives for the texts, or the error box text when it throws.
struct Outcome {
  QStringList results;
  // Empty means that the calculation succeeded; CheckCommands chooses between the two sets of
  // rules by this alone.
  QString error;
};

// Calls the calculation and the formatting directly, without the window. The walk therefore checks
// that the window passes the right values in and shows what comes out, not that the arithmetic
// itself is right.
Outcome ExpectedOutcome(const std::array<QString, kFieldCount>& texts) {
  std::array<std::int32_t, kFieldCount> read{};
  for (int i = 0; i < kFieldCount; ++i) {
    read[static_cast<std::size_t>(i)] = ReadValue(texts[static_cast<std::size_t>(i)], i);
  }
  try {
    const qx917::TPMulPDivResult r = qx917::CalcPMulPDiv(read[0], read[1], read[2]);
    return {{QString::fromStdString(qx917::IntegerToText(r.PMul)),
             QString::fromStdString(qx917::IntegerToText(r.PDiv)),
             QString::fromStdString(qx917::RealToText(r.PIdeal, U'.')),
             QString::fromStdString(qx917::RealToText(r.PBest, U'.'))},
            {}};
  } catch (...) {
    return {{}, QString::fromStdString(qx917::ui::ErrorBoxText(std::current_exception()))};
  }
}

// The texts a field may show after between `least` and `most` steps from `text`.
std::vector<QString> TextsAfterSteps(const QString& text, int field, bool up, int least, int most) {
  std::vector<QString> texts;
  QString current = text;
  for (int k = 0; k <= most; ++k) {
    // With least 0 the untouched text is among the answers, kept as typed even if it says no
    // number. From "5" going up, 1 to 3 steps give "6", "7" and "8" if the range allows; at a
    // limit the same text simply repeats.
    if (k >= least) texts.push_back(current);
    current = TextAfterStep(current, field, up);
  }
  return texts;
}

// Timer ticks that can have happened while an arrow was held for `ms`: the first after 400 ms,
// then every 100 ms. Coarse timers may come 5% early; the margins here are wider still.
int MostTicks(qint64 ms) { return ms < 350 ? 0 : 1 + static_cast<int>((ms - 350) / 90); }

// A selection is replaced, otherwise the text goes in at the caret. With "1030", a selection of 2
// units from position 1 and "7" inserted, the result is "1" + "7" + "0" = "170". Nothing is
// filtered or cut to length, so a paste is expected to arrive whole.
QString InsertedText(const FieldState& field, const QString& inserted) {
  if (field.selectionLength > 0) {
    return field.text.left(field.selectionStart) + inserted +
           field.text.mid(field.selectionStart + field.selectionLength);
  }
  return field.text.left(field.cursor) + inserted + field.text.mid(field.cursor);
}

QString SelectedText(const FieldState& field) {
  return field.selectionLength > 0 ? field.text.mid(field.selectionStart, field.selectionLength)
                                   : QString();
}

// ----------------------------------------------------------------------------------------------
// The executor and the checks

class Monkey {
 public:
  // The form has to be shown already, since windowHandle() is null until the widget has a native
  // window, and it has to outlive this object.
  explicit Monkey(FormUnderTest& form)
      : form_(form),
        window_(form.Form().windowHandle()),
        clickEvents_([this] { textsAtClick_ = Texts(); }) {
    fields_ = {form->EditAMax, form->EditPulsdiv, form->EditRampdiv};
    // clicked comes after the button's own handler has run the command (and shown any error), so
    // it counts every run, failed ones too; the texts are those from the moment the run began.
    QObject::connect(form->BtnCalc, &QAbstractButton::clicked, &form.Form(), [this] {
      // The click watcher notes the texts just before the command; the current ones serve only if
      // it saw no event. The connection ends with the form and not with this object, so the button
      // must not be clicked once the Monkey is gone. In randomWalk the two are destroyed one right
      // after the other.
      commands_.push_back({textsAtClick_.value_or(Texts()), form_.Results(),
                           static_cast<int>(boxes_.Seen().size())});
      // Cleared so that the second run of a double click cannot be given the texts of the first.
      textsAtClick_.reset();
    });
    form->BtnCalc->installEventFilter(&clickEvents_);
    qApp->installEventFilter(&boxes_);
  }
  ~Monkey() {
    qApp->removeEventFilter(&boxes_);
    form_->BtnCalc->removeEventFilter(&clickEvents_);
  }
  // The connected lambda and the click watcher both hold this object's address, so it cannot be
  // copied.
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  // Runs one action and returns what broke, empty when every rule held.
  QString Run(const Action& action) {
    const Snapshot before = Take();
    textsAtClick_.reset();
    // commands_ and the list of boxes grow over the whole walk. Remembering their sizes here lets
    // the part added by this action be cut out afterwards.
    const std::size_t commandsBefore = commands_.size();
    const std::size_t boxesBefore = boxes_.Seen().size();
    const Observed observed = Execute(action);
    QStringList problems;
    // An error box gives the focus back through a window activation that arrives later.
    if (QApplication::activeWindow() != &form_.Form() &&
        !QTest::qWaitForWindowActive(&form_.Form())) {
      problems << QStringLiteral("the window did not become active again");
    }
    // Has to come after the wait for the window: while another window or none is active, the focus
    // widget is not the one the user would come back to, and CheckFocus would fail without cause.
    const Snapshot after = Take();
    const std::vector<CommandSeen> commands(
        commands_.begin() + static_cast<std::ptrdiff_t>(commandsBefore), commands_.end());
    const std::vector<BoxSeen> boxes(
        boxes_.Seen().begin() + static_cast<std::ptrdiff_t>(boxesBefore), boxes_.Seen().end());

    // All checks run even when an early one fails, so a single report lists every rule the action
    // broke.
    CheckWindow(after, problems);
    CheckFocus(action, before, observed, after, problems);
    CheckCommands(action, before, observed, after, commands, boxes, problems);
    CheckFieldTexts(action, before, observed, after, problems);
    CheckBeeps(action, before, after, problems);
    CheckSelection(action, before, after, problems);
    CheckUnfocusedFieldsRead(after, problems);

    stats_.commands += static_cast<int>(commands.size());
    stats_.errorBoxes += static_cast<int>(boxes.size());
    stats_.beeps += after.beeps - before.beeps;
    if (action.kind == Kind::Hold) {
      ++stats_.holds;
      stats_.heldMs += observed.heldMs;
    }
    for (const FieldState& field : after.fields)
      stats_.longestText = std::max(stats_.longestText, field.text.size());
    if (problems.isEmpty()) return {};
    return problems.join(QStringLiteral("\n  ")) + QStringLiteral("\n  under the press: ") +
           observed.pressed.Describe() + QStringLiteral(", under the release: ") +
           observed.released.Describe() + QStringLiteral(", held %1 ms").arg(observed.heldMs) +
           QStringLiteral("\n  before: ") + Describe(before) + QStringLiteral("\n  after:  ") +
           Describe(after);
  }

  struct Stats {
    int commands = 0;
    int errorBoxes = 0;
    int beeps = 0;
    int holds = 0;
    qint64 heldMs = 0;
    qsizetype longestText = 0;
  };
  const Stats& Statistics() const { return stats_; }

 private:
  // --- observing

  std::array<QString, kFieldCount> Texts() const {
    return {fields_[0]->text(), fields_[1]->text(), fields_[2]->text()};
  }

  Snapshot Take() const {
    Snapshot s;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
      const TSpinEdit* field = fields_[i];
      s.fields[i] = {field->text(), field->cursorPosition(), field->selectionStart(),
                     field->selectionLength()};
    }
    s.results = form_.Results();
    // The focus widget of the whole application, which is null while none of its windows is
    // active.
    s.focus = QApplication::focusWidget();
    s.beeps = form_.Beeps();
    return s;
  }

  // Gives -1 for the button, for any other widget and for null. Callers test for that before using
  // the result as an index.
  int FieldIndex(const QWidget* widget) const {
    for (int i = 0; i < kFieldCount; ++i) {
      if (fields_[static_cast<std::size_t>(i)] == widget) return i;
    }
    return -1;
  }

  QString NameOf(const QWidget* widget) const {
    if (widget == nullptr) return QStringLiteral("nothing");
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
  }

  QString Describe(const Snapshot& s) const {
    QStringList parts;
    for (int i = 0; i < kFieldCount; ++i) {
      parts << QString::fromLatin1(kFields[static_cast<std::size_t>(i)].name) +
                   QStringLiteral(" ") + Shown(s.fields[static_cast<std::size_t>(i)].text);
    }
    parts << QStringLiteral("results ") + s.results.join(QStringLiteral(" "))
          << QStringLiteral("focus ") + NameOf(s.focus);
    return parts.join(QStringLiteral(", "));
  }

  Hit HitAt(QPoint point) const {
    Hit hit;
    // childAt gives null for a point outside the window and for bare window background; both count
    // as having hit nothing.
    hit.widget = form_.Form().childAt(point);
    hit.button = hit.widget != nullptr && hit.widget == form_->BtnCalc;
    for (int i = 0; i < kFieldCount; ++i) {
      TSpinEdit* field = fields_[static_cast<std::size_t>(i)];
      if (hit.widget == field) hit.field = i;
      // The null test keeps a point that hit nothing from being compared with a field's arrow
      // widget at all.
      if (hit.widget != nullptr && hit.widget == field->Buttons()) {
        hit.field = i;
        const QPoint local = field->Buttons()->mapFrom(&form_.Form(), point);
        for (const SpinArrow arrow : {SpinArrow::Up, SpinArrow::Down}) {
          if (field->Buttons()->ArrowRect(arrow).contains(local)) hit.arrow = arrow;
        }
      }
    }
    return hit;
  }

  // --- acting

  static QPoint Inside(const QRect& rect, const Spot& spot) {
    // The fraction is applied to the width less one, so the offset stays inside the rectangle:
    // with a width of 10, a fraction of 0.5 gives 4 and one of 0.99 gives 8.
    return {rect.left() + static_cast<int>(spot.fx * (rect.width() - 1)),
            rect.top() + static_cast<int>(spot.fy * (rect.height() - 1))};
  }

  // The spot in window coordinates.
  QPoint Resolve(const Spot& spot) const {
    QWidget& window = form_.Form();
    TSpinEdit* field = fields_[static_cast<std::size_t>(spot.field)];
    switch (spot.place) {
      case Place::FieldText: {
        // The field without its arrow widget on the right and without a margin of 2 pixels. A
        // field 100 wide with arrows 16 wide leaves a width of 80, from x = 2 to x = 81.
        const QRect text(2, 2, field->width() - field->Buttons()->width() - 4, field->height() - 4);
        return field->mapTo(&window, Inside(text, spot));
      }
      case Place::UpArrow:
      case Place::DownArrow: {
        const QRect arrow = field->Buttons()->ArrowRect(
            spot.place == Place::UpArrow ? SpinArrow::Up : SpinArrow::Down);
        return field->Buttons()->mapTo(&window, Inside(arrow, spot));
      }
      case Place::Button:
        return form_->BtnCalc->mapTo(&window, Inside(form_->BtnCalc->rect(), spot));
      case Place::Anywhere:
        // Never (0, 0): QTest takes a null point for the window's centre.
        return Inside(window.rect().adjusted(1, 1, -1, -1), spot);
      case Place::Outside:
        // Both coordinates run from -1 to -30, above and to the left of the window.
        return {-1 - static_cast<int>(spot.fx * 30), -1 - static_cast<int>(spot.fy * 30)};
    }
    return {};
  }

  void SendKey(const KeyStroke& key, Observed& observed) {
    // The clipboard is read back here rather than taken from the action, because a plain Ctrl+V
    // pastes whatever an earlier copy, cut or paste left there, and the clipboard need not return
    // a text exactly as it was set.
    if (key.inField == InField::Paste)
      observed.clipboardAtPaste = QGuiApplication::clipboard()->text();
    // The key's text is passed along explicitly, so the window gets what KeyTable says a keyboard
    // would report, control characters included.
    QTest::sendKeyEvent(QTest::Click, window_, key.key, key.text, key.modifiers);
  }

  void PressAt(QPoint point, Observed& observed) {
    observed.pressed = HitAt(point);
    QTest::mousePress(window_, Qt::LeftButton, Qt::NoModifier, point);
  }

  void ReleaseAt(QPoint point, Observed& observed) {
    observed.released = HitAt(point);
    if (observed.pressed.arrow != SpinArrow::None) {
      const QWidget* arrows = observed.pressed.widget;
      const QPoint local = arrows->mapFrom(&form_.Form(), point);
      // The cast holds because HitAt sets an arrow only when the widget hit is a field's arrow
      // widget.
      const auto* buttons = static_cast<const qx917::qt::TSpinButtons*>(arrows);
      // Compared with the arrow that was pressed, not with whatever lies under the release: coming
      // up on the other arrow, or on another field's, completes no step.
      observed.releasedOverPressedArrow =
          buttons->rect().contains(local) &&
          buttons->ArrowRect(observed.pressed.arrow).contains(local);
    }
    QTest::mouseRelease(window_, Qt::LeftButton, Qt::NoModifier, point);
  }

  Observed Execute(const Action& action) {
    Observed observed;
    QElapsedTimer clock;
    switch (action.kind) {
      case Kind::Key:
        SendKey(action.key, observed);
        break;
      case Kind::Paste:
        // Set before the key is sent, so that SendKey reads this text back and not the previous
        // one.
        QGuiApplication::clipboard()->setText(action.pasted);
        SendKey(action.key, observed);
        break;
      case Kind::Click: {
        const QPoint at = Resolve(action.at);
        // The clock starts before the press and stops after the release, so heldMs is never
        // shorter than the real hold. MostTicks turns it into an upper bound, which has to allow
        // for every tick that could have fired.
        clock.start();
        PressAt(at, observed);
        ReleaseAt(at, observed);
        observed.heldMs = clock.elapsed();
        break;
      }
      case Kind::DoubleClick: {
        const QPoint at = Resolve(action.at);
        observed.pressed = observed.released = HitAt(at);
        // Both clicks land on the same point, so a double click on an arrow is also released over
        // it.
        observed.releasedOverPressedArrow = observed.pressed.arrow != SpinArrow::None;
        clock.start();
        QTest::mouseDClick(window_, Qt::LeftButton, Qt::NoModifier, at);
        observed.heldMs = clock.elapsed();
        break;
      }
      case Kind::PressRelease:
      case Kind::Hold:
        clock.start();
        PressAt(Resolve(action.at), observed);
        for (const Move& move : action.moves) {
          // qWait keeps the event loop running, which the arrow's repeat timer needs in order to
          // fire. A plain sleep would hold the button without any repeats.
          if (move.waitMs > 0) QTest::qWait(move.waitMs);
          QTest::mouseMove(window_, Resolve(move.to));
        }
        ReleaseAt(Resolve(action.release), observed);
        observed.heldMs = clock.elapsed();
        break;
    }
    return observed;
  }

  // --- expectations

  bool IsMouse(Kind kind) const { return kind != Kind::Key && kind != Kind::Paste; }

  QWidget* FocusAfterPress(const Hit& pressed, QWidget* before) const {
    // The field index is also set when an arrow was pressed, so pressing an arrow is expected to
    // bring the focus to its field. Only the press counts; where the mouse comes up changes
    // nothing.
    if (pressed.field >= 0) return fields_[static_cast<std::size_t>(pressed.field)];
    if (pressed.button) return form_->BtnCalc;
    return before;  // a label, a result field or the window itself never takes the focus
  }

  // The focus chain: the three fields, then the button, round again.
  QWidget* Neighbour(QWidget* widget, bool next) const {
    const std::array<QWidget*, 4> chain = {fields_[0], fields_[1], fields_[2], form_->BtnCalc};
    for (std::size_t i = 0; i < chain.size(); ++i) {
      // One step back is written as three steps forward in the ring of four: from index 0, (0 + 3)
      // % 4 is 3, the button. That avoids taking one from an unsigned zero.
      if (chain[i] == widget) return chain[(i + (next ? 1 : chain.size() - 1)) % chain.size()];
    }
    return widget;
  }

  QWidget* ExpectedFocus(const Action& action, const Snapshot& before,
                         const Observed& observed) const {
    // Mouse actions are settled by the press alone; the key rules below do not apply to them.
    if (IsMouse(action.kind)) return FocusAfterPress(observed.pressed, before.focus);
    const Qt::Key key = action.key.key;
    if (key == Qt::Key_Tab) return Neighbour(before.focus, true);
    if (key == Qt::Key_Backtab) return Neighbour(before.focus, false);
    // On the button, Qt's arrow keys move the focus: Up and Left back, Down and Right on.
    if (before.focus == form_->BtnCalc &&
        (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down)) {
      return Neighbour(before.focus, key == Qt::Key_Right || key == Qt::Key_Down);
    }
    // This includes the keys that run the command: even when an error box took the focus in
    // between, it has to be back where it was.
    return before.focus;
  }

  int ExpectedCommands(const Action& action, const Snapshot& before,
                       const Observed& observed) const {
    switch (action.kind) {
      case Kind::Key: {
        const KeyStroke& key = action.key;
        if (IsCommandShortcut(key)) return 1;
        if (before.focus != form_->BtnCalc) return 0;
        const Qt::KeyboardModifiers mods = key.modifiers & ~Qt::KeypadModifier;
        // Shift is allowed here on purpose, so both c and Shift+C run the command on the button,
        // while Ctrl+C does not.
        const bool plain = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if ((key.key == Qt::Key_Return || key.key == Qt::Key_Enter) && mods == Qt::NoModifier)
          return 1;
        if (key.key == Qt::Key_Space && mods == Qt::NoModifier) return 1;
        if (key.key == Qt::Key_C && plain) return 1;
        return 0;
      }
      case Kind::Paste:
        return 0;
      case Kind::Click:
        return observed.pressed.button ? 1 : 0;
      case Kind::DoubleClick:
        // Each of the two clicks is a full press and release on the button and runs the command
        // once.
        return observed.pressed.button ? 2 : 0;
      case Kind::PressRelease:
      case Kind::Hold:
        // Both ends of the press have to be on the button. Where the mouse went in between makes
        // no difference.
        return observed.pressed.button && observed.released.button ? 1 : 0;
    }
    return 0;
  }

  // The texts the field may show after a key while it had the focus; nullopt: not foreseen here.
  std::optional<std::vector<QString>> TextsAfterKey(const KeyStroke& key, int field,
                                                    const Snapshot& before,
                                                    const Observed& observed) const {
    const FieldState& state = before.fields[static_cast<std::size_t>(field)];
    switch (key.inField) {
      case InField::Insert:
        return std::vector<QString>{InsertedText(state, key.text)};
      case InField::Paste:
        return std::vector<QString>{InsertedText(state, observed.clipboardAtPaste)};
      case InField::Cut:
        // Cutting is inserting nothing: a selection disappears, and without one the text stays as
        // it is.
        return std::vector<QString>{InsertedText(state, QString())};
      case InField::StepUp:
      case InField::StepDown:
        return TextsAfterSteps(state.text, field, key.inField == InField::StepUp, 1, 1);
      case InField::Edit:
        // No expectation, so the caller skips the comparison and the clamping for this field.
        return std::nullopt;
      case InField::Refuse:
      case InField::Copy:
      case InField::Keep:
      case InField::Next:
      case InField::Previous:
        break;
    }
    return std::vector<QString>{state.text};
  }

  // --- checks

  void CheckWindow(const Snapshot& after, QStringList& problems) const {
    if (!form_->isVisible()) problems << QStringLiteral("the window was closed");
    if (QApplication::activeModalWidget() != nullptr)
      problems << QStringLiteral("a modal box is still open");
    if (FieldIndex(after.focus) < 0 && after.focus != form_->BtnCalc) {
      problems << QStringLiteral("the focus is on %1, neither a field nor the button")
                      .arg(NameOf(after.focus));
    }
  }

  void CheckFocus(const Action& action, const Snapshot& before, const Observed& observed,
                  const Snapshot& after, QStringList& problems) const {
    QWidget* expected = ExpectedFocus(action, before, observed);
    if (after.focus != expected) {
      problems << QStringLiteral("the focus went to %1, expected %2")
                      .arg(NameOf(after.focus), NameOf(expected));
    }
  }

  // Every run of the command shows the core's results for the values its fields read, or, when
  // the core throws, one error box with its message and the results as they were.
  void CheckCommands(const Action& action, const Snapshot& before, const Observed& observed,
                     const Snapshot& after, const std::vector<CommandSeen>& commands,
                     const std::vector<BoxSeen>& boxes, QStringList& problems) const {
    // Runs are counted by the button's clicked signal, so a run that ended in an error box is
    // included.
    const int expectedCommands = ExpectedCommands(action, before, observed);
    if (static_cast<int>(commands.size()) != expectedCommands) {
      problems << QStringLiteral("the command ran %1 times, expected %2")
                      .arg(commands.size())
                      .arg(expectedCommands);
    }
    // The results that should be on display at each point. It starts with those from before the
    // action and follows the runs one by one, so a failing run is compared with what its
    // predecessor left.
    QStringList shown = before.results;
    // boxesSoFar counts every box of the walk; `boxes` holds this action's, from `first` on.
    const int first = static_cast<int>(boxes_.Seen().size() - boxes.size());
    int boxesBefore = first;
    int errors = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
      const CommandSeen& command = commands[i];
      const int boxesHere = command.boxesSoFar - boxesBefore;
      const Outcome expected = ExpectedOutcome(command.texts);
      QStringList texts;
      for (const QString& text : command.texts) texts << Shown(text);
      const QString which =
          QStringLiteral("command %1 (fields %2)").arg(i + 1).arg(texts.join(QStringLiteral(", ")));
      if (expected.error.isEmpty()) {
        if (boxesHere != 0)
          problems << which + QStringLiteral(" showed an error box, expected none");
        if (command.results != expected.results) {
          problems << which + QStringLiteral(" showed ") +
                          command.results.join(QStringLiteral(" ")) +
                          QStringLiteral(", expected ") +
                          expected.results.join(QStringLiteral(" "));
        }
      } else {
        ++errors;
        if (boxesHere != 1) {
          problems << which + QStringLiteral(" showed %1 error boxes, expected one saying %2")
                                  .arg(boxesHere)
                                  .arg(expected.error);
        } else {
          const BoxSeen& box = boxes[static_cast<std::size_t>(command.boxesSoFar - 1 - first)];
          // The wording alone is not enough: the title, the critical icon and the blocking of the
          // window are part of the rule as well.
          if (box.text != expected.error || box.title != QStringLiteral("qx917calc") ||
              box.icon != QMessageBox::Critical || !box.blocksWindow) {
            problems << which + QStringLiteral(
                                    " showed the box %1 titled %2 (icon %3, modal %4), expected %5")
                                    .arg(Shown(box.text), Shown(box.title))
                                    .arg(static_cast<int>(box.icon))
                                    .arg(box.blocksWindow)
                                    .arg(Shown(expected.error));
          }
        }
        if (command.results != shown) {
          problems << which + QStringLiteral(" failed but changed the results to ") +
                          command.results.join(QStringLiteral(" "));
        }
      }
      // Takes over what the window really showed, even if that was wrong, so one wrong result is
      // reported once and not again for each run after it.
      shown = command.results;
      boxesBefore = command.boxesSoFar;
    }
    // Catches boxes that no failing run accounts for, such as one that opened during an action
    // that ran no command.
    if (static_cast<int>(boxes.size()) != errors) {
      problems
          << QStringLiteral("%1 modal boxes appeared, expected %2").arg(boxes.size()).arg(errors);
      for (const BoxSeen& box : boxes) {
        problems << QStringLiteral("box titled %1: %2").arg(Shown(box.title), Shown(box.text));
      }
    }
    // Compares with the last run's results, or with those from before the action if nothing ran,
    // so any change made outside the command is found.
    if (after.results != shown) {
      problems << QStringLiteral("the results changed to ") +
                      after.results.join(QStringLiteral(" ")) +
                      QStringLiteral(" outside the command, expected ") +
                      shown.join(QStringLiteral(" "));
    }
  }

  void CheckFieldTexts(const Action& action, const Snapshot& before, const Observed& observed,
                       const Snapshot& after, QStringList& problems) const {
    const int focused = FieldIndex(before.focus);
    for (int i = 0; i < kFieldCount; ++i) {
      const auto index = static_cast<std::size_t>(i);
      const FieldLimits& limits = kFields[index];
      // The starting point for each field: its text must not change unless one of the cases below
      // applies to it.
      std::optional<std::vector<QString>> allowed = std::vector<QString>{before.fields[index].text};
      QString why = QStringLiteral("unchanged");
      // A key reaches only the control with the focus, so the other fields keep the strict rule
      // even while a number is typed or pasted.
      if (!IsMouse(action.kind) && i == focused) {
        allowed = TextsAfterKey(action.key, i, before, observed);
        why = QStringLiteral("after the key");
      }
      if (IsMouse(action.kind) && observed.pressed.arrow != SpinArrow::None &&
          observed.pressed.field == i) {
        const bool up = observed.pressed.arrow == SpinArrow::Up;
        // A release on the pressed arrow makes one step, a double click two. Held for 600 ms and
        // released on the arrow, MostTicks gives 3, so 1 to 4 steps are accepted; dragged off
        // first, 0 to 3.
        const int releases =
            action.kind == Kind::DoubleClick ? 2 : (observed.releasedOverPressedArrow ? 1 : 0);
        allowed = TextsAfterSteps(before.fields[index].text, i, up, releases,
                                  releases + MostTicks(observed.heldMs));
        why = QStringLiteral("after %1 to %2 steps")
                  .arg(releases)
                  .arg(releases + MostTicks(observed.heldMs));
      }
      // A field that the focus left for another control puts a number out of range back to the
      // limit.
      if (i == focused && after.focus != before.focus && allowed) {
        // Applied on top of the key's own effect. The actual new focus decides whether this
        // happens, so a focus that went astray is reported by CheckFocus and not a second time
        // here.
        for (QString& text : *allowed) text = TextAfterLeaving(text, i);
        why += QStringLiteral(", then clamped as the focus left");
      }
      const QString& text = after.fields[index].text;
      if (allowed && std::find(allowed->begin(), allowed->end(), text) == allowed->end()) {
        QStringList expected;
        for (const QString& t : *allowed) expected << Shown(t);
        problems << QStringLiteral("%1 shows %2, expected (%3) %4")
                        .arg(QLatin1String(limits.name), Shown(text), why,
                             expected.join(QStringLiteral(" or ")));
      }
      if (!IsMouse(action.kind) && i == focused &&
          (action.key.inField == InField::Copy || action.key.inField == InField::Cut)) {
        const QString selected = SelectedText(before.fields[index]);
        // Compared with the selection from the earlier snapshot, since after a cut it is no longer
        // in the field. With nothing selected the clipboard is not checked.
        if (!selected.isEmpty() && QGuiApplication::clipboard()->text() != selected) {
          problems << QStringLiteral("%1 put %2 on the clipboard, expected the selection %3")
                          .arg(QLatin1String(limits.name),
                               Shown(QGuiApplication::clipboard()->text()), Shown(selected));
        }
      }
    }
  }

  void CheckBeeps(const Action& action, const Snapshot& before, const Snapshot& after,
                  QStringList& problems) const {
    // Only a refused key pressed in a field may beep, and only once. Every other action has to
    // stay silent, pastes of the strangest texts and refused keys pressed on the button among
    // them.
    const bool refused = action.kind == Kind::Key && FieldIndex(before.focus) >= 0 &&
                         action.key.inField == InField::Refuse;
    const int expected = refused ? 1 : 0;
    if (after.beeps - before.beeps != expected) {
      problems
          << QStringLiteral("%1 beeps, expected %2").arg(after.beeps - before.beeps).arg(expected);
    }
  }

  // Entering a field from the keyboard selects all of it; the error box, which takes the focus
  // away and gives it back, leaves the field's text, caret and selection as they were.
  void CheckSelection(const Action& action, const Snapshot& before, const Snapshot& after,
                      QStringList& problems) const {
    if (action.kind != Kind::Key) return;
    const int entered = FieldIndex(after.focus);
    if (entered >= 0 && after.focus != before.focus) {
      const FieldState& field = after.fields[static_cast<std::size_t>(entered)];
      // An empty field has nothing to select, so it is left out of this rule.
      if (!field.text.isEmpty() &&
          (field.selectionStart != 0 || field.selectionLength != field.text.size())) {
        problems << QStringLiteral("%1 was entered by a key but selects %2 of %3 units from %4")
                        .arg(QLatin1String(LimitsOf(entered).name))
                        .arg(field.selectionLength)
                        .arg(field.text.size())
                        .arg(field.selectionStart);
      }
    }
    const int focused = FieldIndex(before.focus);
    if (IsCommandShortcut(action.key) && focused >= 0) {
      const FieldState& was = before.fields[static_cast<std::size_t>(focused)];
      const FieldState& is = after.fields[static_cast<std::size_t>(focused)];
      // The caret is compared besides the selection, because without a selection it is the only
      // sign that the position was lost.
      if (is.cursor != was.cursor || is.selectionStart != was.selectionStart ||
          is.selectionLength != was.selectionLength) {
        problems << QStringLiteral(
                        "%1: caret %2, selection %3+%4 before the command; caret %5, selection "
                        "%6+%7 after")
                        .arg(QLatin1String(LimitsOf(focused).name))
                        .arg(was.cursor)
                        .arg(was.selectionStart)
                        .arg(was.selectionLength)
                        .arg(is.cursor)
                        .arg(is.selectionStart)
                        .arg(is.selectionLength);
      }
    }
  }

  // A field without the focus holds a number within its range, or text that is no number.
  void CheckUnfocusedFieldsRead(const Snapshot& after, QStringList& problems) const {
    for (int i = 0; i < kFieldCount; ++i) {
      const auto index = static_cast<std::size_t>(i);
      // The field with the focus is let off: it may hold a number beyond its limits while it is
      // being edited, and is put right only on leaving.
      if (after.focus == fields_[index]) continue;
      const auto read = qx917::ui::ParseSpinText(after.fields[index].text.toStdU16String());
      if (read && (*read < kFields[index].min || *read > kFields[index].max)) {
        problems << QStringLiteral("%1 lost the focus but reads %2, outside %3..%4")
                        .arg(QLatin1String(kFields[index].name))
                        .arg(*read)
                        .arg(kFields[index].min)
                        .arg(kFields[index].max);
      }
    }
  }

  FormUnderTest& form_;
  QWindow* window_;
  std::array<TSpinEdit*, kFieldCount> fields_{};
  BoxCloser boxes_;
  ClickEventWatcher clickEvents_;
  // Written by clickEvents_ just before the command starts and used up by the clicked handler. Run
  // clears it as well, so texts from an earlier action cannot be taken for those of a new run.
  std::optional<std::array<QString, kFieldCount>> textsAtClick_;
  std::vector<CommandSeen> commands_;
  Stats stats_;
};

// Names the running action when the process dies of a signal or of a sanitizer report, which
// QFAIL cannot. The note is kept formatted, since a signal handler may only write() it.
class CrashNote {
 public:
  CrashNote() {
    for (const int signal : kSignals) {
      struct sigaction action {};
      action.sa_handler = &CrashNote::OnSignal;
      sigemptyset(&action.sa_mask);
      // The handler that was there before is kept in previous_, under the signal's own number, so
      // that OnSignal and the destructor can put it back.
      sigaction(signal, &action, &previous_[static_cast<std::size_t>(signal)]);
    }
    // The function is declared weak, so its address is null in a build without a sanitizer and has
    // to be tested before the call.
    if (__sanitizer_set_death_callback != nullptr)
      __sanitizer_set_death_callback(&CrashNote::Write);
  }
  ~CrashNote() {
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(nullptr);
    for (const int signal : kSignals)
      sigaction(signal, &previous_[static_cast<std::size_t>(signal)], nullptr);
    // The buffer is static and outlives the object. A length of zero makes a later Write do
    // nothing.
    length_ = 0;
  }
  CrashNote(const CrashNote&) = delete;
  CrashNote& operator=(const CrashNote&) = delete;

  void Set(const QString& note) {
    const QByteArray bytes = note.toUtf8();
    // A note longer than the buffer's 2048 bytes is cut off, possibly in the middle of a UTF-8
    // character.
    const std::size_t length = std::min(buffer_.size(), static_cast<std::size_t>(bytes.size()));
    // Zero while the bytes are being replaced, so a signal arriving in the middle of the copy
    // prints nothing instead of a mixture of two notes. The real length is set only once the copy
    // is complete.
    length_ = 0;
    std::memcpy(buffer_.data(), bytes.constData(), length);
    length_ = length;
  }

 private:
  static constexpr std::array<int, 5> kSignals = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL};

  static void Write() {
    if (length_ == 0) return;
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, buffer_.data(), length_);
  }

  // Then Qt Test's own handler, or the default, reports the signal as before.
  static void OnSignal(int signal) {
    Write();
    // The old handler goes back in before the signal is raised again; otherwise this handler would
    // be called over and over. The signal stays blocked while its own handler runs, so the raised
    // one is delivered as this function returns.
    sigaction(signal, &previous_[static_cast<std::size_t>(signal)], nullptr);
    raise(signal);
  }

  // Static, because a signal handler is a plain function without an object. Two CrashNotes alive
  // at once would share this note and the saved handlers, so there should be one at a time.
  static inline std::array<char, 2048> buffer_{};
  static inline volatile std::size_t length_ = 0;
  // Indexed directly by signal number, hence NSIG entries although only the signals in kSignals
  // are used.
  static inline std::array<struct sigaction, NSIG> previous_{};
};

// Qt's offscreen platform says this for every message box it shows; nothing else is hidden.
QtMessageHandler previousHandler = nullptr;

void DropOffscreenSizeHintWarning(QtMsgType type, const QMessageLogContext& context,
                                  const QString& message) {
  // Type and text both have to match exactly; every other message goes on to the handler that was
  // installed before.
  if (type == QtWarningMsg &&
      message == QLatin1String("This plugin does not support propagateSizeHints()"))
    return;
  previousHandler(type, context, message);
}

}  // namespace

class TestMonkey : public QObject {
  Q_OBJECT

 private slots:
  void randomWalk() {
    const std::uint64_t start =
        NumberFromEnvironment("QX917_MONKEY_SEED").value_or(kDefaultRandomStart);
    const auto actions =
        static_cast<int>(NumberFromEnvironment("QX917_MONKEY_EVENTS").value_or(kDefaultActions));
    QVERIFY2(actions > 0, "QX917_MONKEY_EVENTS must be positive");
    // Printed before the walk begins, so the start and length are in the log however the run ends.
    qInfo("monkey: QX917_MONKEY_SEED=%llu QX917_MONKEY_EVENTS=%d",
          static_cast<unsigned long long>(start), actions);

    previousHandler = qInstallMessageHandler(DropOffscreenSizeHintWarning);
    // QVERIFY and QFAIL leave the function by returning early; the guard restores the old handler
    // on those paths too.
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(previousHandler); });

    FormUnderTest form;
    // Has to come before the Monkey is made, which takes the native window from the form.
    QVERIFY(form.Show());
    Monkey monkey(form);
    CrashNote crashNote;
    ActionGenerator generator(start);
    std::deque<Action> history;
    QElapsedTimer clock;
    clock.start();
    for (int index = 0; index < actions; ++index) {
      const Action action = generator.Next();
      // Set before the action runs, since afterwards would be too late for a crash. Replaying
      // needs index + 1 actions to include this one. The description goes in with the last arg
      // call, which fills %4 and %5 together, so a percent sign with a digit in a pasted text is
      // not taken for a placeholder.
      crashNote.Set(QStringLiteral("\nmonkey: random start %1, action %2 of %3 was running: %4\n"
                                   "  again: QX917_MONKEY_SEED=%1 QX917_MONKEY_EVENTS=%5\n")
                        .arg(start)
                        .arg(index)
                        .arg(actions)
                        .arg(action.Describe(), QString::number(index + 1)));
      const QString problem = monkey.Run(action);
      if (!problem.isEmpty()) {
        QString report = QStringLiteral("random start %1, action %2 of %3: %4\n  %5")
                             .arg(start)
                             .arg(index)
                             .arg(actions)
                             .arg(action.Describe(), problem);
        report += QStringLiteral("\n  the actions before it:");
        // The actions are numbered as in the walk: at index 25 with 10 kept, the first is 25 - 10
        // = 15 and the last 24.
        for (std::size_t i = 0; i < history.size(); ++i) {
          report += QStringLiteral("\n    %1: %2")
                        .arg(index - static_cast<int>(history.size() - i))
                        .arg(history[i].Describe());
        }
        report += QStringLiteral("\n  again: QX917_MONKEY_SEED=%1 QX917_MONKEY_EVENTS=%2")
                      .arg(start)
                      .arg(index + 1);
        // The walk ends at the first broken rule, because the expectations for later actions start
        // from what the window shows and would build on a wrong state.
        QFAIL(qPrintable(report));
      }
      // Added only after the action has passed, so the history in a report holds the actions
      // before the failing one and not that one itself.
      history.push_back(action);
      if (history.size() > kHistoryShown) history.pop_front();
    }

    const Monkey::Stats& stats = monkey.Statistics();
    qInfo(
        "monkey: %d actions in %lld ms: %d commands, %d error boxes, %d beeps, %d arrow holds "
        "(%lld ms), "
        "longest field text %lld",
        actions, static_cast<long long>(clock.elapsed()), stats.commands, stats.errorBoxes,
        stats.beeps, stats.holds, static_cast<long long>(stats.heldMs),
        static_cast<long long>(stats.longestText));
    // A walk as long as the suite's must have reached the paths whose rules it checks.
    if (actions >= kDefaultActions) {
      QVERIFY2(stats.commands > 0, "the walk never ran the command");
      QVERIFY2(stats.errorBoxes > 0, "the walk never reached a calculation error");
      QVERIFY2(stats.holds > 0, "the walk never held an arrow button");
    }
  }
};

QX917_UI_TEST_MAIN(TestMonkey)
#include "tst_monkey.moc"
