// Messages an object takes for itself, routes to its children, or passes up.
// The verbs are tested in a fixed order and the first that matches decides;
// some match anywhere in the first token, others only as the whole token.

#include "base/vb_text.h"
#include "content/text_files.h"
#include "object/game_object.h"
#include "object/game_object_picture_verbs.h"
#include "object/global_objects.h"
#include "script/script_location.h"

namespace quibbo {

Int16 g_nLastX = 0;
Int16 g_nLastY = 0;
Int16 g_nLastWidth = 0;
Int16 g_nLastHeight = 0;

namespace {

// Content can make an object send itself the message it is handling (a
// "runscript" whose script asks for the same script again). Past this depth the
// chain is cut, and every message still pending in it is dropped, so that even
// a script that sends two such messages ends quickly.
constexpr int kMaxMessageNesting = 100;
int g_messageNesting = 0;
bool g_cuttingRunawayChain = false;

class MessageNesting {
public:
    MessageNesting() { ++g_messageNesting; }
    ~MessageNesting() {
        if (--g_messageNesting == 0) {
            g_cuttingRunawayChain = false;
        }
    }
    MessageNesting(const MessageNesting&) = delete;
    MessageNesting& operator=(const MessageNesting&) = delete;
};

// One message on its way through one object.
struct Message {
    GameObject& self;
    const std::vector<std::string> tokens;
    bool& verifyMode;
    bool& isValid;

