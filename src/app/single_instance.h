#pragma once

#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

namespace orelin {

// One window per user session. The first start listens on a local socket of the user's own
// (in XDG_RUNTIME_DIR, else the temporary folder, and open to the user alone); a later start
// finds it, asks it to show its window and ends.
class SingleInstance : public QObject {
  Q_OBJECT

 public:
  // The socket's name for this user: a path in the user's runtime folder when there is one.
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
  QLocalServer server_;
};

}  // namespace orelin
