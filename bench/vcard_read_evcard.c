/* One reader of the vCard benchmark: Evolution's EVCard (libebook-contacts).
 * EVCard parses one card from a string, so a file of many is cut into its
 * cards first (BEGIN:VCARD to END:VCARD) and each card parsed on its own.
 * EVCard defers the parse until its attributes are asked for, so every
 * card's attributes are asked for within the time. Prints the seconds of the
 * file read and the parse, the cards parsed and how many carry a name:
 *
 *   vcard_read_evcard FILE    ->  "<seconds> <cards> <named>"
 */
#include <stdio.h>
#include <string.h>
#include <time.h>

#include <libebook-contacts/libebook-contacts.h>

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec / 1e9;
}

/* Whether the line at `p` (up to `end`) starts with `word`, in any case. */
static int StartsLine(const char* p, const char* end, const char* word) {
  const size_t n = strlen(word);
  return (size_t)(end - p) >= n && g_ascii_strncasecmp(p, word, n) == 0;
}

int main(int argc, char** argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s FILE\n", argv[0]);
    return 2;
  }
  GPtrArray* cards = g_ptr_array_new_with_free_func(g_object_unref);
  long named = 0;

  const double start = Now();
  gchar* text = NULL;
  gsize size = 0;
  GError* error = NULL;
  if (!g_file_get_contents(argv[1], &text, &size, &error)) {
    fprintf(stderr, "%s\n", error->message);
    return 1;
  }
  const char* end = text + size;
  const char* card = NULL;
  for (const char* line = text; line < end;) {
    const char* next = memchr(line, '\n', (size_t)(end - line));
    next = next ? next + 1 : end;
    if (card == NULL && StartsLine(line, end, "BEGIN:VCARD")) {
      card = line;
    } else if (card != NULL && StartsLine(line, end, "END:VCARD")) {
      gchar* one = g_strndup(card, (gsize)(next - card));
      EVCard* parsed = e_vcard_new_from_string(one);
      g_free(one);
      (void)e_vcard_get_attributes(parsed);
      g_ptr_array_add(cards, parsed);
      card = NULL;
    }
    line = next;
  }
  const double seconds = Now() - start;

  for (guint i = 0; i < cards->len; ++i) {
    if (e_vcard_get_attribute(g_ptr_array_index(cards, i), EVC_FN) != NULL) ++named;
  }

  printf("%.6f %u %ld\n", seconds, cards->len, named);
  g_ptr_array_free(cards, TRUE);
  g_free(text);
  return 0;
}