    // Token `i`, or the empty text when the message is shorter (it names nothing).
    const std::string& Arg(std::size_t i) const {
        static const std::string none;
        return i < tokens.size() ? tokens[i] : none;
    }
    // What a routing verb passes on: tokens 2 and on, joined again.
    std::string Forwarded() const { return JoinFrom(tokens, 2, "_"); }
    // The message sent on to `target` from this object, with the same flags.
    void SendOn(IGameObject& target) const {
        target.HandleMessage(Forwarded(), &self, verifyMode, isValid);
    }
};

enum class Match { Containment, Equality };
enum class After { Done, PassUp };

struct Verb {
    const char* word;
    Match match;
    std::size_t arguments;  // how many the verb needs before it does anything
    After (*carryOut)(const Message& message);
};

// Calls `act` on every direct child whose name or type equals `key`, on a
// snapshot (a handler may change the children); whether there was any.
template <typename Act>
bool ForEachChild(GameObject& self, std::string (IGameObject::*property)(), const std::string& key,
                  Act act) {
    bool found = false;
    for (const GameObjectPtr& child : self.Children().Items()) {
        if (EqualsNoCase(((*child).*property)(), key)) {
            found = true;
            act(*child);
        }
    }
    return found;
}

template <typename Act>
bool ForEachChildNamed(const Message& m, Act act) {
    return ForEachChild(m.self, &IGameObject::ObjectName, m.Arg(1), act);
}

template <typename Act>
bool ForEachChildOfType(const Message& m, Act act) {
    return ForEachChild(m.self, &IGameObject::ObjectType, m.Arg(1), act);
}

After PassUpWhen(bool passUp) {
    return passUp ? After::PassUp : After::Done;
}

void InterpretFor(const Message& m, const std::string& statement) {
    m.self.Interpret(statement, m.verifyMode, m.isValid);
}

const Verb kVerbs[] = {
    {"showobj", Match::Containment, 0,
     [](const Message& m) {
         return PassUpWhen(!ForEachChildNamed(m, [](IGameObject& c) { c.SetVisible(true); }));
     }},
    {"runscript", Match::Containment, 0,
     [](const Message& m) {
         m.self.RunScript(m.Arg(1));
         return After::Done;
     }},
    {"useraction", Match::Equality, 1,
     [](const Message& m) {
         m.self.UpdateGameObject(-1, -1, m.Arg(1));
         return After::Done;
     }},
    {"hidetype", Match::Containment, 0,
     [](const Message& m) {
         ForEachChildOfType(m, [](IGameObject& c) { c.SetVisible(false); });
         return After::PassUp;
     }},
    {"turnofftype", Match::Containment, 0,
     [](const Message& m) {
         ForEachChildOfType(m, [](IGameObject& c) {
             c.SetVisible(false);
             c.TurnOff();
         });
         return After::PassUp;
     }},
    {"turnontype", Match::Containment, 0,
     [](const Message& m) {
         ForEachChildOfType(m, [](IGameObject& c) {
             c.SetVisible(true);
             c.TurnOn();
         });
         return After::PassUp;
     }},
    {"hideobj", Match::Containment, 0,
     [](const Message& m) {
         ForEachChildNamed(m, [](IGameObject& c) { c.SetVisible(false); });
         return After::PassUp;
     }},
    {"addglobalobj", Match::Equality, 1,
     [](const Message& m) {
         if (const GameObjectPtr global = FindGlobalObject(m.Arg(1))) {
             m.self.DerivedObject()->AddChildObject(global);
         }
         return After::Done;
     }},
    {"showtype", Match::Containment, 0,
     [](const Message& m) {
         ForEachChildOfType(m, [](IGameObject& c) { c.SetVisible(true); });
         return After::Done;
     }},
    {"totype", Match::Containment, 0,
     [](const Message& m) {
         return PassUpWhen(!ForEachChildOfType(m, [&](IGameObject& c) { m.SendOn(c); }));
     }},
    {"toobj", Match::Containment, 0,
     [](const Message& m) {
         const bool found = ForEachChildNamed(m, [&](IGameObject& c) { m.SendOn(c); });
         // The doctor is a global object that screens need not hold as a child.
         if (!found && EqualsNoCase(m.Arg(1), "doctor")) {
             if (const GameObjectPtr doctor = FindGlobalObject("doctor")) {
                 m.SendOn(*doctor);
             }
         }
         return After::Done;
     }},
    {"toscreen", Match::Equality, 0, [](const Message&) { return After::PassUp; }},
    {"runstate", Match::Equality, 1,
     [](const Message& m) {
         m.self.StartRunState(m.Arg(1));
         return After::Done;
     }},
    {"copytocanvas", Match::Equality, 0,
     [](const Message& m) {
         CopyPictureToCanvas(m.self);
         return After::Done;
     }},
    {"processstate", Match::Equality, 1,
     [](const Message& m) {
         m.self.DerivedObject()->ProcessState(m.Arg(1));
         return After::Done;
     }},
    {"changestate", Match::Equality, 1,
     [](const Message& m) {
         m.self.DerivedObject()->ProcessState(m.Arg(1));
         return After::Done;
     }},
    {"fillcolor", Match::Containment, 3,
     [](const Message& m) {
         FillPicture(m.self, m.Arg(1), m.Arg(2), m.Arg(3));
         return After::Done;
     }},
    {"cs", Match::Containment, 0, [](const Message&) { return After::PassUp; }},
    {"specialeffect", Match::Containment, 0, [](const Message&) { return After::Done; }},
    {"removeobj", Match::Containment, 0,
     [](const Message& m) {
         return PassUpWhen(
             !ForEachChildNamed(m, [&](IGameObject&) { m.self.RemoveChild(m.Arg(1)); }));
     }},
    {"incrementstate", Match::Equality, 0,
     [](const Message& m) {
         InterpretFor(m, "change <incrementstate>");
         return After::Done;
     }},
    {"rundoctorstate", Match::Equality, 0,
     [](const Message& m) {
         InterpretFor(m, "mtp toobj_doctor_runstate_<currentstate><objectname>");
         return After::Done;
     }},
    {"getcoords", Match::Equality, 0,
     [](const Message& m) {
         g_nLastX = m.self.xpos();
         g_nLastY = m.self.ypos();
         g_nLastWidth = m.self.width();
         g_nLastHeight = m.self.height();
         return After::Done;
     }},
    {"setcoords", Match::Equality, 2,
     [](const Message& m) {
         const auto x = ParseInt16Rounded(m.Arg(1));
         const auto y = ParseInt16Rounded(m.Arg(2));
         if (!x || !y) {
             ReportScriptProblem("object " + m.self.ObjectName(),
                                 "\"setcoords\" needs two numbers, not \"" + m.Arg(1) +
                                     "\" and \"" + m.Arg(2) + "\"; the message is ignored");
             return After::Done;
         }
         m.self.Setxpos(*x);
         m.self.Setypos(*y);
         return After::Done;
     }},
    {"changebitmapcolor", Match::Containment, 3,
     [](const Message& m) {
         RecolourPicture(m.self, m.Arg(1), m.Arg(2), m.Arg(3));
         return After::Done;
     }},
    {"disableactions", Match::Containment, 0,
     [](const Message& m) {
         m.self.SetActionsDisabled(true);  // the object's whole subtree goes quiet with it
         return After::Done;
     }},
    {"enableactions", Match::Containment, 0,
     [](const Message& m) {
         m.self.SetActionsDisabled(false);
         return After::Done;
     }},
};

const Verb* FindVerb(const std::string& token) {
    for (const Verb& verb : kVerbs) {
        const bool matches = verb.match == Match::Equality ? EqualsNoCase(token, verb.word)
                                                           : ContainsNoCase(token, verb.word);
        if (matches) {
            return &verb;
        }
    }
    return nullptr;
}

}  // namespace

bool GameObject::TakesVerb(const std::string& verb) {
    return FindVerb(verb) != nullptr;
}

void GameObject::HandleMessage(const std::string& message, IGameObject*, bool& verifyMode,
                               bool& isValid) {
    if (g_cuttingRunawayChain) {
        return;
    }
    if (g_messageNesting >= kMaxMessageNesting) {
        g_cuttingRunawayChain = true;
        ReportScriptProblem("object " + m_ObjectName,
                            "messages nest deeper than " + std::to_string(kMaxMessageNesting) +
                                " levels at \"" + message +
                                "\" (does a script send its object the message that runs it?); "
                                "the chain is cut");
        return;
    }
    const MessageNesting nesting;
    // A handler may change screens and drop the last other reference to us.
    const auto keepAlive = weak_from_this().lock();
    const Message m{*this, SplitNonEmpty(message, "_"), verifyMode, isValid};
    const Verb* verb = m.tokens.empty() ? nullptr : FindVerb(m.tokens[0]);
    if (verb == nullptr) {
        NotifyParent(message, verifyMode, isValid);  // for someone higher up
        return;
    }
    if (m.tokens.size() <= verb->arguments) {
        ReportScriptProblem("object " + m_ObjectName,
                            "the message \"" + message + "\" lacks an argument; it is ignored");
        return;
    }
    if (verb->carryOut(m) == After::PassUp) {
        NotifyParent(message, verifyMode, isValid);
    }
}

}  // namespace quibbo
