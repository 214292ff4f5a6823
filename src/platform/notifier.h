#pragma once

#include <string>
#include <vector>

namespace orelin {

// Where the calculation code reports a failure that the user must see: a message box in the
// window, a line on standard error in the command line, a list in tests. The caption is empty
// for a message that has no title of its own; the front end then shows its default caption.
class Notifier {
 public:
  virtual ~Notifier() = default;
  virtual void Notify(const std::string& text, const std::string& caption) = 0;
};

// Reports one message through the installed notifier (standard error when none is installed).
void Notify(const std::string& text, const std::string& caption);

// Installs a notifier and answers the one it replaces; nullptr restores standard error. The
// caller keeps ownership.
Notifier* SetNotifier(Notifier* notifier);

// Keeps every message; tests install it to see what the user would have been told.
class RecordingNotifier : public Notifier {
 public:
  struct Message {
    std::string text;
    std::string caption;
    friend bool operator==(const Message&, const Message&) = default;
  };
  void Notify(const std::string& text, const std::string& caption) override {
    messages.push_back({text, caption});
  }
  std::vector<Message> messages;
};

// Installs a notifier for the life of a scope and puts the previous one back afterwards.
class ScopedNotifier {
 public:
  explicit ScopedNotifier(Notifier& notifier) : previous_(SetNotifier(&notifier)) {}
  ~ScopedNotifier() { SetNotifier(previous_); }
  ScopedNotifier(const ScopedNotifier&) = delete;
  ScopedNotifier& operator=(const ScopedNotifier&) = delete;

 private:
  Notifier* previous_;
};

}  // namespace orelin
