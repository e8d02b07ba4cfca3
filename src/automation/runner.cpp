/*
 * Plays a parsed script against the running game. RunScript walks the lines in order and turns
 * input commands into events, which Send gives to the app as the event loop would. Other commands
 * take pictures, write the state dump, compare a value in it or open a battle. The first line that
 * fails prints its number to stderr and ends the run with a result code. The script must have
 * passed ParseScript, since arguments are indexed and converted here without new checks.
 */
#include "runner.h"

#include <cstdio>
#include <fstream>
#include <map>

#include "battle_dump.h"
#include "platform/platform.h"
#include "shell/app.h"
#include "shell/dialogs.h"
#include "state_dump.h"
#include "toolkit/app_control.h"
#include "toolkit/canvas.h"

namespace kv {

namespace {

using plat::Event;

// AfterMessage has to follow each event, so input goes through here and not to HandleEvent
// directly.
void Send(App& app, Event e) {
    app.HandleEvent(e);
    app.AfterMessage();
}

Event Mouse(Event::Type t, int x, int y) {
    Event e;
    e.type = t;
    e.x = x;
    e.y = y;
    return e;
}

// One press of a controller button. A window presses its virtual pad and
// waits for the press to come back through the event queue, as a real pad's
// would; without a window the event goes straight to the game.
bool PressPad(App& app, int button) {
    plat::Platform& p = app.platform();
    // A false answer means there is no virtual pad to press, so the event is built by hand and
    // counts as delivered.
    if (!p.PressVirtualPad(button, true)) {
        Event e;
        e.type = Event::Type::PadButton;
        e.key = button;
        Send(app, e);
        return true;
    }
    bool seen = false;
    // Gives up after 200 tries. Events of other kinds that arrive meanwhile are passed to the game
    // as well, so none is lost, but each uses up a try.
    for (int tries = 0; tries < 200 && !seen && !app.QuitRequested(); ++tries) {
        Event e;
        if (!p.NextEvent(e, 10)) continue;
        seen = e.type == Event::Type::PadButton && e.key == button;
        Send(app, e);
    }
    // The button is let go even if its press was never seen, so it does not stay held for later
    // lines.
    p.PressVirtualPad(button, false);
    // The release, so that a direction does not go on repeating.
    for (int tries = 0; tries < 5 && !app.QuitRequested(); ++tries) {
        Event e;
        if (p.NextEvent(e, 5)) Send(app, e);
    }
    return seen;
}

// The index counts from the first word after the command, and a missing argument means once. For
// "wheel up 3" index 1 gives 3, and for a bare "tick" index 0 gives 1.
int Count(const ScriptLine& l, size_t at) { return l.args.size() > at ? std::stoi(l.args[at]) : 1; }

// Any operator not named above the last line is treated as >=, which holds because ParseScript
// lets only the six operators through.
bool Compare(double a, double b, const std::string& op) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

}  // namespace

bool CheckExpectation(const nlohmann::json& actual, const std::string& op, const std::string& valueText,
                      std::string& why) {
    // With exceptions switched off, text that is not JSON comes back as discarded. So 3 is a
    // number, "3" in quotes is a string that does not equal it, and a bare battle falls back to
    // the string battle.
    nlohmann::json expected = nlohmann::json::parse(valueText, nullptr, false);
    if (expected.is_discarded()) expected = valueText;  // a bare word is a string
    bool ok;
    if (actual.is_number() && expected.is_number()) {
        // Both sides become doubles, so 1 equals 1.0. Integers beyond 2 to the 53rd may lose their
        // last digits.
        ok = Compare(actual.get<double>(), expected.get<double>(), op);
    } else if (op == "==" || op == "!=") {
        // One expression serves both operators: for != with equal values it is true == false, so
        // the check fails. Arrays, objects and strings can be compared this way too.
        ok = (actual == expected) == (op == "==");
    } else {
        why = "operator " + op + " needs numbers";
        return false;
    }
    if (!ok) why = "actual " + actual.dump() + ", expected " + op + " " + expected.dump();
    return ok;
}

// Returns kRunDone also when the game quits before the last line. A seed never shows up among the
// lines, because ParseScript stores it apart.
int RunScript(App& app, const Script& script) {
    for (const ScriptLine& l : script.lines) {
        if (app.QuitRequested()) break;
        const std::string& c = l.command;
        if (c == "key") {
            Event e;
            e.type = Event::Type::KeyDown;
            e.key = KeyCodeByName(l.args[0]);
            for (int i = 0, n = Count(l, 1); i < n && !app.QuitRequested(); ++i) Send(app, e);
        } else if (c == "pad") {
            const int button = plat::pad::ButtonByName(l.args[0]);
            for (int i = 0, n = Count(l, 1); i < n && !app.QuitRequested(); ++i)
                if (!PressPad(app, button)) {
                    std::fprintf(stderr, "line %d: the virtual controller's %s did not arrive\n", l.number,
                                 l.args[0].c_str());
                    return kRunBadScript;
                }
        } else if (c == "click" || c == "rclick") {
            const int x = std::stoi(l.args[0]), y = std::stoi(l.args[1]);
            const bool left = c == "click";
            Send(app, Mouse(left ? Event::Type::LeftDown : Event::Type::RightDown, x, y));
            Send(app, Mouse(left ? Event::Type::LeftUp : Event::Type::RightUp, x, y));
        } else if (c == "ldown" || c == "lup" || c == "rdown" || c == "rup") {
            static const std::map<std::string, Event::Type> kinds = {{"ldown", Event::Type::LeftDown},
                                                                     {"lup", Event::Type::LeftUp},
                                                                     {"rdown", Event::Type::RightDown},
                                                                     {"rup", Event::Type::RightUp}};
            Send(app, Mouse(kinds.at(c), std::stoi(l.args[0]), std::stoi(l.args[1])));
        } else if (c == "wheel") {
            Event e;
            e.type = Event::Type::Wheel;
            // The downward step is 65416, which is -120 when read as a signed 16-bit number.
            e.wheel = l.args[0] == "up" ? 120 : 65536 - 120;
            for (int i = 0, n = Count(l, 1); i < n; ++i) Send(app, e);
        } else if (c == "tick") {
            Event e;
            e.type = Event::Type::Timer;
            for (int i = 0, n = Count(l, 0); i < n; ++i) Send(app, e);
        } else if (c == "wait") {
            app.platform().Sleep(std::stoi(l.args[0]));
            // Sleeping sends no event, so the repaint is asked for explicitly.
            ServiceRepaint();
        } else if (c == "menu") {
            Event e;
            e.type = Event::Type::MenuCommand;
            e.command = std::stoi(l.args[0]);
            Send(app, e);
        } else if (c == "dialog") {
            Event e;
            e.type = Event::Type::DialogInput;
            e.words = l.args;
            Send(app, e);
            // Send returns nothing, so a refused dialog input is only known from this text, read
            // straight after the event.
            if (!LastDialogError().empty()) {
                std::fprintf(stderr, "line %d: %s\n", l.number, LastDialogError().c_str());
                return kRunBadScript;
            }
        } else if (c == "shot") {
            // Pending drawing is done before the window's pixels are written to the picture.
            ServiceRepaint();
            if (!plat::WritePng(l.args[0], TheCanvas().window.px, kW, kH)) {
                std::fprintf(stderr, "line %d: cannot write %s\n", l.number, l.args[0].c_str());
                return kRunBadScript;
            }
        } else if (c == "dump") {
            std::ofstream out(l.args[0]);
            out << BuildStateDump().dump(2) << "\n";
            // One test covers a file that did not open too, since writing to a failed stream
            // leaves it failed.
            if (!out) {
                std::fprintf(stderr, "line %d: cannot write %s\n", l.number, l.args[0].c_str());
                return kRunBadScript;
            }
        } else if (c == "expect") {
            // The state is built afresh for each expectation, so it reflects all the lines played
            // before it.
            const nlohmann::json state = BuildStateDump();
            nlohmann::json::json_pointer ptr;
            try {
                // The pointer's constructor throws on bad syntax, such as a ~ not followed by 0 or
                // 1. That counts as a bad script, while a well-formed path that leads nowhere is a
                // failed expectation.
                ptr = nlohmann::json::json_pointer(l.args[0]);
            } catch (const nlohmann::json::exception&) {
                std::fprintf(stderr, "line %d: bad JSON pointer %s\n", l.number, l.args[0].c_str());
                return kRunBadScript;
            }
            // Tested first because at() throws for a path that does not exist.
            if (!state.contains(ptr)) {
                std::fprintf(stderr, "line %d: expect %s: no such field in the state\n", l.number, l.args[0].c_str());
                return kRunExpectFailed;
            }
            std::string why;
            if (!CheckExpectation(state.at(ptr), l.args[1], l.args[2], why)) {
                std::fprintf(stderr, "line %d: expect %s %s %s failed: %s\n", l.number, l.args[0].c_str(),
                             l.args[1].c_str(), l.args[2].c_str(), why.c_str());
                return kRunExpectFailed;
            }
        } else if (c == "fight") {
            const std::string why = StartTrialFight(std::stoi(l.args[0]), std::stoi(l.args[1]));
            if (!why.empty()) {
                std::fprintf(stderr, "line %d: fight: %s\n", l.number, why.c_str());
                return kRunBadScript;
            }
            // The battle is opened by a direct call and not by an event through Send, so the line
            // is passed to RecordLine here.
            app.RecordLine("fight " + l.args[0] + " " + l.args[1]);
            ServiceRepaint();
        } else if (c == "quit") {
            PostQuit(0);
            break;
        }
    }
    return kRunDone;
}

}  // namespace kv
