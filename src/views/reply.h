#pragma once

#include <string>
#include <utility>

#include "platform/texts.h"
#include "views/control_ids.h"

namespace orelin {

// What a command of a screen model answers: whether it was carried out and what, if anything,
// to tell the user. The models only answer; the window shows a reply in one way
// (app/form_replies.h), the command line writes its message.
struct Reply {
  enum class Kind {
    done,        // carried out; `message`, when not empty, is a notice to show
    refused,     // not carried out (a bad field, a failed save): the screen stays as it was and
                 // a dialog stays open; `message` says why
    stopped,     // the user stopped it before it was finished; `message` says what was kept
    askReplace,  // the command waits for an answer to `message`, asked with "Replace" and
                 // "Cancel"; the model says how to give it
  };
  Kind kind = Kind::done;
  std::string message;
  ControlId focusControl{};  // refused: the field at fault, which gets the focus; none: {}
  std::string caption;       // the title of the message box; empty: the program's name

  static Reply Done(std::string notice = {}) { return Of(Kind::done, std::move(notice)); }
  static Reply Refused(std::string why, ControlId focusControl = {}) {
    Reply reply = Of(Kind::refused, std::move(why));
    reply.focusControl = focusControl;
    return reply;
  }
  static Reply AskReplace(std::string question) {
    return Of(Kind::askReplace, std::move(question));
  }
  static Reply Of(Kind kind, std::string message) {
    Reply reply;
    reply.kind = kind;
    reply.message = std::move(message);
    return reply;
  }

  bool IsDone() const { return kind == Kind::done; }
  // Whether a dialog that the command closes may close: unless it was refused.
  bool Closes() const { return kind != Kind::refused; }
};

// A reply with what the command made besides (the summary of an export, a wizard opened).
template <typename Payload>
struct ReplyWith : Reply {
  Payload payload;
};

}  // namespace orelin
