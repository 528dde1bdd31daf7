#include "sim_protocol.h"

#include <cstring>
#include <string>

#include "sim_bytes.h"

namespace devicesim {

namespace {

constexpr size_t kHeaderBytes = 10;
constexpr size_t kSelectorBytes = 6;

// Field sizes of the device's records.
constexpr size_t kName = 34, kEMailAddress = 66, kPhone = 52, kServerName = 66;
constexpr size_t kDetailSize[4] = {98, 34, 98, 34};
constexpr size_t kSubject = 52, kBody = 202;
constexpr size_t kMaxMembers[kSlotKinds] = {0, 10, 0, 0, 200};

constexpr uint8_t kCategoryCapacity = 0, kCategoryRecords = 1, kCategoryDelete = 2;
constexpr uint8_t kTypeSubject = 5, kTypeBody = 6, kTypeLocks = 7;

// A failed request: the status and where it failed.
struct Failure {
  uint8_t status, detail, detail2;
};

class Cursor {
 public:
  Cursor(const uint8_t* p, size_t n) : m_p(p), m_n(n) {}
  const uint8_t* Take(size_t n) {
    if (n > m_n - m_pos) return nullptr;
    const uint8_t* at = m_p + m_pos;
    m_pos += n;
    return at;
  }

 private:
  const uint8_t* m_p;
  size_t m_n;
  size_t m_pos = 0;
};

// Text of a field: its bytes up to the first NUL.
std::string FieldText(const uint8_t* field, size_t size) {
  const void* nul = std::memchr(field, 0, size);
  return std::string(reinterpret_cast<const char*>(field),
                     nul != nullptr ? static_cast<size_t>(static_cast<const uint8_t*>(nul) - field) : size);
}

class ReplyWriter {
 public:
  void U8(uint8_t v) { m_bytes.push_back(v); }
  void U16(uint16_t v) {
    m_bytes.push_back(static_cast<uint8_t>(v >> 8));
    m_bytes.push_back(static_cast<uint8_t>(v));
  }
  void Text(const std::string& text, size_t size) {
    const size_t n = text.size() < size ? text.size() : size;
    m_bytes.insert(m_bytes.end(), text.begin(), text.begin() + static_cast<std::ptrdiff_t>(n));
    m_bytes.insert(m_bytes.end(), size - n, 0);
  }
  void Selector(uint8_t category, uint8_t type, uint16_t start, uint16_t count) {
    U8(category);
    U8(type);
    U16(start);
    U16(count);
  }
  std::vector<uint8_t>& Bytes() { return m_bytes; }

