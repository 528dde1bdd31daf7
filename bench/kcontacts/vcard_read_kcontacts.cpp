// One reader of the vCard benchmark: KDE's KContacts, as its documentation
// shows it reading a file of cards (VCardConverter::parseVCards over the
// file's bytes). Prints the seconds of the file read and the parse, the
// cards parsed and how many carry a name:
//
//   vcard_read_kcontacts FILE    ->  "<seconds> <cards> <named>"
#include <KContacts/VCardConverter>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  QElapsedTimer clock;
  clock.start();
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], qPrintable(file.errorString()));
    return 1;
  }
  const QByteArray data = file.readAll();
  file.close();
  const KContacts::VCardConverter converter;
  const KContacts::Addressee::List cards = converter.parseVCards(data);
  const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;

  long named = 0;
  for (const KContacts::Addressee& a : cards) {
    if (!a.formattedName().isEmpty()) ++named;
  }
  std::printf("%.6f %d %ld\n", seconds, static_cast<int>(cards.size()), named);
  return 0;
}
