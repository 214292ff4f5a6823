#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace orelin {

// One window per user session. The first start listens on a local socket of the user's own, in
// a folder only the user may enter (XDG_RUNTIME_DIR when it is so, else one of the user's in the
// temporary folder, of a name no one can guess); a later start finds it, asks it to show its
// window and ends. Each end checks that the other is a process of the same user, and a
// connection that sends nothing is closed after a second, a few being served at once.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket's name for this user: a path in the user's private folder (see above); empty
  // when there is none and none can be made, when the program runs alone.
  static QString DefaultSocketName();

  explicit SingleInstance(QString socketName = DefaultSocketName(), QObject* parent = nullptr);

  // Whether this start is the first: then it listens from now on. A later start has told the
  // first one to show itself by the time this answers false. When neither can be done (the
  // folder cannot be written), answers true and the program runs alone.
  bool BecomeFirst();
  const QString& SocketName() const { return socketName_; }

 signals:
  // A later start asked for the window.
  void showRequested();

 private:
  // Asks a running first start to show itself; whether one answered.
  bool AskFirstToShow() const;
  void Listen();

  QString socketName_;
  int connections_ = 0;  // being served; before the server, whose connections count it down
  QLocalServer server_;
};

}  // namespace orelin