 private:
  std::vector<uint8_t> m_bytes;
};

// ---- reads --------------------------------------------------------------------

void PutEntry(ReplyWriter& w, uint16_t number, const Entry& e, size_t addressSize) {
  w.U16(number);
  w.Text(e.name, kName);
  w.Text(e.address, addressSize);
}

void PutEMailGroup(ReplyWriter& w, uint16_t number, const Group& g) {
  w.U16(number);
  w.U16(static_cast<uint16_t>(g.members.size()));
  w.Text(g.name, kName);
  for (uint16_t m : g.members) w.U16(m);
}

void PutFaxGroup(ReplyWriter& w, uint16_t number, const Group& g) {
  w.U16(number);
  w.Text(g.name, kName);
  w.U16(static_cast<uint16_t>(g.members.size()));
  for (uint16_t m : g.members) w.U16(m);
}

void PutServer(ReplyWriter& w, uint16_t number, const Server& s) {
  w.U16(number);
  w.U8(s.type);
  w.U8(0);
  w.Text(s.name, kName);
  w.Text(s.server, kServerName);
  w.U16(s.port);
  for (int i = 0; i < 4; ++i) w.Text(s.detail[i], kDetailSize[i]);
}

// Slots numbered from `start` on, at most `count` of them, in number order.
template <typename Map, typename Put>
void PutSlots(ReplyWriter& w, uint8_t type, uint16_t start, uint16_t count, const Map& slots, Put put) {
  if (start == 0) start = 1;
  std::vector<typename Map::const_iterator> chosen;
  for (auto it = slots.lower_bound(start); it != slots.end() && chosen.size() < count; ++it) chosen.push_back(it);
  w.Selector(kCategoryRecords, type, start, static_cast<uint16_t>(chosen.size()));
  for (auto it : chosen) put(it->first, it->second);
}

void PutRead(ReplyWriter& w, const DeviceState& s, uint8_t type, uint16_t start, uint16_t count) {
  switch (type) {
    case kEMail:
      PutSlots(w, type, start, count, s.email, [&](uint16_t n, const Entry& e) { PutEntry(w, n, e, kEMailAddress); });
      break;
    case kEMailGroup:
      PutSlots(w, type, start, count, s.emailGroup, [&](uint16_t n, const Group& g) { PutEMailGroup(w, n, g); });
      break;
    case kServer:
      PutSlots(w, type, start, count, s.server, [&](uint16_t n, const Server& v) { PutServer(w, n, v); });
      break;
    case kFax:
      PutSlots(w, type, start, count, s.fax, [&](uint16_t n, const Entry& e) { PutEntry(w, n, e, kPhone); });
      break;
    case kFaxGroup:
      PutSlots(w, type, start, count, s.faxGroup, [&](uint16_t n, const Group& g) { PutFaxGroup(w, n, g); });
      break;
    case kTypeSubject:
    case kTypeBody: {
      // The device always has one preset subject and one body, maybe empty.
      const uint16_t n = count > 0 ? 1 : 0;
      w.Selector(kCategoryRecords, type, 0, n);
      if (n) w.Text(type == kTypeSubject ? s.subject : s.body, type == kTypeSubject ? kSubject : kBody);
      break;
    }
  }
}

// ---- writes -------------------------------------------------------------------

bool TakeNumber(Cursor& c, uint16_t* v) {
  const uint8_t* p = c.Take(2);
  if (p == nullptr) return false;
  *v = Get16(p);
  return true;
}

bool TakeText(Cursor& c, size_t size, std::string* text) {
  const uint8_t* p = c.Take(size);
  if (p == nullptr) return false;
  *text = FieldText(p, size);
  return true;
}

bool TakeMembers(Cursor& c, uint16_t count, std::vector<uint16_t>* members) {
  members->clear();
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t m;
    if (!TakeNumber(c, &m)) return false;
    members->push_back(m);
  }
  return true;
}

// Stores `count` records of `type` from the request; nullptr on success.
bool WriteRecords(DeviceState& s, uint8_t type, uint16_t count, Cursor& c, uint8_t item, Failure* failure) {
  auto fail = [&](uint8_t status, uint8_t detail) {
    *failure = Failure{status, detail, item};
    return false;
  };
  if (type == kTypeSubject || type == kTypeBody) {
    if (count > 1) return fail(kStatusOutOfRange, type);
    if (count == 1 &&
        !TakeText(c, type == kTypeSubject ? kSubject : kBody, type == kTypeSubject ? &s.subject : &s.body))
      return fail(kStatusMalformed, kShortRecord);
    return true;
  }
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t number = 0;
    bool ok = TakeNumber(c, &number);
    if (ok && (number == 0 || number > s.capacity[type])) return fail(kStatusOutOfRange, type);
    switch (type) {
      case kEMail:
      case kFax: {
        Entry e;
        ok = ok && TakeText(c, kName, &e.name) && TakeText(c, type == kEMail ? kEMailAddress : kPhone, &e.address);
        if (ok) (type == kEMail ? s.email : s.fax)[number] = e;
        break;
      }
      case kEMailGroup:
      case kFaxGroup: {
        Group g;
        uint16_t members = 0;
        if (type == kEMailGroup) {
          ok = ok && TakeNumber(c, &members) && TakeText(c, kName, &g.name);
        } else {
          ok = ok && TakeText(c, kName, &g.name) && TakeNumber(c, &members);
        }
        if (ok && members > kMaxMembers[type]) return fail(kStatusMalformed, kTooManyMembers);
        ok = ok && TakeMembers(c, members, &g.members);
        if (ok) (type == kEMailGroup ? s.emailGroup : s.faxGroup)[number] = g;
        break;
      }
      case kServer: {
        Server v;
        const uint8_t* typeBytes = ok ? c.Take(2) : nullptr;
        ok = typeBytes != nullptr && TakeText(c, kName, &v.name) && TakeText(c, kServerName, &v.server) &&
             TakeNumber(c, &v.port);
        for (int d = 0; ok && d < 4; ++d) ok = TakeText(c, kDetailSize[d], &v.detail[d]);
        if (ok) {
          v.type = typeBytes[0];
          s.server[number] = v;
        }
        break;
      }
    }
    if (!ok) return fail(kStatusMalformed, kShortRecord);
  }
  return true;
}

bool DeleteSlots(DeviceState& s, uint8_t type, uint16_t count, Cursor& c, uint8_t item, Failure* failure) {
  for (uint16_t i = 0; i < count; ++i) {
    uint16_t number;
    if (!TakeNumber(c, &number)) {
      *failure = Failure{kStatusMalformed, kShortRecord, item};
      return false;
    }
    if (!s.Erase(type, number)) {
      *failure = Failure{kStatusOutOfRange, type, item};
      return false;
    }
  }
  return true;
}

