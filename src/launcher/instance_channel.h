// The launcher's end of the session socket, in its event loop: programs of
// the same user connect, are greeted with the window's visible flag and
// send message numbers, one decimal line each.
#pragma once
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

#include "platform/single_instance.h"

class QSocketNotifier;

namespace launcher {

class CInstanceChannel : public QObject {
  Q_OBJECT

 public:
  // Takes over a listening socket; `visibleFlag` answers the greeting.
  CInstanceChannel(std::unique_ptr<platform::CInstanceServer> server, std::function<int()> visibleFlag,
                   QObject* parent = nullptr);
  ~CInstanceChannel() override;

 signals:
  // A program of the user connected (a second start brings the window
  // forward with this).
  void Connected();
  void Message(uint32_t message);

 private:
  struct Peer;
  void AcceptAll();
  void ReadFrom(Peer* peer);
  void Drop(Peer* peer);

  std::unique_ptr<platform::CInstanceServer> m_server;
  std::function<int()> m_visibleFlag;
  QSocketNotifier* m_acceptNotifier = nullptr;
  std::vector<std::unique_ptr<Peer>> m_peers;
};

}  // namespace launcher
