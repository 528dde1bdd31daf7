#include "launcher/instance_channel.h"

#include <QSocketNotifier>
#include <QTimer>

namespace launcher {
namespace {

// A peer that says nothing for this long is dropped, so idle connections
// cannot pile up.
constexpr int kIdleMs = 10000;
constexpr size_t kMostPeers = 16;

}  // namespace

struct CInstanceChannel::Peer {
  explicit Peer(int fd) : connection(fd) {}
  platform::CInstanceConnection connection;
  std::unique_ptr<QSocketNotifier> notifier;
  std::unique_ptr<QTimer> idle;
};

CInstanceChannel::CInstanceChannel(std::unique_ptr<platform::CInstanceServer> server, std::function<int()> visibleFlag,
                                   QObject* parent)
    : QObject(parent), m_server(std::move(server)), m_visibleFlag(std::move(visibleFlag)) {
  m_acceptNotifier = new QSocketNotifier(m_server->Descriptor(), QSocketNotifier::Read, this);
  connect(m_acceptNotifier, &QSocketNotifier::activated, this, &CInstanceChannel::AcceptAll);
}

CInstanceChannel::~CInstanceChannel() = default;

void CInstanceChannel::AcceptAll() {
  for (int fd; (fd = m_server->Accept()) >= 0;) {
    if (m_peers.size() >= kMostPeers) {
      platform::CInstanceConnection refused(fd);
      continue;
    }
    auto peer = std::make_unique<Peer>(fd);
    Peer* raw = peer.get();
    raw->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(raw->notifier.get(), &QSocketNotifier::activated, this, [this, raw] { ReadFrom(raw); });
    raw->idle = std::make_unique<QTimer>();
    raw->idle->setSingleShot(true);
    connect(raw->idle.get(), &QTimer::timeout, this, [this, raw] { Drop(raw); });
    raw->idle->start(kIdleMs);
    m_peers.push_back(std::move(peer));
    emit Connected();
    raw->connection.WriteLine(std::to_string(m_visibleFlag()));
  }
}

void CInstanceChannel::Drop(Peer* peer) {
  // The notifier or timer that reports the end is still delivering its
  // signal: the peer goes once control is back in the event loop.
  peer->notifier->setEnabled(false);
  peer->idle->stop();
  QTimer::singleShot(0, this, [this, peer] {
    std::erase_if(m_peers, [peer](const std::unique_ptr<Peer>& p) { return p.get() == peer; });
  });
}

void CInstanceChannel::ReadFrom(Peer* peer) {
  std::vector<uint32_t> messages;
  const bool open = peer->connection.ReadMessages(&messages);
  if (!open) {
    Drop(peer);
  } else {
    peer->idle->start(kIdleMs);
  }
  for (const uint32_t m : messages) emit Message(m);
}

}  // namespace launcher