// Any lock that is set guards everything but the question which locks are
// set; a request passes with the password of a lock that is set, or with no
// password when none is.
bool PasswordAccepted(const DeviceState& s, uint16_t lockKind, uint32_t password, bool bareLockQuery) {
  const bool panel = s.panelPassword >= 0;
  const bool scanFax = s.scanFaxPassword >= 0;
  switch (lockKind) {
    case 0: return bareLockQuery || (!panel && !scanFax);
    case 1: return panel ? password == static_cast<uint32_t>(s.panelPassword) : !scanFax;
    case 2: return scanFax ? password == static_cast<uint32_t>(s.scanFaxPassword) : !panel;
    default: return false;
  }
}

Outcome Failed(const Failure& f) {
  Outcome o;
  o.status = f.status;
  o.detail = f.detail;
  o.detail2 = f.detail2;
  return o;
}

}  // namespace

uint32_t UnscramblePassword(const uint8_t* field, uint32_t key) {
  uint8_t plain[4];
  for (int i = 0; i < 4; ++i) plain[i] = static_cast<uint8_t>(field[i] ^ (key >> (8 * i)));
  return Get32(plain);
}

Outcome ProcessRequest(const DeviceState& state, const uint8_t* request, size_t length, bool exchange) {
  if (request == nullptr || length < kHeaderBytes) return Failed({kStatusMalformed, kShortHeader, 0});
  const uint16_t items = Get16(request);
  const uint16_t lockKind = Get16(request + 4);
  const uint32_t password = UnscramblePassword(request + 6, state.scrambleKey);
  if (lockKind > 2) return Failed({kStatusMalformed, kBadLockKind, 0});

  DeviceState next = state;
  Cursor c(request + kHeaderBytes, length - kHeaderBytes);
  ReplyWriter body;
  uint16_t replyItems = 0;
  bool bareLockQuery = true;
  bool changed = false;
  Failure failure{};

  for (uint16_t i = 0; i < items; ++i) {
    const uint8_t item = static_cast<uint8_t>(i);
    const uint8_t* sel = c.Take(kSelectorBytes);
    if (sel == nullptr) return Failed({kStatusMalformed, kShortSelector, item});
    const uint8_t category = sel[0], type = sel[1];
    const uint16_t start = Get16(sel + 2), count = Get16(sel + 4);
    if (!(category == kCategoryRecords && type == kTypeLocks)) bareLockQuery = false;

    switch (category) {
      case kCategoryCapacity:
        if (!exchange) return Failed({kStatusMalformed, kWrongDirection, item});
        if (type >= kSlotKinds) return Failed({kStatusMalformed, kBadType, item});
        body.Selector(kCategoryCapacity, type, 0, 1);
        body.U16(state.capacity[type]);
        body.U16(0);
        ++replyItems;
        break;
      case kCategoryRecords:
        if (type > kTypeLocks) return Failed({kStatusMalformed, kBadType, item});
        if (type == kTypeLocks) {
          if (exchange) {
            body.Selector(kCategoryRecords, kTypeLocks, 0, 0);
            body.U8(state.panelPassword >= 0 ? 1 : 0);
            body.U8(state.scanFaxPassword >= 0 ? 1 : 0);
            ++replyItems;
          }
        } else if (exchange) {
          PutRead(body, state, type, start, count);
          ++replyItems;
        } else {
          if (!WriteRecords(next, type, count, c, item, &failure)) return Failed(failure);
          changed = true;
        }
        break;
      case kCategoryDelete:
        if (exchange) return Failed({kStatusMalformed, kWrongDirection, item});
        if (type >= kSlotKinds) return Failed({kStatusMalformed, kBadType, item});
        if (!DeleteSlots(next, type, count, c, item, &failure)) return Failed(failure);
        changed = true;
        break;
      default: return Failed({kStatusMalformed, kBadCategory, item});
    }
  }
  // What follows the last item of a write request is the unused room of its
  // groups; the device does not read it.

  if (!PasswordAccepted(state, lockKind, password, bareLockQuery)) return Failed({kStatusPasswordRefused, 0, 0});

  Outcome o;
  o.passwordChecked = !(bareLockQuery && lockKind == 0);
  if (exchange) {
    o.reply.resize(kHeaderBytes);
    Put16(o.reply.data(), replyItems);
    o.reply.insert(o.reply.end(), body.Bytes().begin(), body.Bytes().end());
  }
  if (changed) {
    o.changed = true;
    o.next = std::move(next);
  }
  return o;
}

}  // namespace devicesim
